// Times the ratings of every player of a battle (WN8 and efficiency against each vehicle's expected values, with the
// vehicles told from the game's list) against parsing the replay file they come from, for each real replay with
// results; and the one-time reading of the built-in expected values.

#include "analysis/rating/battlerating.h"
#include "benchsupport.h"
#include "gamedata/expectedvaluestable.h"
#include "gamedata/gamereferencedata.h"
#include "replay/replayparser.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

constexpr int repetitionCount = 15;
constexpr double allowedShare = 0.01;

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    qInstallMessageHandler(BenchSupport::silenceLog);

    (void)GameReferenceData::instance();
    const double loading =
        BenchSupport::bestMilliseconds([] { (void)ExpectedValuesTable::load({}, GameReferenceData::instance()); }, 5);
    std::printf("reading the built-in expected values (once per process): %.2f ms\n", loading);
    (void)ExpectedValuesTable::instance();

    const ReplayParser parser;
    const QDir folder(QStringLiteral(VARNHOLT_REPLAYS_DIR));
    bool withinBudget = true;
    std::printf("%-48s %10s %10s %8s %7s\n", "replay", "parse ms", "rate ms", "players", "share");
    for (const QString& name : folder.entryList({QStringLiteral("*.wotreplay")}, QDir::Files, QDir::Name)) {
        const QString path = folder.filePath(name);
        ParsedReplay replay;
        const double parsing =
            BenchSupport::bestMilliseconds([&] { replay = parser.parseReplay(path).value(); }, repetitionCount);
        if (!replay.results)
            continue;
        qsizetype players = 0;
        const double rating =
            BenchSupport::bestMilliseconds([&] { players = playerRatings(replay).size(); }, repetitionCount);
        const double share = rating / parsing;
        withinBudget = withinBudget && share <= allowedShare;
        std::printf("%-48s %10.2f %10.3f %8lld %6.2f%%\n", qPrintable(name), parsing, rating,
                    static_cast<long long>(players), share * 100.0);
    }
    std::printf("rating every player within %.0f%% of parsing on every replay: %s\n", allowedShare * 100.0,
                withinBudget ? "yes" : "NO");
    return 0;
}

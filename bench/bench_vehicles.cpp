// Times telling the vehicles of a battle (the recorder's and every entity's, with the game's vehicle list) against
// parsing the replay file they come from, for each real replay; and the one-time reading of the built-in lists.

#include "analysis/metrics/replayidentity.h"
#include "benchsupport.h"
#include "gamedata/gamereferencedata.h"
#include "replay/replayparser.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

// Each figure is the fastest of this many runs, which keeps out the runs a busy machine slowed
// down.
constexpr int repetitionCount = 15;
// Telling the vehicles may take at most 5% of the time it takes to parse the same file.
constexpr double allowedShare = 0.05;

double bestMilliseconds(const std::function<void()>& work, int repetitions = repetitionCount)
{
    return BenchSupport::bestMilliseconds(work, repetitions);
}

int identifiedVehicles(const ParsedReplay& replay)
{
    const VehicleIdentity recorder = ReplayIdentity::recorderVehicle(replay);
    // Counts the entities battleVehicles returns, plus one for the recorder only when his tier is
    // above 0.
    return int(ReplayIdentity::battleVehicles(replay).size()) + (recorder.tier > 0 ? 1 : 0);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    qInstallMessageHandler(BenchSupport::silenceLog);

    // Five loads with an empty argument are timed; the printed figure is the fastest.
    const double loading = bestMilliseconds([] { (void)GameReferenceData::load({}); }, 5);
    std::printf("reading the built-in vehicle and map lists (once per process): %.2f ms\n", loading);
    (void)GameReferenceData::instance();

    const ReplayParser parser;
    const QDir folder(QStringLiteral(VARNHOLT_REPLAYS_DIR));
    bool withinBudget = true;
    std::printf("%-48s %10s %12s %9s %7s\n", "replay", "parse ms", "identify ms", "vehicles", "share");
    for (const QString& name : folder.entryList({QStringLiteral("*.wotreplay")}, QDir::Files, QDir::Name)) {
        const QString path = folder.filePath(name);
        ParsedReplay replay;
        // After the timed runs, replay holds the last parse; value() throws
        // std::bad_optional_access for a file that does not parse.
        const double parsing = bestMilliseconds([&] { replay = parser.parseReplay(path).value(); });
        int vehicles = 0;
        const double identifying = bestMilliseconds([&] { vehicles = identifiedVehicles(replay); });
        // A 40 ms parse and a 0.8 ms identification give 0.02, printed as 2.00%.
        const double share = identifying / parsing;
        // Once any replay goes over the share, the flag stays false for the rest of the loop.
        withinBudget = withinBudget && share <= allowedShare;
        std::printf("%-48s %10.2f %12.3f %9d %6.2f%%\n", qPrintable(name), parsing, identifying, vehicles,
                    share * 100.0);
    }
    std::printf("identifying within %.0f%% of parsing on every replay: %s\n", allowedShare * 100.0,
                withinBudget ? "yes" : "NO");
    // The exit code is 0 either way; the verdict is only printed.
    return 0;
}

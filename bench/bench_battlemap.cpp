// Times drawing the battle map of each real replay, at the size the CLI writes and at the size the printed report
// takes, against building the tracks it is drawn from.

#include "analysis/positions/battletracks.h"
#include "benchsupport.h"
#include "pictures/battlemap.h"
#include "replay/replayparser.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

namespace {

constexpr int repetitionCount = 10;
constexpr int screenPixels = 1024;
constexpr int printPixels = 1200;

} // namespace

int main(int argc, char* argv[])
{
    // The grid's letters need a QGuiApplication's fonts.
    BenchSupport::drawOffScreenUnlessTold();
    QGuiApplication application(argc, argv);
    qInstallMessageHandler(BenchSupport::silenceLog);

    const ReplayParser parser;
    const QDir folder(QStringLiteral(VARNHOLT_REPLAYS_DIR));
    std::printf("%-48s %10s %12s %12s %9s\n", "replay", "tracks ms", "screen ms", "print ms", "samples");
    for (const QString& name : folder.entryList({QStringLiteral("*.wotreplay")}, QDir::Files, QDir::Name)) {
        const ParsedReplay replay = parser.parseReplay(folder.filePath(name)).value();
        const QList<ShotEvent> events = replay.shotEvents.value_or(QList<ShotEvent>());
        BattleTracks tracks;
        const double building = BenchSupport::bestMilliseconds([&] { tracks = battleTracks(replay); }, repetitionCount);
        if (!tracks.arena) {
            std::printf("%-48s %10.2f %12s %12s\n", qPrintable(name), building, "no arena", "-");
            continue;
        }
        const double screen = BenchSupport::bestMilliseconds(
            [&] { (void)drawBattleMap(tracks, events, screenPixels, ReportMedium::Screen); }, repetitionCount);
        const double print = BenchSupport::bestMilliseconds(
            [&] { (void)drawBattleMap(tracks, events, printPixels, ReportMedium::Print); }, repetitionCount);
        const VehicleTrack* recorder = tracks.recorder();
        std::printf("%-48s %10.2f %12.2f %12.2f %9lld\n", qPrintable(name), building, screen, print,
                    recorder ? static_cast<long long>(recorder->samples.size()) : 0LL);
    }
    return 0;
}

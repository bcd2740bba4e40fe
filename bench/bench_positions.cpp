// Times reading the vehicles' positions against parsing the whole replay file, for each real replay: the positions
// come from the stream the parser inflates anyway, so their share is the walk over its packets alone.

#include "benchsupport.h"
#include "replay/replayblocks.h"
#include "replay/replaykey.h"
#include "replay/replayparser.h"
#include "replay/trailingstream.h"
#include "replay/vehiclepositions.h"
#include "replay/vehicleroster.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

constexpr int repetitionCount = 7;
constexpr double allowedShare = 0.15;

struct BattleStream
{
    QByteArray packets;
    QSet<quint32> vehicleIds;
};

std::optional<BattleStream> battleStream(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<ReplayBlocks> blocks = readReplayBlocks(file);
    if (!blocks || !blocks->allBlocksRead)
        return std::nullopt;
    const std::optional<QByteArray> packets = readTrailingStream(file, ReplayKey::decryptionKey());
    if (!packets)
        return std::nullopt;
    return BattleStream{*packets, VehicleRoster(blocks->firstBlockVehicles).entityIds()};
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    qInstallMessageHandler(BenchSupport::silenceLog);

    const ReplayParser parser;
    const QDir folder(QStringLiteral(VARNHOLT_REPLAYS_DIR));
    bool withinBudget = true;
    std::printf("%-48s %12s %15s %13s %9s %7s\n", "replay", "parse ms", "without pos. ms", "positions ms", "samples",
                "share");
    for (const QString& name : folder.entryList({QStringLiteral("*.wotreplay")}, QDir::Files, QDir::Name)) {
        const QString path = folder.filePath(name);
        const std::optional<BattleStream> stream = battleStream(path);
        if (!stream)
            continue;
        const double parsing = BenchSupport::bestMilliseconds([&] { (void)parser.parseReplay(path); }, repetitionCount);
        qsizetype samples = 0;
        const double reading = BenchSupport::bestMilliseconds(
            [&] { samples = readVehiclePositions(stream->packets, stream->vehicleIds).sampleCount(); },
            repetitionCount);
        const double withoutPositions = parsing - reading;
        const double share = reading / withoutPositions;
        withinBudget = withinBudget && share <= allowedShare;
        std::printf("%-48s %12.2f %15.2f %13.2f %9lld %6.1f%%\n", qPrintable(name), parsing, withoutPositions, reading,
                    static_cast<long long>(samples), share * 100.0);
    }
    std::printf("positions add at most %.0f%% to parsing on every replay: %s\n", allowedShare * 100.0,
                withinBudget ? "yes" : "NO");
    return 0;
}

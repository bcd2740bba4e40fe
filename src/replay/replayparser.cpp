/*
 * Turns a replay file into a ParsedReplay: the blocks are read first, then the battle stream from
 * one of two places. In one layout a block that is not JSON holds the stream; it is deciphered
 * with Blowfish in chaining mode, inflated and walked for damage packets, which needs the
 * recording player's id. Otherwise the stream follows the last block and is read only when every
 * block was read and bytes remain; it gives positions, period times and damage events built from
 * health changes. The block members, with the file path added, become the replay, whose stream
 * fields then take the stream's results.
 */
#include "replay/replayparser.h"

#include "replay/arenaperiods.h"
#include "replay/blowfish.h"
#include "replay/cipherchaining.h"
#include "replay/damagepackets.h"
#include "replay/healthchanges.h"
#include "replay/inflate.h"
#include "replay/replayblocks.h"
#include "replay/replaykey.h"
#include "replay/replaykeys.h"
#include "replay/replaylog.h"
#include "replay/trailingstream.h"
#include "replay/vehiclepositions.h"
#include "replay/vehicleroster.h"

#include <QFile>

namespace {

void logStreamContent(qsizetype positionCount, const QList<ShotEvent>& events)
{
    qCDebug(replayLog) << "Read the battle stream:" << positionCount << "position samples and" << events.size()
                       << "damage events";
}

// What the stream after the last block gave.
struct BattleStreamContent
{
    // Each field stays nothing when its part of the stream was not read; positions and times can
    // be set while events stays nothing.
    std::optional<QList<ShotEvent>> events;
    std::optional<VehiclePositions> positions;
    std::optional<StreamTimes> times;
};

std::optional<QList<ShotEvent>> readBlockStream(const ReplayParser& parser, const QByteArray& stream,
                                                const QVariantMap& blocks)
{
    // An empty plaintext means the size check failed, so the result is nothing rather than an
    // empty list.
    const QByteArray plaintext = parser.decryptStream(stream);
    if (plaintext.isEmpty())
        return std::nullopt;
    // An empty result is taken as a failed inflation.
    const QByteArray packets = inflateFramed(plaintext);
    if (packets.isEmpty()) {
        qCWarning(replayLog) << "The battle stream cannot be inflated";
        return std::nullopt;
    }
    qCDebug(replayLog) << "Inflated the battle stream to" << packets.size() << "bytes";
    // A missing or non-numeric "playerID" converts to 0, which parsePacketStream refuses; this
    // roster is built from the merged "vehicles", not from the first block's.
    return parser.parsePacketStream(packets, blocks.value(ReplayKeys::playerID).toULongLong(),
                                    VehicleRoster(blocks.value(ReplayKeys::vehicles).toMap()));
}

// The stream that real replay files carry after their last block. Names and teams come from the first block: the
// battle results, when present, replace the merged "vehicles" with a form that has no names.
// Positions and times are read even from a stream cut short: every packet before the cut is whole.
BattleStreamContent readTrailingBattleStream(QIODevice& file, const QVariantMap& firstBlockVehicles)
{
    const std::optional<QByteArray> packets = readTrailingStream(file, ReplayKey::decryptionKey());
    if (!packets)
        return {};
    qCDebug(replayLog) << "Reading the packets of the battle stream";
    const VehicleRoster roster(firstBlockVehicles);
    const QSet<quint32> vehicleIds = roster.entityIds();
    BattleStreamContent content;
    // Positions and times are read before the health changes and are kept even when those fail to
    // parse.
    content.positions = readVehiclePositions(*packets, vehicleIds);
    content.times = readStreamTimes(*packets, vehicleIds);
    const std::optional<QList<HealthChange>> changes = readHealthChanges(*packets, vehicleIds);
    // Returning here keeps positions and times but leaves events as nothing, so the replay's
    // shotEvents reads as not read.
    if (!changes) {
        qCWarning(replayLog) << "The battle stream's packets do not lead cleanly to its end; no damage events";
        return content;
    }
    QList<ShotEvent> events;
    events.reserve(changes->size());
    for (const HealthChange& change : *changes)
        events.append(shotEventFromHealthChange(change, roster));
    logStreamContent(content.positions->sampleCount(), events);
    content.events = std::move(events);
    return content;
}

} // namespace

ReplayParser::ReplayParser(QObject* parent)
    : QObject(parent)
{}

std::optional<ParsedReplay> ReplayParser::parseReplay(const QString& filePath) const
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(replayLog).noquote() << QStringLiteral("Cannot open %1: %2").arg(filePath, file.errorString());
        return std::nullopt;
    }
    // A file too short for the 8-byte header gives nothing, just like a file that cannot be
    // opened.
    std::optional<ReplayBlocks> blocks = readReplayBlocks(file);
    if (!blocks)
        return std::nullopt;

    BattleStreamContent stream;
    // A stream block takes precedence, so the trailing stream is never looked for; an empty stream
    // block gives no events at all.
    if (blocks->hasBattleStreamBlock) {
        if (!blocks->battleStream.isEmpty())
            stream.events = readBlockStream(*this, blocks->battleStream, blocks->members);
    } else if (blocks->allBlocksRead && !file.atEnd()) {
        stream = readTrailingBattleStream(file, blocks->firstBlockVehicles);
    }
    file.close();
    // The path goes into the members before conversion, so fromJson reads it like any other key.
    blocks->members.insert(ReplayKeys::filePath, filePath);
    ParsedReplay replay = ParsedReplay::fromJson(blocks->members);
    // A block's own "shot_events" never stand for the stream's.
    replay.shotEvents = std::move(stream.events);
    // Positions and times come only from the trailing stream; a stream block leaves them nothing.
    replay.positions = std::move(stream.positions);
    replay.streamTimes = std::move(stream.times);
    return replay;
}

QByteArray ReplayParser::decryptStream(const QByteArray& data) const
{
    // Example: 4096 bytes pass, while 4100 bytes fail because 4100 % 8 = 4; empty input fails too.
    if (data.isEmpty() || data.size() % 8 != 0) {
        qCWarning(replayLog) << "The battle stream cannot be deciphered: its size is not a whole number of 8-byte "
                                "blocks";
        return {};
    }
    // The key is read afresh on each call, so a changed environment applies to the next stream.
    const Blowfish cipher(ReplayKey::decryptionKey());
    QByteArray plaintext(data.size(), Qt::Uninitialized);
    CipherChaining::decryptLittleEndianCbc(cipher, data.constData(), plaintext.data(), data.size());
    qCDebug(replayLog) << "Deciphered" << plaintext.size() << "bytes of the battle stream";
    return plaintext;
}

std::optional<QList<ShotEvent>> ReplayParser::parsePacketStream(const QByteArray& packets, quint64 playerId,
                                                                const VehicleRoster& roster) const
{
    qCDebug(replayLog) << "Reading the packets of the battle stream";
    if (playerId == 0) {
        qCWarning(replayLog) << "The replay names no recording player (\"playerID\"); its damage reports are not read";
        return std::nullopt;
    }
    const DamagePacketWalk walk = walkDamagePackets(packets, roster);
    // A broken packet still keeps the events found before it, so the result is a list, possibly
    // empty, rather than nothing.
    if (walk.brokenPacket)
        qCWarning(replayLog) << "The battle stream ends inside a packet; the damage reports before it are kept";
    // This older form of the stream is not searched for positions.
    logStreamContent(0, walk.events);
    return walk.events;
}

#include "replay/replayparser.h"

#include "replay/blowfish.h"
#include "replay/cipherchaining.h"
#include "replay/damagepackets.h"
#include "replay/healthchanges.h"
#include "replay/inflate.h"
#include "replay/replayblocks.h"
#include "replay/replaykey.h"
#include "replay/trailingstream.h"
#include "replay/vehicleroster.h"

#include <QDebug>
#include <QFile>
#include <QVariantList>

namespace {

void storeEvents(const QList<ShotEvent>& events, QVariantMap& replay)
{
    QVariantList eventMaps;
    eventMaps.reserve(events.size());
    for (const ShotEvent& event : events)
        eventMaps.append(shotEventToMap(event));
    const QVariantList positions;
    replay.insert(QStringLiteral("player_positions"), positions);
    replay.insert(QStringLiteral("shot_events"), eventMaps);
    qDebug() << "Парсинг завершено. Знайдено" << positions.size() << "записів про позицію та" << eventMaps.size()
             << "подій шкоди.";
}

void readBlockStream(const ReplayParser& parser, const QByteArray& stream, QVariantMap& replay)
{
    const QByteArray plaintext = parser.decryptStream(stream);
    if (plaintext.isEmpty())
        return;
    const QByteArray packets = inflateFramed(plaintext);
    if (packets.isEmpty()) {
        qWarning() << "Не вдалося розпакувати потік.";
        return;
    }
    qDebug() << "Потік успішно розпаковано! Розмір:" << packets.size() << "байт.";
    parser.parsePacketStream(packets, replay);
}

// The stream that real replay files carry after their last block. Names and teams come from the first block: the
// battle results, when present, replace the merged "vehicles" with a form that has no names.
void readTrailingBattleStream(QIODevice& file, const QVariantMap& firstBlockVehicles, QVariantMap& replay)
{
    const std::optional<QByteArray> packets = readTrailingStream(file, ReplayKey::decryptionKey());
    if (!packets)
        return;
    qDebug() << "Починаємо детальний парсинг пакетів...";
    const VehicleRoster roster(firstBlockVehicles);
    const std::optional<QList<HealthChange>> changes = readHealthChanges(*packets, roster.entityIds());
    if (!changes) {
        qWarning() << "Помилка парсингу: неочікуваний кінець потоку.";
        return;
    }
    QList<ShotEvent> events;
    events.reserve(changes->size());
    for (const HealthChange& change : *changes)
        events.append(shotEventFromHealthChange(change, roster));
    storeEvents(events, replay);
}

} // namespace

ReplayParser::ReplayParser(QObject* parent)
    : QObject(parent)
{}

QVariantMap ReplayParser::parseReplay(const QString& filePath) const
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Не вдалося відкрити файл:" << filePath;
        return {};
    }
    std::optional<ReplayBlocks> blocks = readReplayBlocks(file);
    if (!blocks)
        return {};

    QVariantMap replay = std::move(blocks->members);
    if (blocks->hasBattleStreamBlock) {
        if (!blocks->battleStream.isEmpty())
            readBlockStream(*this, blocks->battleStream, replay);
    } else if (blocks->allBlocksRead && !file.atEnd()) {
        readTrailingBattleStream(file, blocks->firstBlockVehicles, replay);
    }
    file.close();
    replay.insert(QStringLiteral("filePath"), filePath);
    return replay;
}

QByteArray ReplayParser::decryptStream(const QByteArray& data) const
{
    if (data.isEmpty() || data.size() % 8 != 0) {
        qWarning() << "Помилка розшифровки: некоректний розмір даних.";
        return {};
    }
    const Blowfish cipher(ReplayKey::decryptionKey());
    QByteArray plaintext(data.size(), Qt::Uninitialized);
    CipherChaining::decryptLittleEndianCbc(cipher, data.constData(), plaintext.data(), data.size());
    qDebug() << "Дані успішно розшифровано. Розмір:" << plaintext.size();
    return plaintext;
}

void ReplayParser::parsePacketStream(const QByteArray& packets, QVariantMap& replay) const
{
    qDebug() << "Починаємо детальний парсинг пакетів...";
    if (replay.value(QStringLiteral("playerID")).toUInt() == 0) {
        qWarning() << "Не вдалося визначити ID гравця для відстеження.";
        return;
    }
    const VehicleRoster roster(replay.value(QStringLiteral("vehicles")).toMap());
    const DamagePacketWalk walk = walkDamagePackets(packets, roster);
    if (walk.brokenPacket)
        qWarning() << "Помилка парсингу: неочікуваний кінець потоку.";
    storeEvents(walk.events, replay);
}

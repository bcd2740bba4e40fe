#include "analysis/metrics/replayidentity.h"

#include "gamedata/gamereferencedata.h"
#include "replay/replaykeys.h"

using namespace Qt::StringLiterals;

namespace ReplayIdentity {

namespace {

quint32 typeCompDescrOf(const QVariantMap& entry)
{
    return entry.value(ReplayKeys::typeCompDescr).toUInt();
}

const MapRecord* mapRecord(const QVariantMap& replay)
{
    return GameReferenceData::instance().map(replay.value(ReplayKeys::mapName).toString());
}

QString firstNonEmpty(std::initializer_list<QString> candidates)
{
    for (const QString& candidate : candidates) {
        if (!candidate.isEmpty())
            return candidate;
    }
    return {};
}

} // namespace

QVariantMap playerResults(const QVariantMap& personal, quint64 playerId)
{
    for (auto it = personal.cbegin(); it != personal.cend(); ++it) {
        if (it.key() == u"avatar")
            continue;
        QVariantMap entry = it.value().toMap();
        if (entry.value(ReplayKeys::accountDBID).toULongLong() == playerId)
            return entry;
    }
    return {};
}

// The results' "personal" is flat in the oldest versions, later keyed by vehicle id beside "avatar". The entry of
// the player's account decides; a replay whose "playerID" matches none (one 1.0.2 file has "playerID" 0) takes its
// only vehicle entry.
QVariantMap recorderResults(const QVariantMap& replay)
{
    const QVariantMap personal = replay.value(ReplayKeys::personal).toMap();
    if (personal.contains(ReplayKeys::typeCompDescr))
        return personal;
    const QVariantMap player = playerResults(personal, replay.value(ReplayKeys::playerID).toULongLong());
    if (!player.isEmpty())
        return player;
    QVariantMap vehicleEntries = personal;
    vehicleEntries.remove(u"avatar"_s);
    return vehicleEntries.size() == 1 ? vehicleEntries.first().toMap() : QVariantMap();
}

QVariantMap vehicleResults(const QVariant& value)
{
    if (value.typeId() == QMetaType::QVariantList) {
        const QVariantList list = value.toList();
        return list.isEmpty() ? QVariantMap() : list.first().toMap();
    }
    return value.toMap();
}

GameVersion battleVersion(const QVariantMap& replay)
{
    const GameVersion version = GameVersion::fromText(replay.value(ReplayKeys::clientVersionFromXml).toString());
    return version.isValid() ? version
                             : GameVersion::fromText(replay.value(ReplayKeys::clientVersionFromExe).toString());
}

VehicleIdentity recorderVehicle(const QVariantMap& replay)
{
    return identifyVehicle({replay.value(ReplayKeys::playerVehicle).toString(),
                            typeCompDescrOf(recorderResults(replay)), battleVersion(replay)});
}

QHash<quint32, VehicleIdentity> battleVehicles(const QVariantMap& replay)
{
    const GameVersion version = battleVersion(replay);
    const GameReferenceData& data = GameReferenceData::instance();
    const QVariantMap vehicles = replay.value(ReplayKeys::vehicles).toMap();
    QHash<quint32, VehicleIdentity> identities;
    identities.reserve(vehicles.size());
    for (auto it = vehicles.cbegin(); it != vehicles.cend(); ++it) {
        bool valid = false;
        const quint32 entityId = it.key().toUInt(&valid);
        if (!valid)
            continue;
        const QVariantMap entry = vehicleResults(it.value());
        const VehicleQuery query{entry.value(ReplayKeys::vehicleType).toString(), typeCompDescrOf(entry), version};
        if (!query.tag.isEmpty() || query.typeCompDescr != 0)
            identities.insert(entityId, identifyVehicle(query, data));
    }
    return identities;
}

QString mapName(const QVariantMap& replay, const QString& fallback)
{
    const MapRecord* map = mapRecord(replay);
    return firstNonEmpty({map ? map->ukrainianName : QString(), map ? map->name : QString(),
                          replay.value(ReplayKeys::mapDisplayName).toString(),
                          replay.value(ReplayKeys::mapName).toString(), fallback});
}

QString englishMapName(const QVariantMap& replay, const QString& fallback)
{
    const MapRecord* map = mapRecord(replay);
    return firstNonEmpty({map ? map->name : QString(), replay.value(ReplayKeys::mapDisplayName).toString(),
                          replay.value(ReplayKeys::mapName).toString(), fallback});
}

} // namespace ReplayIdentity

#include "analysis/metrics/replayidentity.h"

#include "gamedata/gamereferencedata.h"

namespace ReplayIdentity {

namespace {

const MapRecord* mapRecord(const ParsedReplay& replay)
{
    return GameReferenceData::instance().map(replay.mapTag);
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

GameVersion battleVersion(const ParsedReplay& replay)
{
    const GameVersion version = GameVersion::fromText(replay.clientVersionFromXml);
    return version.isValid() ? version : GameVersion::fromText(replay.clientVersionFromExe);
}

VehicleIdentity recorderVehicle(const ParsedReplay& replay)
{
    const quint32 typeCompDescr =
        replay.results && replay.results->recorder ? replay.results->recorder->typeCompDescr : 0;
    return identifyVehicle({replay.playerVehicle, typeCompDescr, battleVersion(replay)});
}

QHash<quint32, VehicleIdentity> battleVehicles(const ParsedReplay& replay)
{
    const GameVersion version = battleVersion(replay);
    const GameReferenceData& data = GameReferenceData::instance();
    QHash<quint32, VehicleIdentity> identities;
    identities.reserve(replay.vehicles.size());
    for (const ReplayVehicle& vehicle : replay.vehicles) {
        const VehicleQuery query{vehicle.vehicleType, vehicle.typeCompDescr, version};
        if (!query.tag.isEmpty() || query.typeCompDescr != 0)
            identities.insert(vehicle.entityId, identifyVehicle(query, data));
    }
    return identities;
}

QString mapName(const ParsedReplay& replay, const QString& fallback)
{
    const MapRecord* map = mapRecord(replay);
    return firstNonEmpty({map ? map->ukrainianName : QString(), map ? map->name : QString(), replay.mapDisplayName,
                          replay.mapTag, fallback});
}

QString englishMapName(const ParsedReplay& replay, const QString& fallback)
{
    const MapRecord* map = mapRecord(replay);
    return firstNonEmpty({map ? map->name : QString(), replay.mapDisplayName, replay.mapTag, fallback});
}

} // namespace ReplayIdentity

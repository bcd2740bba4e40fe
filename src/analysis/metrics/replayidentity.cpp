#include "analysis/metrics/replayidentity.h"

#include "gamedata/gamereferencedata.h"

namespace ReplayIdentity {

namespace {

const MapRecord* mapRecord(const ParsedReplay& replay)
{
    return GameReferenceData::instance().map(replay.mapTag);
}

// Replays older than the kinds of battle wrote none: they were standard battles.
const QString standardGameplay = QStringLiteral("ctf");

// The text battleVersion() reads its version from.
QString versionText(const ParsedReplay& replay)
{
    return GameVersion::fromText(replay.clientVersionFromXml).isValid() ? replay.clientVersionFromXml
                                                                        : replay.clientVersionFromExe;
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
    return GameVersion::fromText(versionText(replay));
}

QString gameplay(const ParsedReplay& replay)
{
    return replay.gameplayId.isEmpty() ? standardGameplay : replay.gameplayId;
}

std::optional<ArenaGeometry> arenaOf(const ParsedReplay& replay)
{
    return ArenaTable::instance().find(replay.mapTag, gameplay(replay), ClientVersion::fromText(versionText(replay)));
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

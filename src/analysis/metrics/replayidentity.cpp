#include "analysis/metrics/replayidentity.h"

#include <algorithm>
#include <cstdlib>

#include "gamedata/gamereferencedata.h"

namespace ReplayIdentity {

namespace {

const MapRecord* mapRecord(const ParsedReplay& replay)
{
    return GameReferenceData::instance().map(replay.mapTag);
}

// How a replay writes its "dateTime": "15.03.2023 20:14:33".
const QString recordedAtFormat = QStringLiteral("dd.MM.yyyy HH:mm:ss");

// Time zones are whole quarter hours from UTC, at most 14 hours away; the recording begins within a minute or so of the
// arena's making, so a difference further than a few minutes from a quarter hour is no zone (a recorder's clock set
// wrong).
constexpr qint64 zoneStep = 15 * 60;
constexpr qint64 farthestZone = 14 * 60 * 60;
constexpr qint64 recordingDelay = 5 * 60;

// Replays older than the kinds of battle wrote none: they were standard battles.
const QString standardGameplay = QStringLiteral("ctf");

QString firstNonEmpty(std::initializer_list<QString> candidates)
{
    for (const QString& candidate : candidates) {
        if (!candidate.isEmpty())
            return candidate;
    }
    return {};
}

} // namespace

QString versionText(const ParsedReplay& replay)
{
    return GameVersion::fromText(replay.clientVersionFromXml).isValid() ? replay.clientVersionFromXml
                                                                        : replay.clientVersionFromExe;
}

GameVersion battleVersion(const ParsedReplay& replay)
{
    return GameVersion::fromText(versionText(replay));
}

QString gameplay(const ParsedReplay& replay)
{
    return replay.gameplayId.isEmpty() ? standardGameplay : replay.gameplayId;
}

std::optional<int> battleType(const ParsedReplay& replay)
{
    if (replay.battleType)
        return replay.battleType;
    return replay.results ? replay.results->bonusType : std::nullopt;
}

std::optional<ArenaGeometry> arenaOf(const ParsedReplay& replay)
{
    return ArenaTable::instance().find(replay.mapTag, gameplay(replay), ClientVersion::fromText(versionText(replay)));
}

QDateTime recordedAt(const ParsedReplay& replay)
{
    return QDateTime::fromString(replay.dateTime, recordedAtFormat);
}

// The recorder's own clock, in every replay, gives the local time the player saw, the one the battle table shows;
// the server's arena creation time ("arenaCreateTime", results only) is an exact moment but carries no zone. The date
// shown is the recorder's, and the server's moment only tells its zone.
QDateTime foughtAt(const ParsedReplay& replay)
{
    const QDateTime local = recordedAt(replay);
    if (!local.isValid() || !replay.results || !replay.results->arenaCreateTime)
        return local;
    // The local time's digits read as UTC, less the moment the arena was made.
    const qint64 difference =
        QDateTime(local.date(), local.time(), Qt::UTC).toSecsSinceEpoch() - replay.results->arenaCreateTime.value();
    const qint64 offset =
        (difference >= 0 ? difference + zoneStep / 2 : difference - zoneStep / 2) / zoneStep * zoneStep;
    if (std::abs(offset) > farthestZone || std::abs(difference - offset) > recordingDelay)
        return local;
    return QDateTime(local.date(), local.time(), Qt::OffsetFromUTC, int(offset));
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

QString resultPlayerName(quint64 accountId, const ParsedReplay& replay)
{
    if (!replay.results)
        return {};
    const ResultPlayer player = replay.results->players.value(accountId);
    const bool recorder = (replay.playerId && accountId == *replay.playerId) ||
                          (!player.realName.isEmpty() && player.realName == replay.playerName);
    return recorder ? firstNonEmpty({player.realName, player.name}) : player.name;
}

QString playerNameOf(const ReplayVehicle& entry, const ParsedReplay& replay)
{
    if (!entry.name.isEmpty() || !entry.accountId)
        return entry.name;
    return resultPlayerName(*entry.accountId, replay);
}

bool isRecorder(const ReplayVehicle& entry, const ParsedReplay& replay)
{
    // No account has the id 0, which one 1.0.2 file writes as its "playerID": it names nobody, and the name decides.
    if (replay.playerId.value_or(0) != 0 && entry.accountId)
        return *entry.accountId == *replay.playerId;
    const QString name = playerNameOf(entry, replay);
    return !name.isEmpty() && name == replay.playerName;
}

const ReplayVehicle* recorderEntry(const ParsedReplay& replay)
{
    const auto found = std::find_if(replay.vehicles.cbegin(), replay.vehicles.cend(),
                                    [&replay](const ReplayVehicle& entry) { return isRecorder(entry, replay); });
    return found == replay.vehicles.cend() ? nullptr : &*found;
}

} // namespace ReplayIdentity

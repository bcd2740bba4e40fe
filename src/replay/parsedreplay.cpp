#include "replay/parsedreplay.h"

#include "replay/hiddennames.h"
#include "replay/replaykeys.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The parser's own keys beside the blocks' members.
const QString playerPositionsKey = u"player_positions"_s;
const QString streamTimesKey = u"stream_times"_s;
const QString recordingEndKey = u"recordingEnd"_s;
const QString periodChangesKey = u"periodChanges"_s;
const QString clockKey = u"clock"_s;
const QString periodKey = u"period"_s;

// Bounds beyond which the results' times are read as damaged: no battle lasts a day, and no arena is made after 2100.
constexpr qint64 longestBattle = 24 * 60 * 60;
constexpr qint64 latestUnixTime = 4'102'444'800;

double number(const QVariantMap& entry, const QString& key)
{
    return entry.value(key).toDouble();
}

// A number; nothing for a null, a text or anything else that is no number.
std::optional<double> numberOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toDouble();
    default:
        return std::nullopt;
    }
}

// The credits of a price the results write as a list of currencies, credits first: "autoLoadCost": [41240, 0] ->
// 41240. Nothing for a missing key, a null, or a list that does not start with a number.
std::optional<double> creditsOfPrice(const QVariant& value)
{
    if (value.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    const QVariantList currencies = value.toList();
    return currencies.isEmpty() ? std::nullopt : numberOf(currencies.first());
}

// Whole seconds from 0 to `largest`, of a number of the JSON whole or not; nothing when the key is missing or holds
// anything else.
std::optional<qint64> seconds(const QVariantMap& entry, const QString& key, qint64 largest)
{
    bool valid = false;
    const double value = entry.value(key).toDouble(&valid);
    if (!valid || !(value >= 0) || value > double(largest))
        return std::nullopt;
    return qint64(value);
}

// Only a list counts: QVariant would turn a text into a list of its characters.
int listLength(const QVariant& value)
{
    const int type = value.typeId();
    if (type != QMetaType::QVariantList && type != QMetaType::QStringList)
        return 0;
    return static_cast<int>(value.toList().size());
}

// One vehicle's entry of the battle results: a map, or from 0.9.8 on a list holding one map.
QVariantMap vehicleEntry(const QVariant& value)
{
    if (value.typeId() == QMetaType::QVariantList) {
        const QVariantList list = value.toList();
        return list.isEmpty() ? QVariantMap() : list.first().toMap();
    }
    return value.toMap();
}

ReplayVehicle readVehicle(quint32 entityId, const QVariantMap& entry)
{
    ReplayVehicle vehicle;
    vehicle.entityId = entityId;
    vehicle.team = entry.value(ReplayKeys::team).toInt();
    vehicle.name = entry.value(ReplayKeys::name).toString();
    vehicle.vehicleType = entry.value(ReplayKeys::vehicleType).toString();
    vehicle.clanAbbrev = entry.value(ReplayKeys::clanAbbrev).toString();
    if (entry.contains(ReplayKeys::accountDBID))
        vehicle.accountId = entry.value(ReplayKeys::accountDBID).toULongLong();
    vehicle.typeCompDescr = entry.value(ReplayKeys::typeCompDescr).toUInt();
    vehicle.damageDealt = number(entry, u"damageDealt"_s);
    vehicle.damageAssistedRadio = number(entry, u"damageAssistedRadio"_s);
    vehicle.damageAssistedTrack = number(entry, u"damageAssistedTrack"_s);
    vehicle.damageBlockedByArmor = number(entry, u"damageBlockedByArmor"_s);
    vehicle.kills = number(entry, u"kills"_s);
    vehicle.spotted = number(entry, u"spotted"_s);
    vehicle.capturePoints = number(entry, u"capturePoints"_s);
    vehicle.droppedCapturePoints = number(entry, u"droppedCapturePoints"_s);
    vehicle.xp = number(entry, u"xp"_s);
    vehicle.deathReason = entry.value(u"deathReason"_s, -1).toInt();
    return vehicle;
}

// Entries whose key is not an entity id are left out.
QList<ReplayVehicle> readVehicles(const QVariantMap& vehicles)
{
    QList<ReplayVehicle> result;
    result.reserve(vehicles.size());
    for (auto it = vehicles.cbegin(); it != vehicles.cend(); ++it) {
        bool valid = false;
        const quint32 entityId = it.key().toUInt(&valid);
        if (valid)
            result.append(readVehicle(entityId, vehicleEntry(it.value())));
    }
    return result;
}

// "(19784184, 11265)" (0.9.8 to 0.9.13) -> entity 19784184 and vehicle id 11265; "(10863450, 0)" (0.9.14 on) ->
// 10863450 and no vehicle id; "1234" (0.9.7) -> 1234. Anything else is no key.
std::optional<EnemyDetails> detailsKey(const QString& key)
{
    QStringView text = QStringView(key).trimmed();
    if (text.startsWith(u'(') && text.endsWith(u')'))
        text = text.sliced(1, text.size() - 2);
    const QList<QStringView> parts = text.split(u',');
    if (parts.size() > 2)
        return std::nullopt;
    EnemyDetails details;
    bool valid = false;
    details.entityId = parts.first().trimmed().toUInt(&valid);
    if (valid && parts.size() == 2)
        details.typeCompDescr = parts.last().trimmed().toUInt(&valid);
    return valid ? std::optional(details) : std::nullopt;
}

QList<EnemyDetails> readDetails(const QVariantMap& details)
{
    QList<EnemyDetails> result;
    for (auto it = details.cbegin(); it != details.cend(); ++it) {
        std::optional<EnemyDetails> read = detailsKey(it.key());
        if (!read)
            continue;
        const QVariantMap entry = it.value().toMap();
        read->damageDealt = number(entry, u"damageDealt"_s);
        read->directHits = number(entry, u"directHits"_s);
        read->piercings = number(entry, u"piercings"_s);
        read->spotted = number(entry, u"spotted"_s);
        read->crits = entry.value(u"crits"_s).toULongLong();
        read->damageAssistedRadio = number(entry, u"damageAssistedRadio"_s);
        read->damageAssistedTrack = number(entry, u"damageAssistedTrack"_s);
        read->damageReceived = entry.value(u"damageReceived"_s, entry.value(u"damageTaken"_s)).toDouble();
        read->targetKills = number(entry, u"targetKills"_s);
        result.append(*read);
    }
    return result;
}

PersonalResults readPersonal(const QVariantMap& entry)
{
    PersonalResults personal;
    personal.typeCompDescr = entry.value(ReplayKeys::typeCompDescr).toUInt();
    personal.damageDealt = number(entry, u"damageDealt"_s);
    personal.damageAssistedRadio = number(entry, u"damageAssistedRadio"_s);
    personal.damageAssistedTrack = number(entry, u"damageAssistedTrack"_s);
    personal.damageBlockedByArmor = number(entry, u"damageBlockedByArmor"_s);
    personal.kills = number(entry, u"kills"_s);
    personal.spotted = number(entry, u"spotted"_s);
    personal.shots = number(entry, u"shots"_s);
    personal.directHits = number(entry, u"directHits"_s);
    personal.piercings = number(entry, u"piercings"_s);
    personal.potentialDamageReceived = number(entry, u"potentialDamageReceived"_s);
    personal.damageReceived = number(entry, u"damageReceived"_s);
    personal.capturePoints = number(entry, u"capturePoints"_s);
    personal.droppedCapturePoints = number(entry, u"droppedCapturePoints"_s);
    personal.xp = number(entry, u"xp"_s);
    personal.credits = number(entry, u"credits"_s);
    personal.originalXP = number(entry, u"originalXP"_s);
    personal.originalCredits = number(entry, u"originalCredits"_s);
    // "autoRepairCost" is what the game charged for the repair after the battle; results without it give the repair's
    // price as "repair".
    personal.repairCost = numberOf(entry.value(u"autoRepairCost"_s));
    if (!personal.repairCost)
        personal.repairCost = numberOf(entry.value(u"repair"_s));
    personal.ammunitionCost = creditsOfPrice(entry.value(u"autoLoadCost"_s));
    personal.consumablesCost = creditsOfPrice(entry.value(u"autoEquipCost"_s));
    personal.freeXP = number(entry, u"freeXP"_s);
    personal.team = entry.value(ReplayKeys::team).toInt();
    personal.health = entry.value(u"health"_s).toInt();
    personal.deathReason = entry.value(u"deathReason"_s, -1).toInt();
    personal.markOfMastery = entry.value(u"markOfMastery"_s).toInt();
    personal.marksOnGun = entry.value(u"marksOnGun"_s).toInt();
    personal.isFirstBlood = entry.value(u"isFirstBlood"_s).toBool();
    personal.achievements = listLength(entry.value(u"achievements"_s));
    personal.details = readDetails(entry.value(u"details"_s).toMap());
    return personal;
}

// The results' "personal" is flat in the oldest versions, later keyed by vehicle id beside "avatar". The first entry
// in key order whose account is the player's decides; a replay whose "playerID" matches none (one 1.0.2 file has
// "playerID" 0) takes its only vehicle entry.
std::optional<QVariantMap> recorderEntry(const QVariantMap& personal, quint64 playerId)
{
    if (personal.contains(ReplayKeys::typeCompDescr))
        return personal;
    for (auto it = personal.cbegin(); it != personal.cend(); ++it) {
        if (it.key() == u"avatar")
            continue;
        const QVariantMap entry = it.value().toMap();
        if (entry.value(ReplayKeys::accountDBID).toULongLong() == playerId)
            return entry;
    }
    QVariantMap vehicleEntries = personal;
    vehicleEntries.remove(u"avatar"_s);
    if (vehicleEntries.size() == 1)
        return vehicleEntries.first().toMap();
    return std::nullopt;
}

QHash<quint64, ResultPlayer> readPlayers(const QVariantMap& players)
{
    QHash<quint64, ResultPlayer> result;
    result.reserve(players.size());
    for (auto it = players.cbegin(); it != players.cend(); ++it) {
        bool valid = false;
        const quint64 accountId = it.key().toULongLong(&valid);
        if (!valid)
            continue;
        const QVariantMap entry = it.value().toMap();
        result.insert(accountId,
                      {entry.value(ReplayKeys::name).toString(), entry.value(ReplayKeys::realName).toString(),
                       entry.value(ReplayKeys::clanAbbrev).toString(), entry.value(ReplayKeys::team).toInt()});
    }
    return result;
}

BattleResults readResults(const QVariantMap& json)
{
    BattleResults results;
    results.arenaUniqueId = json.value(u"arenaUniqueID"_s).toULongLong();
    const QVariantMap common = json.value(ReplayKeys::common).toMap();
    results.winnerTeam = common.value(ReplayKeys::winnerTeam).toInt();
    if (common.contains(ReplayKeys::bonusType))
        results.bonusType = common.value(ReplayKeys::bonusType).toInt();
    if (const std::optional<qint64> duration = seconds(common, u"duration"_s, longestBattle))
        results.durationSeconds = int(*duration);
    results.arenaCreateTime = seconds(common, u"arenaCreateTime"_s, latestUnixTime);
    const std::optional<QVariantMap> recorder =
        recorderEntry(json.value(ReplayKeys::personal).toMap(), json.value(ReplayKeys::playerID).toULongLong());
    if (recorder)
        results.recorder = readPersonal(*recorder);
    results.players = readPlayers(json.value(ReplayKeys::players).toMap());
    return results;
}

QList<ShotEvent> readShotEvents(const QVariantList& events)
{
    QList<ShotEvent> result;
    result.reserve(events.size());
    for (const QVariant& event : events)
        result.append(shotEventFromMap(event.toMap()));
    return result;
}

// A period change whose period is not one of the four is left out.
StreamTimes streamTimesFromJson(const QVariantMap& json)
{
    StreamTimes times;
    times.recordingEnd = json.value(recordingEndKey).toFloat();
    for (const QVariant& entry : json.value(periodChangesKey).toList()) {
        const QVariantMap change = entry.toMap();
        const int period = change.value(periodKey).toInt();
        if (period >= int(ArenaPeriod::Waiting) && period <= int(ArenaPeriod::AfterBattle))
            times.periodChanges.append({change.value(clockKey).toFloat(), ArenaPeriod(period)});
    }
    return times;
}

QVariantMap streamTimesToJson(const StreamTimes& times)
{
    QVariantList changes;
    changes.reserve(times.periodChanges.size());
    for (const ArenaPeriodChange& change : times.periodChanges)
        changes.append(QVariantMap{{clockKey, change.clock}, {periodKey, int(change.period)}});
    return {{recordingEndKey, times.recordingEnd}, {periodChangesKey, changes}};
}

} // namespace

ParsedReplay ParsedReplay::fromJson(const QVariantMap& read)
{
    const QVariantMap json = HiddenNames::leftOut(read);
    ParsedReplay replay;
    replay.filePath = json.value(ReplayKeys::filePath).toString();
    replay.playerName = json.value(ReplayKeys::playerName).toString();
    if (json.contains(ReplayKeys::playerID))
        replay.playerId = json.value(ReplayKeys::playerID).toULongLong();
    replay.playerVehicle = json.value(ReplayKeys::playerVehicle).toString();
    replay.mapTag = json.value(ReplayKeys::mapName).toString();
    replay.mapDisplayName = json.value(ReplayKeys::mapDisplayName).toString();
    replay.serverName = json.value(ReplayKeys::serverName).toString();
    replay.dateTime = json.value(ReplayKeys::dateTime).toString();
    if (json.contains(ReplayKeys::battleType))
        replay.battleType = json.value(ReplayKeys::battleType).toInt();
    replay.gameplayId = json.value(ReplayKeys::gameplayID).toString();
    replay.clientVersionFromXml = json.value(ReplayKeys::clientVersionFromXml).toString();
    replay.clientVersionFromExe = json.value(ReplayKeys::clientVersionFromExe).toString();
    replay.vehicles = readVehicles(json.value(ReplayKeys::vehicles).toMap());
    if (json.contains(ReplayKeys::personal))
        replay.results = readResults(json);
    if (json.contains(ReplayKeys::shotEvents))
        replay.shotEvents = readShotEvents(json.value(ReplayKeys::shotEvents).toList());
    if (json.contains(streamTimesKey))
        replay.streamTimes = streamTimesFromJson(json.value(streamTimesKey).toMap());

    replay.blocks = json;
    for (const QString& key : {ReplayKeys::filePath, ReplayKeys::shotEvents, playerPositionsKey, streamTimesKey})
        replay.blocks.remove(key);
    return replay;
}

QVariantMap ParsedReplay::toJson() const
{
    QVariantMap json = blocks;
    if (!filePath.isEmpty())
        json.insert(ReplayKeys::filePath, filePath);
    if (shotEvents) {
        QVariantList events;
        events.reserve(shotEvents->size());
        for (const ShotEvent& event : *shotEvents)
            events.append(shotEventToMap(event));
        json.insert(ReplayKeys::shotEvents, events);
    }
    if (streamTimes)
        json.insert(streamTimesKey, streamTimesToJson(*streamTimes));
    return json;
}

const ReplayVehicle* ParsedReplay::vehicle(quint32 entityId) const
{
    const auto found = std::find_if(vehicles.cbegin(), vehicles.cend(),
                                    [entityId](const ReplayVehicle& vehicle) { return vehicle.entityId == entityId; });
    return found == vehicles.cend() ? nullptr : &*found;
}

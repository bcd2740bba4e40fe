#include "analysis/metrics/enemyresults.h"

#include "analysis/metrics/replayidentity.h"
#include "replay/replaykeys.h"

#include <QHash>

#include <algorithm>
#include <bit>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The recorder's "details" and the fields of one of its entries. 0.9.8 names the damage received "damageTaken".
const QString detailsField = u"details"_s;
const QString damageDealtKey = u"damageDealt"_s;
const QString directHitsKey = u"directHits"_s;
const QString piercingsKey = u"piercings"_s;
const QString spottedKey = u"spotted"_s;
const QString critsKey = u"crits"_s;
const QString targetKillsKey = u"targetKills"_s;
const QString damageReceivedKey = u"damageReceived"_s;
const QString damageTakenKey = u"damageTaken"_s;
// The assistance the scoreboard and the player's own figures count, so that the columns add up to them.
const QStringList assistedDamageKeys{u"damageAssistedRadio"_s, u"damageAssistedTrack"_s};

struct DetailsKey
{
    quint32 entityId = 0;
    quint32 typeCompDescr = 0; // 0 where the key does not carry it
};

// "(19784184, 11265)" (0.9.8 to 0.9.13) -> 19784184 and vehicle id 11265; "(10863450, 0)" (0.9.14 on) -> 10863450
// and no vehicle id; "1234" (0.9.7) -> 1234. Anything else is no key.
std::optional<DetailsKey> parseDetailsKey(const QString& key)
{
    QStringView text = QStringView(key).trimmed();
    if (text.startsWith(u'(') && text.endsWith(u')'))
        text = text.sliced(1, text.size() - 2);
    const QList<QStringView> parts = text.split(u',');
    if (parts.size() > 2)
        return std::nullopt;
    DetailsKey parsed;
    bool valid = false;
    parsed.entityId = parts.first().trimmed().toUInt(&valid);
    if (valid && parts.size() == 2)
        parsed.typeCompDescr = parts.last().trimmed().toUInt(&valid);
    return valid ? std::optional(parsed) : std::nullopt;
}

// A player of the battle as its "vehicles" and "players" name them.
struct Participant
{
    QString name;
    int team = 0;
};

// The battle results' "players" carry the name of an account ("realName" where a name was hidden); block 0's
// "vehicles" entries, the only ones left when the results have no "vehicles", carry it themselves.
QString participantName(const QVariantMap& vehicleEntry, const QVariantMap& players)
{
    if (!vehicleEntry.contains(ReplayKeys::accountDBID))
        return vehicleEntry.value(ReplayKeys::name).toString();
    const QVariantMap player = players.value(vehicleEntry.value(ReplayKeys::accountDBID).toString()).toMap();
    const QString realName = player.value(ReplayKeys::realName).toString();
    return realName.isEmpty() ? player.value(ReplayKeys::name).toString() : realName;
}

QHash<quint32, Participant> participants(const QVariantMap& replay)
{
    const QVariantMap players = replay.value(ReplayKeys::players).toMap();
    const QVariantMap vehicles = replay.value(ReplayKeys::vehicles).toMap();
    QHash<quint32, Participant> byEntity;
    for (auto it = vehicles.cbegin(); it != vehicles.cend(); ++it) {
        const QVariantMap entry = ReplayIdentity::vehicleResults(it.value());
        byEntity.insert(it.key().toUInt(), {participantName(entry, players), entry.value(ReplayKeys::team).toInt()});
    }
    return byEntity;
}

// "crits" is a bit mask in every version seen (0.9.8 to 1.19), not a count: one enemy's value is 304 (0x130) or
// 33554448 (0x2000010). Its set bits fall in three groups, the low twelve (0x10, 0x200), twelve from bit 12
// (0x10000) and the top byte (0x1000000), which reads as modules damaged, modules destroyed and crew members hit;
// each set bit is one module or crew member hit critically.
int criticalHitCount(const QVariant& crits)
{
    return std::popcount(crits.toULongLong());
}

int damageAssisted(const QVariantMap& entry)
{
    int sum = 0;
    for (const QString& key : assistedDamageKeys)
        sum += entry.value(key).toInt();
    return sum;
}

EnemyEncounter figuresOf(const QVariantMap& entry)
{
    EnemyEncounter encounter;
    encounter.damageDealt = entry.value(damageDealtKey).toInt();
    encounter.directHits = entry.value(directHitsKey).toInt();
    encounter.piercings = entry.value(piercingsKey).toInt();
    encounter.spotted = entry.value(spottedKey).toInt() > 0;
    encounter.criticalHits = criticalHitCount(entry.value(critsKey));
    encounter.damageAssisted = damageAssisted(entry);
    encounter.damageReceived = entry.value(damageReceivedKey, entry.value(damageTakenKey)).toInt();
    encounter.killed = entry.value(targetKillsKey).toInt() > 0;
    return encounter;
}

bool holdsAnything(const EnemyEncounter& encounter)
{
    return encounter.damageDealt != 0 || encounter.directHits != 0 || encounter.piercings != 0 || encounter.spotted ||
           encounter.criticalHits != 0 || encounter.damageAssisted != 0 || encounter.damageReceived != 0 ||
           encounter.killed;
}

// The battle's vehicles by entity id; where they lack the entity, the vehicle id that 0.9.8 to 0.9.13 write into the
// key still tells the vehicle.
VehicleIdentity vehicleOf(const DetailsKey& key, const QHash<quint32, VehicleIdentity>& vehicles,
                          const GameVersion& version)
{
    if (const auto found = vehicles.constFind(key.entityId); found != vehicles.cend())
        return *found;
    if (key.typeCompDescr == 0)
        return {};
    const VehicleIdentity byId = identifyVehicle({{}, key.typeCompDescr, version});
    return byId.match == VehicleMatch::TypeCompDescr ? byId : VehicleIdentity();
}

} // namespace

QList<EnemyEncounter> enemyResults(const QVariantMap& replay)
{
    const QVariantMap recorder = ReplayIdentity::recorderResults(replay);
    const QVariantMap details = recorder.value(detailsField).toMap();
    if (details.isEmpty())
        return {};
    const int recorderTeam = recorder.value(ReplayKeys::team).toInt();
    const QHash<quint32, Participant> people = participants(replay);
    const QHash<quint32, VehicleIdentity> vehicles = ReplayIdentity::battleVehicles(replay);
    const GameVersion version = ReplayIdentity::battleVersion(replay);

    QList<EnemyEncounter> encounters;
    for (auto it = details.cbegin(); it != details.cend(); ++it) {
        const std::optional<DetailsKey> key = parseDetailsKey(it.key());
        if (!key)
            continue;
        const Participant participant = people.value(key->entityId);
        if (recorderTeam != 0 && participant.team == recorderTeam)
            continue;
        EnemyEncounter encounter = figuresOf(it.value().toMap());
        if (!holdsAnything(encounter))
            continue;
        const VehicleIdentity vehicle = vehicleOf(*key, vehicles, version);
        encounter.entityId = key->entityId;
        encounter.player = participant.name;
        encounter.vehicle = vehicle.name;
        encounter.tier = vehicle.tier;
        encounters.append(encounter);
    }
    std::stable_sort(encounters.begin(), encounters.end(),
                     [](const EnemyEncounter& a, const EnemyEncounter& b) { return a.damageDealt > b.damageDealt; });
    return encounters;
}

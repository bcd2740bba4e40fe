#include "analysis/metrics/enemyresults.h"

#include "analysis/metrics/replayidentity.h"

#include <QHash>

#include <algorithm>
#include <bit>

namespace {

// A player of the battle as its "vehicles" and "players" name them.
struct Participant
{
    QString name;
    int team = 0;
};

// Each enemy by the name the battle showed him by: the results' players name him by his account id, block 0's
// "vehicles" entries, the only ones left when the results have no "vehicles", carry the name themselves.
QHash<quint32, Participant> participants(const ParsedReplay& replay)
{
    QHash<quint32, Participant> byEntity;
    for (const ReplayVehicle& vehicle : replay.vehicles)
        byEntity.insert(vehicle.entityId, {ReplayIdentity::playerNameOf(vehicle, replay), vehicle.team});
    return byEntity;
}

// "crits" is a bit mask in every version seen (0.9.8 to 1.19), not a count: one enemy's value is 304 (0x130) or
// 33554448 (0x2000010). Its set bits fall in three groups, the low twelve (0x10, 0x200), twelve from bit 12
// (0x10000) and the top byte (0x1000000), which reads as modules damaged, modules destroyed and crew members hit;
// each set bit is one module or crew member hit critically.
int criticalHitCount(quint64 crits)
{
    return std::popcount(crits);
}

// Assistance is by spotting and by tracking, as the scoreboard and the player's own figures count it, so that the
// columns add up to them.
EnemyEncounter figuresOf(const EnemyDetails& details)
{
    EnemyEncounter encounter;
    encounter.damageDealt = qRound(details.damageDealt);
    encounter.directHits = qRound(details.directHits);
    encounter.piercings = qRound(details.piercings);
    encounter.spotted = qRound(details.spotted) > 0;
    encounter.criticalHits = criticalHitCount(details.crits);
    encounter.damageAssisted = qRound(details.damageAssistedRadio) + qRound(details.damageAssistedTrack);
    encounter.damageReceived = qRound(details.damageReceived);
    encounter.killed = qRound(details.targetKills) > 0;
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
VehicleIdentity vehicleOf(const EnemyDetails& details, const QHash<quint32, VehicleIdentity>& vehicles,
                          const GameVersion& version)
{
    if (const auto found = vehicles.constFind(details.entityId); found != vehicles.cend())
        return *found;
    if (details.typeCompDescr == 0)
        return {};
    const VehicleIdentity byId = identifyVehicle({{}, details.typeCompDescr, version});
    return byId.match == VehicleMatch::TypeCompDescr ? byId : VehicleIdentity();
}

using CauseTotals = QHash<quint32, QList<CauseDamage>>;

void addCauseDamage(QList<CauseDamage>& causes, DamageCause cause, int dealt, int received)
{
    auto found =
        std::find_if(causes.begin(), causes.end(), [cause](const CauseDamage& entry) { return entry.cause == cause; });
    if (found == causes.end()) {
        const auto later = std::find_if(causes.begin(), causes.end(),
                                        [cause](const CauseDamage& entry) { return entry.cause > cause; });
        found = causes.insert(later, CauseDamage{cause, 0, 0});
    }
    found->dealt += dealt;
    found->received += received;
}

// Per enemy entity, the damage of causes other than shots that passed between it and the recorder.
CauseTotals otherCauseTotals(const ParsedReplay& replay)
{
    CauseTotals totals;
    const ReplayVehicle* recorder = ReplayIdentity::recorderEntry(replay);
    if (!recorder || !replay.shotEvents)
        return totals;
    const quint32 self = recorder->entityId;
    for (const ShotEvent& event : *replay.shotEvents) {
        if (event.cause == DamageCause::Shot || isSelfInflicted(event))
            continue;
        if (event.attackerId == self)
            addCauseDamage(totals[event.targetId], event.cause, event.damage, 0);
        else if (event.targetId == self)
            addCauseDamage(totals[event.attackerId], event.cause, 0, event.damage);
    }
    return totals;
}

} // namespace

QList<EnemyEncounter> enemyResults(const ParsedReplay& replay)
{
    if (!replay.results || !replay.results->recorder || replay.results->recorder->details.isEmpty())
        return {};
    const PersonalResults& recorder = *replay.results->recorder;
    const int recorderTeam = recorder.team;
    const QHash<quint32, Participant> people = participants(replay);
    const QHash<quint32, VehicleIdentity> vehicles = ReplayIdentity::battleVehicles(replay);
    const GameVersion version = ReplayIdentity::battleVersion(replay);
    const CauseTotals causes = otherCauseTotals(replay);

    QList<EnemyEncounter> encounters;
    for (const EnemyDetails& details : recorder.details) {
        const Participant participant = people.value(details.entityId);
        if (recorderTeam != 0 && participant.team == recorderTeam)
            continue;
        EnemyEncounter encounter = figuresOf(details);
        if (!holdsAnything(encounter))
            continue;
        const VehicleIdentity vehicle = vehicleOf(details, vehicles, version);
        encounter.entityId = details.entityId;
        encounter.player = participant.name;
        encounter.vehicle = vehicle.name;
        encounter.tier = vehicle.tier;
        encounter.otherCauses = causes.value(details.entityId);
        encounters.append(encounter);
    }
    std::stable_sort(encounters.begin(), encounters.end(),
                     [](const EnemyEncounter& a, const EnemyEncounter& b) { return a.damageDealt > b.damageDealt; });
    return encounters;
}

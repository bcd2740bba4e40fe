/*
 * Reconstructs the recorder's figures from the stream's shot events. It first finds the recorder's
 * entity by name among the vehicles, then walks every shot event once. On that pass it sums the
 * damage received and dealt and collects each target the recorder destroyed. metrics() answers
 * only for a replay that ReplayContent judges to be a partial battle.
 */
#include "analysis/metrics/recordedbattle.h"

#include "analysis/metrics/replayidentity.h"
#include "replay/replaycontent.h"
#include "replay/shotevent.h"

#include <QSet>

namespace RecordedBattle {

namespace {

struct Recorder
{
    quint32 entity = 0;
    int team = 0;
};

// The vehicle's name is compared with the replay's player name and the first match wins; with no
// match, figures() returns a default Figures.
std::optional<Recorder> findRecorder(const ParsedReplay& replay)
{
    for (const ReplayVehicle& vehicle : replay.vehicles) {
        if (vehicle.name == replay.playerName)
            return Recorder{vehicle.entityId, vehicle.team};
    }
    return std::nullopt;
}

bool destroysTarget(const ShotEvent& event)
{
    return event.criticalHits.testFlag(CriticalHit::Destroyed);
}

} // namespace

Figures figures(const ParsedReplay& replay)
{
    const std::optional<Recorder> recorder = findRecorder(replay);
    if (!recorder)
        return {};
    Figures result;
    result.recorderFound = true;
    result.recorderEntity = recorder->entity;
    result.team = recorder->team;

    // A wreck can take further hits; it counts as one kill.
    QSet<quint32> destroyedTargets;
    // A replay without shot events gives zero damage and kills but still reports the recorder as
    // found.
    const QList<ShotEvent> events = replay.shotEvents.value_or(QList<ShotEvent>());
    for (const ShotEvent& event : events) {
        const quint32 attacker = event.attackerId;
        const quint32 target = event.targetId;
        const int damage = event.damage;
        // Damage to the recorder counts from any attacker, teammates and the recorder itself
        // included, and destroyed stays true once any event marks it.
        if (target == recorder->entity) {
            result.damageReceived += damage;
            result.destroyed = result.destroyed || destroysTarget(event);
        }
        // Only the recorder's hits on other vehicles count as dealt, and friendly fire is
        // excluded; hits of 150 and 200 on one enemy add 350.
        if (attacker != recorder->entity || target == recorder->entity || event.isFriendlyFire)
            continue;
        result.damageDealt += damage;
        if (destroysTarget(event))
            destroyedTargets.insert(target);
    }
    result.kills = int(destroyedTargets.size());
    return result;
}

std::optional<Metrics> metrics(const ParsedReplay& replay)
{
    if (!ReplayContent::isPartialBattle(replay))
        return std::nullopt;
    return Metrics{ReplayIdentity::recorderVehicle(replay), figures(replay)};
}

} // namespace RecordedBattle

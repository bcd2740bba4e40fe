#include "analysis/behavior/damagephases.h"

#include "analysis/metrics/replayidentity.h"
#include "replay/battleclock.h"

std::optional<DamagePhases> damagePhases(const ParsedReplay& replay)
{
    const ReplayVehicle* recorder = ReplayIdentity::recorderEntry(replay);
    if (!replay.shotEvents || !recorder)
        return std::nullopt;
    const quint32 entity = recorder->entityId;
    const BattleClock clock = battleClock(replay);
    double early = 0;
    double middle = 0;
    double late = 0;
    for (const ShotEvent& event : *replay.shotEvents) {
        if (event.attackerId != entity || event.targetId == entity || event.isFriendlyFire || event.damage <= 0)
            continue;
        const double at = clock.battleTime(event.timestamp);
        double& phase = at < DamagePhases::earlyGameEnd ? early : at < DamagePhases::lateGameStart ? middle : late;
        phase += event.damage;
    }
    const double total = early + middle + late;
    if (total <= 0)
        return std::nullopt;
    return DamagePhases{100 * early / total, 100 * middle / total, 100 * late / total};
}

std::optional<double> firstDamageTakenAt(const ParsedReplay& replay)
{
    const ReplayVehicle* recorder = ReplayIdentity::recorderEntry(replay);
    if (!replay.shotEvents || !recorder)
        return std::nullopt;
    std::optional<double> first;
    for (const ShotEvent& event : *replay.shotEvents) {
        if (event.targetId == recorder->entityId && event.damage > 0 && (!first || event.timestamp < *first))
            first = event.timestamp;
    }
    return first ? std::optional(double(battleClock(replay).battleTime(float(*first)))) : std::nullopt;
}

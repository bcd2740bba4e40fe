/*
 * Builds the recorder's BattleMetrics from the replay's personal results. The vehicle comes from
 * ReplayIdentity, and readFigures then copies each result figure into its field. The two are
 * independent, so the vehicle does not depend on the figures being present.
 */
#include "analysis/metrics/metricscalculator.h"

#include "analysis/metrics/replayidentity.h"

namespace {

void readFigures(BattleMetrics& metrics, const PersonalResults& results)
{
    metrics.damage = results.damageDealt;
    // Assistance is the sum of spotting (radio) and tracking damage, the same two parts the
    // per-enemy rows add.
    metrics.assisted = results.damageAssistedRadio + results.damageAssistedTrack;
    metrics.blocked = results.damageBlockedByArmor;
    metrics.potential = results.potentialDamageReceived;
    metrics.kills = results.kills;
    metrics.spotted = results.spotted;
    metrics.shots = results.shots;
    metrics.hits = results.directHits;
    metrics.piercings = results.piercings;
    metrics.capturePoints = results.capturePoints;
    metrics.droppedCapturePoints = results.droppedCapturePoints;
    metrics.xp = results.xp;
    metrics.originalXP = results.originalXP;
    metrics.freeXP = results.freeXP;
    // The costs stay optional here, so net() can tell an unknown cost from a zero one.
    metrics.economy = battleEconomy(results);
    metrics.team = results.team;
    metrics.health = results.health;
    metrics.deathReason = results.deathReason;
    metrics.markOfMastery = results.markOfMastery;
    metrics.marksOnGun = results.marksOnGun;
    metrics.firstBlood = results.isFirstBlood;
    metrics.achievements = results.achievements;
}

} // namespace

std::optional<BattleMetrics> calculateMetrics(const ParsedReplay& replay)
{
    // A missing results block or player id gives no metrics at all, unlike a missing recorder
    // entry, which only leaves the figures at their defaults.
    if (!replay.results || !replay.playerId)
        return std::nullopt;

    BattleMetrics metrics;
    metrics.vehicle = ReplayIdentity::recorderVehicle(replay);
    if (replay.results->recorder)
        readFigures(metrics, *replay.results->recorder);
    return metrics;
}

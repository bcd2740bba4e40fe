#include "analysis/summary/summarizebattle.h"

#include "analysis/battle/battleanalysis.h"
#include "analysis/behavior/performancegrade.h"
#include "analysis/metrics/replayidentity.h"

namespace {

constexpr int survivedDeathReason = -1;

int figure(double value)
{
    return qRound(value);
}

BattleResult resultOf(const BattleResults& results, int team)
{
    const int winnerTeam = results.winnerTeam;
    if (winnerTeam == 0)
        return BattleResult::Draw;
    return winnerTeam == team ? BattleResult::Win : BattleResult::Loss;
}

// A replay whose recorder cannot be found leaves the vehicle empty.
void fillVehicle(BattleSummary& summary, const std::optional<VehicleIdentity>& vehicle)
{
    if (!vehicle)
        return;
    summary.vehicleTag = vehicle->tag;
    summary.vehicleName = vehicle->name;
    summary.tier = vehicle->tier;
    summary.vehicleClass = vehicleClassTag(vehicle->vehicleClass);
}

// The results' own id first, as the ratings of every player take it: the vehicle list may have answered through the
// tag, with no id or with a reused one.
quint32 vehicleIdOf(const BattleResults& results, const BattleMetrics& metrics)
{
    if (results.recorder && results.recorder->typeCompDescr != 0)
        return results.recorder->typeCompDescr;
    return metrics.vehicle.typeCompDescr;
}

void fillResults(BattleSummary& summary, const BattleResults& results, const std::optional<BattleMetrics>& found,
                 const std::optional<BattleRating>& rating)
{
    fillVehicle(summary, found ? std::optional(found->vehicle) : std::nullopt);
    const BattleMetrics metrics = found.value_or(BattleMetrics());
    summary.typeCompDescr = found ? vehicleIdOf(results, metrics) : 0;
    summary.team = metrics.team;
    summary.damage = figure(metrics.damage);
    summary.kills = figure(metrics.kills);
    summary.arenaUniqueId = results.arenaUniqueId;
    summary.result = resultOf(results, summary.team);
    summary.assisted = figure(metrics.assisted);
    summary.blocked = figure(metrics.blocked);
    summary.spotted = figure(metrics.spotted);
    summary.capturePoints = figure(metrics.capturePoints);
    summary.droppedCapturePoints = figure(metrics.droppedCapturePoints);
    summary.shots = figure(metrics.shots);
    summary.hits = figure(metrics.hits);
    summary.penetrations = figure(metrics.piercings);
    summary.xp = figure(metrics.originalXP);
    summary.credits = figure(metrics.economy.credits);
    summary.survived = metrics.deathReason == survivedDeathReason;
    summary.wn8 = rating ? std::optional(rating->wn8) : std::nullopt;
    summary.grade = gradePerformance(metrics.vehicle.vehicleClass, metrics.vehicle.tier, summary.wn8);
}

void fillRecording(BattleSummary& summary, const std::optional<RecordedBattle::Metrics>& recorded)
{
    if (!recorded)
        return;
    fillVehicle(summary, recorded->vehicle);
    summary.team = recorded->figures.team;
    summary.damage = recorded->figures.damageDealt;
    summary.kills = recorded->figures.kills;
}

} // namespace

BattleSummary summarizeBattle(const ParsedReplay& replay, const BattleAnalysis& analysis)
{
    const BattleFacts& facts = analysis.facts;
    BattleSummary summary;
    summary.filePath = facts.filePath;
    summary.recordedAt = facts.recordedAt;
    summary.battleType = facts.battleType.value_or(0);
    summary.playerName = facts.playerName;
    summary.playerId = facts.playerId;
    summary.server = facts.server;
    summary.mapTag = facts.mapTag;
    summary.gameplay = facts.gameplay;
    // What a recording holds of a battle that went on after it stopped is not the battle's length.
    if (facts.clock.lengthSource != ClockSource::RecordingEnd)
        summary.lengthSeconds = facts.clock.lengthSeconds;

    if (replay.results) {
        fillResults(summary, *replay.results, analysis.metrics, analysis.rating);
        return summary;
    }
    fillRecording(summary, analysis.recorded);
    summary.result = BattleResult::Partial;
    summary.survived = !(analysis.recorded && analysis.recorded->figures.destroyed);
    return summary;
}

BattleSummary summarizeBattle(const ParsedReplay& replay)
{
    return summarizeBattle(replay, analyzeBattle(replay));
}

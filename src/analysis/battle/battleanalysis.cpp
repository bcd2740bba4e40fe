/*
 * Runs the stages of one battle's analysis in a fixed order and gathers their results in one
 * BattleAnalysis. The facts come straight from the replay, the tracks are worked out once and the
 * positional figures are read from them. A battle that RecordedBattle measures stops there; any
 * other goes on to player ratings, enemy results and metrics, and only with metrics to the rating,
 * behavior and recommendations.
 */
#include "analysis/battle/battleanalysis.h"

#include "analysis/behavior/behavioranalyzer.h"
#include "analysis/metrics/metricscalculator.h"
#include "analysis/metrics/replayidentity.h"
#include "analysis/recommender/recommendersystem.h"

namespace {

BattleFacts factsOf(const ParsedReplay& replay)
{
    BattleFacts facts;
    facts.filePath = replay.filePath;
    facts.playerName = replay.playerName;
    // Without a player id in the replay, 0 is stored.
    facts.playerId = replay.playerId.value_or(0);
    facts.server = replay.serverName;
    facts.mapTag = replay.mapTag;
    facts.gameplay = ReplayIdentity::gameplay(replay);
    facts.battleType = ReplayIdentity::battleType(replay);
    facts.recordedAt = ReplayIdentity::recordedAt(replay);
    facts.foughtAt = ReplayIdentity::foughtAt(replay);
    facts.clock = battleClock(replay);
    return facts;
}

} // namespace

BattleAnalysis analyzeBattle(const ParsedReplay& replay, const AnalysisContext& context)
{
    BattleAnalysis analysis;
    analysis.facts = factsOf(replay);
    analysis.tracks = battleTracks(replay);
    analysis.positions = positionalFigures(analysis.tracks);
    analysis.recorded = RecordedBattle::metrics(replay);
    // Once recorded is set, players, enemies, metrics and everything after them stay empty.
    if (analysis.recorded)
        return analysis;
    analysis.players = playerRatings(replay);
    analysis.enemies = enemyResults(replay);
    analysis.metrics = calculateMetrics(replay);
    if (!analysis.metrics)
        return analysis;
    analysis.rating = rateRecorder(*analysis.metrics);
    // Reuses the players and positions worked out above, so assessBehavior does not work them out
    // a second time.
    const BehaviorEvidence evidence{analysis.players, analysis.positions, context.history, analysis.rating};
    analysis.behavior = assessBehavior(replay, *analysis.metrics, evidence);
    analysis.recommendations = recommend(*analysis.metrics, *analysis.behavior);
    return analysis;
}

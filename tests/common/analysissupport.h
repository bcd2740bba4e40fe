#pragma once

#include "analysis/battle/battleanalysis.h"

// The analysis of a replay with the stages' results a test sets: the recorder's rating follows the metrics given.
inline BattleAnalysis analysisWith(const ParsedReplay& replay, const std::optional<BattleMetrics>& metrics,
                                   const std::optional<BehaviorAssessment>& behavior = std::nullopt,
                                   const QList<Recommendation>& recommendations = {})
{
    BattleAnalysis analysis = analyzeBattle(replay);
    analysis.recorded.reset();
    analysis.metrics = metrics;
    analysis.rating = metrics ? rateRecorder(*metrics) : std::nullopt;
    analysis.behavior = behavior;
    analysis.recommendations = recommendations;
    return analysis;
}

// The analysis of a battle without results whose recording shows `recorded`.
inline BattleAnalysis recordedAnalysis(const ParsedReplay& replay, const RecordedBattle::Metrics& recorded)
{
    BattleAnalysis analysis = analyzeBattle(replay);
    analysis.recorded = recorded;
    return analysis;
}

#pragma once

#include "analysis/behavior/behaviorassessment.h"
#include "analysis/metrics/battlemetrics.h"
#include "analysis/positions/positionalfigures.h"
#include "analysis/rating/battlerating.h"
#include "analysis/summary/damagehistory.h"
#include "replay/parsedreplay.h"

#include <QList>

#include <optional>

// What the judgement of the recorder's behavior reads beside his metrics, worked out once for the whole analysis.
struct BehaviorEvidence
{
    QList<PlayerRating> players;                // every player of the results, rated
    std::optional<PositionalFigures> positions; // where he went, when the replay has positions
    std::optional<DamageHistory> history;       // his stored battles in the vehicle, this one left out
    std::optional<BattleRating> rating;         // his, against his vehicle's average player (rateRecorder)
};

// The evidence a replay and the recorder's metrics give by themselves, without the player's history.
BehaviorEvidence behaviorEvidence(const ParsedReplay& replay, const BattleMetrics& metrics);

// How the recording player fought one battle with results: scores of play style, roles, combat, team play and battle
// phases, the performance grade, weaknesses and his part in his team's battle. From the replay the map and the damage
// events are read.
BehaviorAssessment assessBehavior(const ParsedReplay& replay, const BattleMetrics& metrics,
                                  const BehaviorEvidence& evidence);
// The same with the evidence of the replay alone.
BehaviorAssessment assessBehavior(const ParsedReplay& replay, const BattleMetrics& metrics);

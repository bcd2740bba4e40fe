#pragma once

#include "analysis/behavior/behaviorrecords.h"
#include "analysis/metrics/battlemetrics.h"

// The behavior scores of one battle, each a pure function of its figures.
// No rounding happens here and inputs are not range-checked: negative figures
// flow through, and capped terms limit only from above.
namespace BehaviorScores {

double aggressiveness(const BattleMetrics& figures);
double defensiveness(const BattleMetrics& figures);
double supportiveness(const BattleMetrics& figures);
double positioning(const BattleMetrics& figures);
double mapControl(const BattleMetrics& figures);
double initiative(const BattleMetrics& figures);
double riskTaking(const BattleMetrics& figures);
double decisionMaking(const BattleMetrics& figures);
double situationalAwareness(const BattleMetrics& figures);

double damageDealer(const BattleMetrics& figures);
double scout(const BattleMetrics& figures);
double support(const BattleMetrics& figures);
double tank(const BattleMetrics& figures);
double sniper(const BattleMetrics& figures);
double brawler(const BattleMetrics& figures);

double hitRate(const BattleMetrics& figures);
double penetrationRate(const BattleMetrics& figures);
double damagePerShot(const BattleMetrics& figures);
double killEfficiency(const BattleMetrics& figures);
double assistEfficiency(const BattleMetrics& figures);
double targetSelection(const BattleMetrics& figures);
double timing(const BattleMetrics& figures);
double fireRate(const BattleMetrics& figures);

double roleFlexibility(const BattleMetrics& figures);
double supportReadiness(const BattleMetrics& figures);
double teamInitiative(const BattleMetrics& figures);
double resourceSharing(const BattleMetrics& figures);
double tacticalAwareness(const BattleMetrics& figures);

double clutchFactor(const BattleMetrics& figures);

BehaviorProfile behaviorProfile(const BattleMetrics& figures);
RoleEffectiveness roleEffectiveness(const BattleMetrics& figures);
CombatEfficiency combatEfficiency(const BattleMetrics& figures);
TeamInteraction teamInteraction(const BattleMetrics& figures);
TimeBasedAnalysis timeBasedAnalysis(const BattleMetrics& figures);

} // namespace BehaviorScores

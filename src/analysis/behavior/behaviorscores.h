#pragma once

#include "analysis/behavior/battlefigures.h"
#include "analysis/behavior/behaviorrecords.h"

// The behaviour scores of one battle, each a pure function of its figures.
// No rounding happens here and inputs are not range-checked: negative figures
// flow through, and capped terms limit only from above.
namespace BehaviorScores {

double aggressiveness(const BattleFigures& figures);
double defensiveness(const BattleFigures& figures);
double supportiveness(const BattleFigures& figures);
double positioning(const BattleFigures& figures);
double mapControl(const BattleFigures& figures);
double initiative(const BattleFigures& figures);
double riskTaking(const BattleFigures& figures);
double decisionMaking(const BattleFigures& figures);
double situationalAwareness(const BattleFigures& figures);

double damageDealer(const BattleFigures& figures);
double scout(const BattleFigures& figures);
double support(const BattleFigures& figures);
double tank(const BattleFigures& figures);
double sniper(const BattleFigures& figures);
double brawler(const BattleFigures& figures);

double hitRate(const BattleFigures& figures);
double penetrationRate(const BattleFigures& figures);
double damagePerShot(const BattleFigures& figures);
double killEfficiency(const BattleFigures& figures);
double assistEfficiency(const BattleFigures& figures);
double targetSelection(const BattleFigures& figures);
double timing(const BattleFigures& figures);
double fireRate(const BattleFigures& figures);

double roleFlexibility(const BattleFigures& figures);
double supportReadiness(const BattleFigures& figures);
double teamInitiative(const BattleFigures& figures);
double resourceSharing(const BattleFigures& figures);
double tacticalAwareness(const BattleFigures& figures);

double clutchFactor(const BattleFigures& figures);

BehaviorProfile behaviorProfile(const BattleFigures& figures);
RoleEffectiveness roleEffectiveness(const BattleFigures& figures);
CombatEfficiency combatEfficiency(const BattleFigures& figures);
TeamInteraction teamInteraction(const BattleFigures& figures);
TimeBasedAnalysis timeBasedAnalysis(const BattleFigures& figures);

} // namespace BehaviorScores

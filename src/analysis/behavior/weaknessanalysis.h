#pragma once

#include "analysis/behavior/behaviorrecords.h"

// Weak points of one battle, with advice and an overall rating:
// behavior-profile scores below 30 are primary weaknesses, combat scores
// below 50 secondary ones; only weaknesses of aggression, defence and
// support bring advice.
WeaknessAnalysis assessWeaknesses(const BehaviorProfile& profile, const RoleEffectiveness& roles,
                                  const CombatEfficiency& combat);

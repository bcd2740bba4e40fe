#pragma once

#include "analysis/behavior/behaviorrecords.h"

// Weak points of one battle and an overall rating: behavior-profile scores
// below 30 are primary weaknesses, combat scores below 50 secondary ones.
WeaknessAnalysis assessWeaknesses(const BehaviorProfile& profile, const RoleEffectiveness& roles,
                                  const CombatEfficiency& combat);

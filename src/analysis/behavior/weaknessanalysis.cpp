#include "analysis/behavior/weaknessanalysis.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr double primaryLimit = 30;
constexpr double secondaryLimit = 50;

template <typename Record> struct WeaknessRule
{
    double Record::*score;
    Weakness weakness;
};

constexpr WeaknessRule<BehaviorProfile> primaryRules[] = {
    {&BehaviorProfile::aggressiveness, Weakness::LowAggressiveness},
    {&BehaviorProfile::defensiveness, Weakness::WeakDefence},
    {&BehaviorProfile::supportiveness, Weakness::PoorTeamSupport},
    {&BehaviorProfile::positioning, Weakness::WrongPositioning},
    {&BehaviorProfile::initiative, Weakness::NoInitiative},
};

constexpr WeaknessRule<CombatEfficiency> secondaryRules[] = {
    {&CombatEfficiency::accuracy, Weakness::LowAccuracy},
    {&CombatEfficiency::penetrationRate, Weakness::PoorPenetration},
    {&CombatEfficiency::survivalRate, Weakness::LowSurvival},
};

template <typename Record, std::size_t N>
QList<Weakness> weaknessesBelow(const Record& record, const WeaknessRule<Record> (&rules)[N], double limit)
{
    QList<Weakness> found;
    for (const WeaknessRule<Record>& rule : rules) {
        if (record.*rule.score < limit)
            found.append(rule.weakness);
    }
    return found;
}

// A fifth of the weight belongs to team play, which the battle results do not measure: it adds nothing.
double overallRating(const BehaviorProfile& profile, const RoleEffectiveness& roles, const CombatEfficiency& combat)
{
    const double rating = 0.3 * (profile.aggressiveness + profile.defensiveness + profile.supportiveness) / 3 +
                          0.3 * (roles.damageDealer + roles.scout + roles.support) / 3 +
                          0.2 * (combat.accuracy + combat.penetrationRate + combat.survivalRate) / 3;
    return std::min(100.0, rating);
}

} // namespace

WeaknessAnalysis assessWeaknesses(const BehaviorProfile& profile, const RoleEffectiveness& roles,
                                  const CombatEfficiency& combat)
{
    WeaknessAnalysis analysis;
    analysis.primaryWeaknesses = weaknessesBelow(profile, primaryRules, primaryLimit);
    analysis.secondaryWeaknesses = weaknessesBelow(combat, secondaryRules, secondaryLimit);
    analysis.overallRating = overallRating(profile, roles, combat);
    return analysis;
}

#include "analysis/behavior/weaknessanalysis.h"

#include <algorithm>

namespace {

constexpr double primaryLimit = 30;
constexpr double secondaryLimit = 50;

template <typename Record> struct WeaknessRule
{
    double Record::*score;
    QStringView text;
};

constexpr WeaknessRule<BehaviorProfile> primaryRules[] = {
    {&BehaviorProfile::aggressiveness, u"Низька агресивність"},
    {&BehaviorProfile::defensiveness, u"Слабка оборона"},
    {&BehaviorProfile::supportiveness, u"Погана підтримка команди"},
    {&BehaviorProfile::positioning, u"Неправильне позиціонування"},
    {&BehaviorProfile::initiative, u"Відсутність ініціативи"},
};

constexpr WeaknessRule<CombatEfficiency> secondaryRules[] = {
    {&CombatEfficiency::accuracy, u"Низька точність стрільби"},
    {&CombatEfficiency::penetrationRate, u"Погана ефективність пробиття"},
    {&CombatEfficiency::survivalRate, u"Низька виживаність"},
};

// Tried in order; the first fragment that a weakness contains picks its advice.
struct Advice
{
    QStringView fragment;
    QStringView text;
};

constexpr Advice adviceRules[] = {
    {u"агресивність", u"Практикуйте більш активну гру в наступних боях"},
    {u"оборона", u"Вивчайте тактики використання покриття"},
    {u"підтримка", u"Фокусуйтеся на допомозі команді"},
};

template <typename Record, std::size_t N>
QStringList weaknessesBelow(const Record& record, const WeaknessRule<Record> (&rules)[N], double limit)
{
    QStringList found;
    for (const WeaknessRule<Record>& rule : rules) {
        if (record.*rule.score < limit)
            found.append(rule.text.toString());
    }
    return found;
}

QStringList adviceFor(const QStringList& weaknesses)
{
    QStringList advice;
    for (const QString& weakness : weaknesses) {
        const auto match = std::find_if(std::begin(adviceRules), std::end(adviceRules),
                                        [&weakness](const Advice& rule) { return weakness.contains(rule.fragment); });
        if (match != std::end(adviceRules))
            advice.append(match->text.toString());
    }
    return advice;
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
    analysis.improvementAreas = adviceFor(analysis.primaryWeaknesses);
    analysis.overallRating = overallRating(profile, roles, combat);
    return analysis;
}

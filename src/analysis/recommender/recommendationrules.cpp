#include "analysis/recommender/recommendationrules.h"

#include <algorithm>
#include <array>

namespace {

bool gradeIsOneOf(const RecommendationInputs& in, PerformanceGrade first, PerformanceGrade second)
{
    return in.grade == first || in.grade == second;
}

bool isClass(const RecommendationInputs& in, VehicleClass vehicleClass)
{
    return in.vehicleClass == vehicleClass;
}

bool goodGrade(const RecommendationInputs& in)
{
    return gradeIsOneOf(in, PerformanceGrade::Good, PerformanceGrade::Decent);
}

// Shares of the alive time (percent) and the battle's clock (seconds from the countdown's end) the positional rules
// weigh: a heavy tank that stays in his own third longer, a light tank that spends less in the middle and enemy thirds
// together, damage taken before the battle's first minute is over.
constexpr double heavyOwnThirdAbove = 60;
constexpr double lightForwardBelow = 10;
constexpr double earlyBattleLength = 60;

bool spentInThirds(const RecommendationInputs& in, VehicleClass vehicleClass, bool (*holds)(const MapThirds& thirds))
{
    return isClass(in, vehicleClass) && in.thirds && holds(*in.thirds);
}

bool topGrade(const RecommendationInputs& in)
{
    return gradeIsOneOf(in, PerformanceGrade::Reference, PerformanceGrade::VeryGood);
}

using enum JudgedFigure;
using enum Verdict;

using Verdicts = std::array<std::optional<NamedVerdict>, 2>;

constexpr Verdicts when(NamedVerdict only)
{
    return {only, std::nullopt};
}

constexpr Verdicts when(NamedVerdict first, NamedVerdict second)
{
    return {first, second};
}

constexpr VehicleClass anyClass = VehicleClass::Unknown;

constexpr FigureRemark figureRemarkTable[] = {
    {Recommendation::HitsWithoutPenetration, anyClass, when({Accuracy, Strong}, {Penetration, Weak})},
    {Recommendation::LowAccuracy, anyClass, when({Accuracy, Weak})},
    {Recommendation::CleanPenetrations, anyClass, when({Penetration, Strong})},
    {Recommendation::HeavyArmourUnused, VehicleClass::Heavy, when({Armour, Weak})},
    {Recommendation::EarlyDeath, anyClass, when({Survival, Weak}, {Damage, Weak})},
    {Recommendation::ArmourMastery, anyClass, when({Armour, Strong})},
    {Recommendation::LightScoutingWeak, VehicleClass::Light, when({TeamSupport, Weak})},
    {Recommendation::MediumSupportWeak, VehicleClass::Medium, when({TeamSupport, Weak})},
    {Recommendation::TeamPlayPraise, anyClass, when({TeamSupport, Strong})},
    {Recommendation::DamageWithoutKills, anyClass, when({Damage, Strong}, {Kills, Weak})},
    {Recommendation::FinishingMaster, anyClass, when({Kills, Strong}, {Damage, Usual})},
    {Recommendation::DamageAboveVehicleAverage, anyClass, when({Damage, Strong})},
    {Recommendation::DamageBelowVehicleAverage, anyClass, when({Damage, Weak})},
};

constexpr std::array rules = {
    RecommendationRule{
        Recommendation::HeavyStayedBehind,
        [](const RecommendationInputs& in) {
            return spentInThirds(in, VehicleClass::Heavy,
                                 [](const MapThirds& thirds) { return thirds.own > heavyOwnThirdAbove; });
        },
    },
    RecommendationRule{
        Recommendation::LightNeverAdvanced,
        [](const RecommendationInputs& in) {
            return spentInThirds(in, VehicleClass::Light, [](const MapThirds& thirds) {
                return thirds.middle + thirds.enemy < lightForwardBelow;
            });
        },
    },
    RecommendationRule{
        Recommendation::DamageTakenEarly,
        [](const RecommendationInputs& in) {
            return in.firstDamageTakenAt && *in.firstDamageTakenAt < earlyBattleLength;
        },
    },
};

} // namespace

std::span<const FigureRemark> figureRemarks()
{
    return figureRemarkTable;
}

std::span<const RecommendationRule> positionalRules()
{
    return rules;
}

bool remarkHolds(const FigureRemark& rule, const RecommendationInputs& inputs)
{
    if (rule.onlyFor != anyClass && rule.onlyFor != inputs.vehicleClass)
        return false;
    return std::all_of(rule.verdicts.cbegin(), rule.verdicts.cend(), [&inputs](const auto& named) {
        return !named || FigureJudgements::verdictIn(inputs.verdicts, named->figure) == named->verdict;
    });
}

Recommendation generalRemark(std::optional<PerformanceGrade> grade)
{
    RecommendationInputs gradeOnly;
    gradeOnly.grade = grade;
    if (topGrade(gradeOnly))
        return Recommendation::ExcellentBattle;
    if (goodGrade(gradeOnly))
        return Recommendation::WorthyResult;
    return Recommendation::StandardBattle;
}

#include "analysis/recommender/recommendationrules.h"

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

bool averageGrade(const RecommendationInputs& in)
{
    return gradeIsOneOf(in, PerformanceGrade::Average, PerformanceGrade::BelowAverage);
}

bool goodGrade(const RecommendationInputs& in)
{
    return gradeIsOneOf(in, PerformanceGrade::Good, PerformanceGrade::Decent);
}

// A battle whose damage is at least this many times the vehicle's expected damage, or below the lower share of it.
constexpr double farAboveExpected = 1.5;
constexpr double farBelowExpected = 0.5;

bool damageAgainstExpected(const RecommendationInputs& in, bool (*compare)(double damage, double expected))
{
    return in.expectedDamage && *in.expectedDamage > 0 && compare(in.damage, *in.expectedDamage);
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

constexpr std::array rules = {
    RecommendationRule{
        Recommendation::HitsWithoutPenetration,
        [](const RecommendationInputs& in) { return in.accuracy > 80 && in.penetration < 75; },
    },
    RecommendationRule{
        Recommendation::LowAccuracy,
        [](const RecommendationInputs& in) { return in.accuracy < 75 && in.damage > 1000; },
    },
    RecommendationRule{
        Recommendation::CleanPenetrations,
        [](const RecommendationInputs& in) { return in.penetration > 90 && in.damage > 2000; },
    },
    RecommendationRule{
        Recommendation::HeavyArmourUnused,
        [](const RecommendationInputs& in) {
            return isClass(in, VehicleClass::Heavy) && in.blocked < in.damage && in.blocked < 1000 && averageGrade(in);
        },
    },
    RecommendationRule{
        Recommendation::EarlyDeath,
        [](const RecommendationInputs& in) {
            return in.grade == PerformanceGrade::Terrible && in.damage < 500 && in.spotted > 0;
        },
    },
    RecommendationRule{
        Recommendation::ArmourMastery,
        [](const RecommendationInputs& in) { return in.blocked > 1.5 * in.damage && in.blocked > 3000; },
    },
    RecommendationRule{
        Recommendation::LightScoutingWeak,
        [](const RecommendationInputs& in) {
            return isClass(in, VehicleClass::Light) && in.assisted < 1000 &&
                   gradeIsOneOf(in, PerformanceGrade::Poor, PerformanceGrade::Terrible);
        },
    },
    RecommendationRule{
        Recommendation::MediumSupportWeak,
        [](const RecommendationInputs& in) {
            return isClass(in, VehicleClass::Medium) && in.assisted < 500 && averageGrade(in);
        },
    },
    RecommendationRule{
        Recommendation::TeamPlayPraise,
        [](const RecommendationInputs& in) { return in.assisted > in.damage && in.assisted > 3000; },
    },
    RecommendationRule{
        Recommendation::DamageWithoutKills,
        [](const RecommendationInputs& in) { return topGrade(in) && in.kills <= 1; },
    },
    RecommendationRule{
        Recommendation::FinishingMaster,
        [](const RecommendationInputs& in) { return in.kills >= 3 && in.damage < 2000 && goodGrade(in); },
    },
    RecommendationRule{
        Recommendation::DamageAboveVehicleAverage,
        [](const RecommendationInputs& in) {
            return damageAgainstExpected(
                in, [](double damage, double expected) { return damage >= farAboveExpected * expected; });
        },
    },
    RecommendationRule{
        Recommendation::DamageBelowVehicleAverage,
        [](const RecommendationInputs& in) {
            return damageAgainstExpected(
                in, [](double damage, double expected) { return damage < farBelowExpected * expected; });
        },
    },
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

std::span<const RecommendationRule> recommendationRules()
{
    return rules;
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

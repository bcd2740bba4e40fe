#pragma once

#include "analysis/behavior/performancegrade.h"
#include "analysis/positions/positionalfigures.h"
#include "analysis/recommender/recommendation.h"

#include <QString>

#include <optional>

#include <span>

// What the coaching rules look at in one battle.
struct RecommendationInputs
{
    std::optional<PerformanceGrade> grade;
    double accuracy = 0;    // percent
    double penetration = 0; // percent
    double damage = 0;
    std::optional<double> expectedDamage; // what an average player deals in the vehicle
    double blocked = 0;
    double assisted = 0;
    int spotted = 0;
    int kills = 0;
    VehicleClass vehicleClass = VehicleClass::Unknown;
    std::optional<MapThirds> thirds;          // where he spent his alive time, when the replay has positions
    std::optional<double> firstDamageTakenAt; // seconds of the battle's clock
};

using RuleCondition = bool (*)(const RecommendationInputs&);

// One coaching remark and the condition under which it is given.
struct RecommendationRule
{
    Recommendation remark;
    RuleCondition holds;
};

// Shooting, armour and survival, team play, kills, positions - in the order they are tried.
std::span<const RecommendationRule> recommendationRules();

// The single remark for a battle that no rule has anything to say about.
Recommendation generalRemark(std::optional<PerformanceGrade> grade);

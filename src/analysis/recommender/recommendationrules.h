#pragma once

#include "analysis/behavior/figurejudgements.h"
#include "analysis/behavior/performancegrade.h"
#include "analysis/positions/positionalfigures.h"
#include "analysis/recommender/recommendation.h"

#include <QList>

#include <array>
#include <optional>
#include <span>

// What the coaching rules look at in one battle.
struct RecommendationInputs
{
    std::optional<PerformanceGrade> grade;
    QList<FigureVerdict> verdicts; // the battle's figures as FigureJudgements judges them
    VehicleClass vehicleClass = VehicleClass::Unknown;
    std::optional<MapThirds> thirds;          // where he spent his alive time, when the replay has positions
    std::optional<double> firstDamageTakenAt; // seconds of the battle's clock
};

// A figure's verdict that a remark speaks of.
struct NamedVerdict
{
    JudgedFigure figure = JudgedFigure::Damage;
    Verdict verdict = Verdict::Usual;
};

// A remark about figures: given exactly when each verdict it names holds, for the one class it speaks to or for any
// (Unknown). Its words say no more than its verdicts, so that a remark never praises what a weakness condemns.
struct FigureRemark
{
    Recommendation remark;
    VehicleClass onlyFor;
    std::array<std::optional<NamedVerdict>, 2> verdicts;
};

// Shooting, armour and survival, team play, kills, damage - in the order they are tried.
std::span<const FigureRemark> figureRemarks();

using RuleCondition = bool (*)(const RecommendationInputs&);

// A remark about where the player went and when he was first hit, and the condition under which it is given.
struct RecommendationRule
{
    Recommendation remark;
    RuleCondition holds;
};

std::span<const RecommendationRule> positionalRules();

bool remarkHolds(const FigureRemark& rule, const RecommendationInputs& inputs);

// The single remark for a battle that no rule has anything to say about.
Recommendation generalRemark(std::optional<PerformanceGrade> grade);

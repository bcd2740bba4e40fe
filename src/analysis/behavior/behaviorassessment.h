#pragma once

#include "analysis/behavior/behaviorrecords.h"
#include "analysis/behavior/damagephases.h"
#include "analysis/behavior/historicalcomparison.h"
#include "analysis/behavior/performancegrade.h"
#include "analysis/behavior/winprediction.h"
#include "analysis/positions/positionalfigures.h"

#include <QString>

#include <optional>

// How the recording player fought one battle with results: the grade, the scores, his weak points, where he went and
// how likely such a battle is won.
struct BehaviorAssessment
{
    PerformanceGrade grade = PerformanceGrade::DataError;
    PlayStyle style;
    BehaviorProfile profile;
    RoleEffectiveness roles;
    CombatEfficiency combat;
    TeamInteraction team;
    TimeBasedAnalysis phases;
    std::optional<DamagePhases> damagePhases;
    std::optional<double> firstDamageTakenAt;   // seconds of the battle's clock
    std::optional<PositionalFigures> positions; // where he went, when the replay has positions
    WeaknessAnalysis weaknesses;
    PredictionModel model;
    double winProbability = 0; // 0..1
    WinPrediction::RiskLevel risk = WinPrediction::RiskLevel::Medium;
    std::optional<BattleRating> rating;          // against the vehicle's average player
    std::optional<double> expectedDamage;        // the vehicle's, where the expected values know it
    std::optional<HistoricalComparison> history; // the damage against the player's own or the vehicle's average
    QString mapName;                             // as the report names it: Ukrainian where the map list can
    QString mapType;                             // "urban", "open", "hills" or "mixed", from words of the English name
};

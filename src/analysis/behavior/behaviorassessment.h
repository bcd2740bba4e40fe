#pragma once

#include "analysis/behavior/behaviorrecords.h"
#include "analysis/behavior/damagephases.h"
#include "analysis/behavior/historicalcomparison.h"
#include "analysis/behavior/performancegrade.h"
#include "analysis/positions/positionalfigures.h"
#include "analysis/rating/teamcontribution.h"

#include <QString>

#include <optional>

// How the recording player fought one battle with results: the grade, the scores, his figures judged weak or strong,
// where he went and his part in his team's battle.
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
    QList<FigureVerdict> verdicts;              // every judgement that names a figure reads it here
    WeaknessAnalysis weaknesses;
    std::optional<TeamContribution> teamContribution;
    std::optional<BattleRating> rating;          // against the vehicle's average player
    std::optional<double> expectedDamage;        // the vehicle's, where the expected values know it
    std::optional<HistoricalComparison> history; // the damage against the player's own or the vehicle's average
    QString mapType;                             // "urban", "open", "hills" or "mixed", from words of the English name
};

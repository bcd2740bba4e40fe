#pragma once

#include <QString>

// The keys of the behaviour report map that BehaviorAnalyzer::analyzeBehavior returns: its sixteen sections and the
// entries of them that the report and the recommender read. Every leaf is already text.
namespace BehaviorKeys {

// The sections.
inline const QString performanceGrade = QStringLiteral("performanceGrade");
inline const QString detailedBehavior = QStringLiteral("detailedBehavior");
inline const QString advancedTacticalPatterns = QStringLiteral("advancedTacticalPatterns");
inline const QString roleEffectiveness = QStringLiteral("roleEffectiveness");
inline const QString timeBasedAnalysis = QStringLiteral("timeBasedAnalysis");
inline const QString combatEfficiency = QStringLiteral("combatEfficiency");
inline const QString teamInteraction = QStringLiteral("teamInteraction");
inline const QString weaknessAnalysis = QStringLiteral("weaknessAnalysis");
inline const QString advancedCombatEfficiency = QStringLiteral("advancedCombatEfficiency");
inline const QString teamSynergy = QStringLiteral("teamSynergy");
inline const QString mapAnalysis = QStringLiteral("mapAnalysis");
inline const QString positioning = QStringLiteral("positioning");
inline const QString machineLearning = QStringLiteral("machineLearning");
inline const QString historicalComparison = QStringLiteral("historicalComparison");
inline const QString performancePrediction = QStringLiteral("performancePrediction");
inline const QString detailedReport = QStringLiteral("detailedReport");

// Entries of "weaknessAnalysis".
inline const QString overallRating = QStringLiteral("overallRating");
inline const QString primaryWeaknesses = QStringLiteral("primaryWeaknesses");
inline const QString secondaryWeaknesses = QStringLiteral("secondaryWeaknesses");
inline const QString improvementAreas = QStringLiteral("improvementAreas");

// Entries of "mapAnalysis".
inline const QString mapName = QStringLiteral("mapName");
inline const QString mapType = QStringLiteral("mapType");

// Entries of "performancePrediction".
inline const QString winProbability = QStringLiteral("winProbability");
inline const QString expectedDamage = QStringLiteral("expectedDamage");
inline const QString riskLevel = QStringLiteral("riskLevel");
inline const QString recommendedStrategy = QStringLiteral("recommendedStrategy");

} // namespace BehaviorKeys

/*
 * Declares one builder per section of the behaviour report, each taking the analysis record it
 * describes and returning that section as a map. Two sections each read CombatEfficiency, and two
 * read TeamInteraction. mapAnalysis works from the map's name and type alone, and positioning
 * takes no input.
 */
#pragma once

#include "analysis/behavior/behaviorrecords.h"

#include <QString>
#include <QVariantMap>

// The nested sections of the behaviour report map, every leaf as text.
namespace ReportSections {

QVariantMap tacticalPatterns(const BehaviorProfile& profile);
QVariantMap roleEffectiveness(const RoleEffectiveness& roles);
QVariantMap timeBasedAnalysis(const TimeBasedAnalysis& phases);
QVariantMap combatEfficiency(const CombatEfficiency& combat);
QVariantMap advancedCombatEfficiency(const CombatEfficiency& combat);
QVariantMap teamInteraction(const TeamInteraction& team);
QVariantMap teamSynergy(const TeamInteraction& team);
QVariantMap weaknessAnalysis(const WeaknessAnalysis& weaknesses);
QVariantMap mapAnalysis(const QString& mapName, const QString& mapType);
QVariantMap positioning();
QVariantMap machineLearning(const PredictionModel& model);
QVariantMap detailedReport(const QVariantMap& replay, const QVariantMap& metrics);

} // namespace ReportSections

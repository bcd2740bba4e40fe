#pragma once

#include "analysis/behavior/behaviorrecords.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Turns the battle metrics map of one replay into the behaviour report map:
// scores of play style, roles, combat, team play and battle phases, the
// performance grade, weaknesses and a win-probability estimate, every leaf as
// text. Stateless; every operation is a pure function of its arguments (only
// the report's time stamp depends on the clock).
class BehaviorAnalyzer final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BehaviorAnalyzer)

public:
    explicit BehaviorAnalyzer(QObject* parent = nullptr);

    // Sixteen sections, or an empty map for an empty metrics map. From the
    // replay only the map ("mapName", "mapDisplayName") and "playerName" are
    // read; the map is named in Ukrainian where the game's map list can.
    QVariantMap analyzeBehavior(const QVariantMap& replay, const QVariantMap& metrics) const;

    BehaviorProfile calculateBehaviorProfile(const QVariantMap& metrics) const;
    RoleEffectiveness calculateRoleEffectiveness(const QVariantMap& metrics) const;
    CombatEfficiency calculateCombatEfficiency(const QVariantMap& metrics) const;
    TeamInteraction calculateTeamInteraction(const QVariantMap& metrics) const;
    TimeBasedAnalysis calculateTimeBasedAnalysis(const QVariantMap& metrics) const;

    double calculateAggressiveness(const QVariantMap& metrics) const;
    double calculateDefensiveness(const QVariantMap& metrics) const;
    double calculateSupportiveness(const QVariantMap& metrics) const;
    double calculatePositioning(const QVariantMap& metrics) const;

    // A tier 0 or "unknown" (exact case) vehicle gives the data-error grade,
    // which contains "помилка даних".
    QString determinePerformanceGrade(double damage, double assisted, const QString& vehicleType, int tier) const;
    QString describeBehavior(const BehaviorProfile& profile) const;
    QString classifyMapType(const QString& mapName) const;

    WeaknessAnalysis analyzeWeaknesses(const QVariantMap& replay, const QVariantMap& metrics) const;
    PredictionModel buildPredictionModel(const QVariantMap& replay, const QVariantMap& metrics) const;
    // {"winProbability", "expectedDamage", "riskLevel", "recommendedStrategy"}
    QVariantMap predictPerformance(const QVariantMap& replay, const QVariantMap& metrics) const;
    // No history is kept, so the comparison is against an average of 0.
    QVariantMap compareWithHistory(const QVariantMap& replay, const QVariantMap& metrics) const;

    QList<double> buildFeatureVector(const QVariantMap& metrics) const;
    // Win probability in 0..1; 0.5 for a vector of fewer than ten features.
    double predict(const QList<double>& features) const;
    // The three heaviest names, heaviest first.
    QStringList selectImportantFeatures(const QMap<QString, double>& importance) const;
};

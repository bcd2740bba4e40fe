#pragma once

#include "analysis/metrics/battlemetrics.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The fixed linear win-probability model.
namespace WinPrediction {

// Number of features the model weighs; shorter vectors are not scored.
constexpr qsizetype featureCount = 10;

// damage, assisted, kills, spotted, accuracy, penetration, the constant 300,
// aggressiveness, defensiveness, supportiveness - in that order.
QList<double> featureVector(const BattleMetrics& figures);

// Weighted sum of the features taken in index order, clamped to 0..1; 0.5 for
// a vector shorter than featureCount. An all-zero battle gives exactly 0.6
// (0.001 × 300 + 0.01 × 30 from the constant and defensiveness 30).
double predict(const QList<double>& features);

QMap<QString, double> featureImportance();

// The names of the `count` heaviest entries, heaviest first.
QStringList mostImportant(const QMap<QString, double>& importance, qsizetype count = 3);

// How much a battle risks losing; the report names a strategy for each.
enum class RiskLevel
{
    High,
    Medium,
    Low,
};

// A low chance of winning is a high risk: p < 0.3 High, p < 0.6 Medium, otherwise Low.
RiskLevel riskLevelFor(double probability);

} // namespace WinPrediction

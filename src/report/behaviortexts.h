#pragma once

#include "analysis/behavior/behaviorrecords.h"
#include "analysis/behavior/winprediction.h"
#include "analysis/recommender/recommendation.h"

#include <QString>

#include <optional>

// The words of the behavior assessment and the coaching remarks, as the report and varnholt-cli show them.
namespace BehaviorTexts {

// LowAggressiveness -> "Низька агресивність".
QString weaknessText(Weakness weakness);
// What to practise against a weak point of play style; only aggression, defence and support have advice.
std::optional<QString> adviceFor(Weakness weakness);
// The advice for each of these weaknesses that has one, in their order.
QStringList improvementAreas(const QList<Weakness>& weaknesses);
QStringList weaknessTexts(const QList<Weakness>& weaknesses);

// One to three lines, each ended by a line feed: the approach, then cover and armour, then support, where they hold.
QString playStyleText(const PlayStyle& style);

// High -> "Високий", with its strategy: "Обережна тактика, фокус на виживанні".
QString riskLevelText(WinPrediction::RiskLevel level);
QString strategyText(WinPrediction::RiskLevel level);

// A coaching remark: an HTML fragment with a bold lead, the data-error remark plain.
QString recommendationText(Recommendation recommendation);
QStringList recommendationTexts(const QList<Recommendation>& recommendations);

} // namespace BehaviorTexts

#pragma once

#include "analysis/behavior/behaviorrecords.h"
#include "analysis/recommender/recommendation.h"

#include <QString>

#include <optional>

// The words of the behavior assessment and the coaching remarks, as the report and varnholt-cli show them.
namespace BehaviorTexts {

// A figure judged weak, Accuracy -> "Низька точність стрільби", or strong, Accuracy -> "Висока точність стрільби".
QString weaknessText(JudgedFigure figure);
QString strengthText(JudgedFigure figure);
// What to practise against a weak figure of play; only damage, armour and team support have advice.
std::optional<QString> adviceFor(JudgedFigure figure);
// The advice for each of these weak figures that has one, in their order.
QStringList improvementAreas(const QList<JudgedFigure>& weaknesses);
QStringList weaknessTexts(const QList<JudgedFigure>& weaknesses);
QStringList strengthTexts(const QList<JudgedFigure>& strengths);

// One to three lines, each ended by a line feed: the approach, then cover and armour, then support, where they hold.
QString playStyleText(const PlayStyle& style);

// A coaching remark: an HTML fragment with a bold lead, the data-error remark plain.
QString recommendationText(Recommendation recommendation);
QStringList recommendationTexts(const QList<Recommendation>& recommendations);

} // namespace BehaviorTexts

/*
 * Implements the win model in three steps: featureVector builds the features in the order
 * featureWeights expects, predict weighs them into a probability, and riskLevelFor sorts that
 * probability into a band. The importance table is a separate fixed list, not derived from
 * featureWeights, and mostImportant ranks it or any other such map.
 */
#include "analysis/behavior/winprediction.h"

#include "analysis/behavior/behaviorscores.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The seventh feature is always this constant; with its weight of 0.001 it adds 0.3 to every
// prediction.
constexpr double baselineFeature = 300;

// Holds one weight per index of featureVector; damage weighs 0.0001, so 1,000 damage adds 0.1.
constexpr std::array<double, WinPrediction::featureCount> featureWeights = {
    0.0001, 0.0001, 0.1, 0.05, 0.01, 0.01, 0.001, 0.01, 0.01, 0.01,
};

struct Importance
{
    QStringView name;
    double weight;
};

// Its weights add up to exactly 1.0.
constexpr Importance importanceTable[] = {
    {u"damage", 0.3},   {u"assists", 0.2},     {u"kills", 0.15},    {u"spotted", 0.1},
    {u"accuracy", 0.1}, {u"penetration", 0.1}, {u"survival", 0.05},
};

struct RiskBand
{
    double below; // the band holds probabilities strictly below this
    WinPrediction::RiskLevel level;
};

// The bands are checked in order, so the first bound above the probability decides: 0.45 is not
// below 0.3 but is below 0.6, giving Medium.
constexpr RiskBand riskBands[] = {
    {0.3, WinPrediction::RiskLevel::High},
    {0.6, WinPrediction::RiskLevel::Medium},
};

} // namespace

namespace WinPrediction {

QList<double> featureVector(const BattleMetrics& figures)
{
    return {
        figures.damage,
        figures.assisted,
        figures.kills,
        figures.spotted,
        figures.accuracy(),
        figures.penetration(),
        baselineFeature,
        BehaviorScores::aggressiveness(figures),
        BehaviorScores::defensiveness(figures),
        BehaviorScores::supportiveness(figures),
    };
}

double predict(const QList<double>& features)
{
    if (features.size() < featureCount)
        return 0.5;
    double sum = 0;
    // Only the first featureCount entries are weighed; any entries after them are ignored.
    for (qsizetype i = 0; i < featureCount; ++i)
        sum += featureWeights[static_cast<std::size_t>(i)] * features[i];
    if (sum > 1)
        return 1;
    return sum > 0 ? sum : 0;
}

QMap<QString, double> featureImportance()
{
    QMap<QString, double> importance;
    for (const Importance& entry : importanceTable)
        importance.insert(entry.name.toString(), entry.weight);
    return importance;
}

QStringList mostImportant(const QMap<QString, double>& importance, qsizetype count)
{
    QList<std::pair<QString, double>> entries;
    for (auto it = importance.cbegin(); it != importance.cend(); ++it)
        entries.append({it.key(), it.value()});
    // The stable sort keeps QMap's alphabetical key order among equal weights, so for the default
    // table a count of 4 gives damage, assists, kills, accuracy.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& left, const auto& right) { return left.second > right.second; });

    QStringList names;
    // A count above the number of entries returns all of them, and a zero or negative count
    // returns none.
    for (qsizetype i = 0; i < std::min(count, entries.size()); ++i)
        names.append(entries[i].first);
    return names;
}

RiskLevel riskLevelFor(double probability)
{
    for (const RiskBand& band : riskBands) {
        if (probability < band.below)
            return band.level;
    }
    // A probability of 0.6 or above falls through to Low, and so does NaN, because it compares
    // below no bound.
    return RiskLevel::Low;
}

} // namespace WinPrediction

#include "profile/profileinsights.h"

#include "analysis/behavior/figurejudgements.h"
#include "gamedata/gamereferencedata.h"
#include "profile/profileformat.h"
#include "profile/profileinsighttexts.h"
#include "profile/profilemapnames.h"

#include "localformat/localformat.h"

#include <limits>

namespace ProfileInsights {

using Texts = ProfileInsightTexts;
using LocalFormat::wholeNumber;

namespace {

// The best and the weakest key of a count map by some per-key value. The best must
// beat 0 and the weakest must undercut the search's start value, both strictly, so of
// equal values the key first in key order is kept. A key is never both: the weakest is
// named only when it falls below the best, so one tier played is not the tier to improve.
struct Ranking
{
    bool hasBest = false;
    QString bestKey;
    double bestValue = 0.0;
    bool hasWorst = false;
    QString worstKey;
    double worstValue = 0.0;
};

struct RankingRule
{
    int bestMinimumCount;
    int worstMinimumCount;
    double worstStart;
};

constexpr int anyCount = std::numeric_limits<int>::min();
constexpr int reliableCount = FigureJudgements::reliableBattles;
constexpr double noDamageYet = 999999.0;
constexpr double noWinRateYet = 100.0;

constexpr RankingRule classDamageRule{anyCount, reliableCount, noDamageYet};
constexpr RankingRule tierDamageRule{reliableCount, reliableCount, noDamageYet};
constexpr RankingRule mapWinRateRule{reliableCount, reliableCount, noWinRateYet};
constexpr RankingRule mapDamageRule{reliableCount, reliableCount, noDamageYet};

template <typename ValueOf> Ranking rank(const QMap<QString, int>& counts, const RankingRule& rule, ValueOf valueOf)
{
    Ranking ranking;
    ranking.worstValue = rule.worstStart;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const int count = it.value();
        const double value = valueOf(it.key(), count);
        if (count >= rule.bestMinimumCount && value > ranking.bestValue) {
            ranking.hasBest = true;
            ranking.bestKey = it.key();
            ranking.bestValue = value;
        }
        if (count >= rule.worstMinimumCount && value < ranking.worstValue) {
            ranking.hasWorst = true;
            ranking.worstKey = it.key();
            ranking.worstValue = value;
        }
    }
    if (ranking.hasWorst && ranking.hasBest && !(ranking.worstValue < ranking.bestValue))
        ranking.hasWorst = false;
    return ranking;
}

// Per-battle damage under each key; 0 for a key without battles.
auto averageOf(const QMap<QString, double>& totals)
{
    return [&totals](const QString& key, int count) { return count < 1 ? 0.0 : totals.value(key) / count; };
}

Ranking rankClasses(const PlayerStats& stats)
{
    return rank(stats.battlesByClass, classDamageRule, averageOf(stats.damageByClass));
}

Ranking rankTiers(const PlayerStats& stats)
{
    return rank(stats.battlesByTier, tierDamageRule, averageOf(stats.damageByTier));
}

Ranking rankMapWinRates(const PlayerStats& stats)
{
    return rank(stats.battlesByMap, mapWinRateRule,
                [&stats](const QString& map, int count) { return stats.winsByMap.value(map) * 100.0 / count; });
}

Ranking rankMapDamage(const PlayerStats& stats)
{
    return rank(stats.battlesByMap, mapDamageRule, averageOf(stats.damageByMap));
}

Extremes extremesOf(const Ranking& ranking)
{
    Extremes extremes;
    if (ranking.hasBest)
        extremes.best = ranking.bestKey;
    if (ranking.hasWorst)
        extremes.weakest = ranking.worstKey;
    return extremes;
}

QString fill(QStringView pattern, const QString& first, const QString& second)
{
    return pattern.toString().arg(first, second);
}

// The "best" and "weakest" lines of a damage ranking, each when found.
void addDamageRanking(const Ranking& ranking, QStringView bestText, QStringView worstText, QStringList& items)
{
    if (ranking.hasBest)
        items << fill(bestText, ranking.bestKey, wholeNumber(ranking.bestValue));
    if (ranking.hasWorst)
        items << fill(worstText, ranking.worstKey, wholeNumber(ranking.worstValue));
}

QString winRateText(double rate)
{
    return LocalFormat::decimal(rate, 1);
}

// A map as the remarks name it: in the language installed, escaped.
QString escaped(const QString& mapName)
{
    return ProfileMapNames::shown(mapName).toHtmlEscaped();
}

void addWinRateInsight(const PlayerStats& stats, QStringList& items)
{
    if (stats.battles <= 0)
        return;
    const double winRate = stats.wins * 100.0 / stats.battles;
    if (winRate > Texts::winStrengthAbove)
        items << Texts::winStrength();
    else if (stats.battles > Texts::growthRemarkBattlesAbove && winRate < Texts::winGrowthBelow)
        items << Texts::winGrowth();
}

void addScoreInsight(const PlayerStats& stats, QStringList& items)
{
    if (!stats.hasWn8())
        return;
    const Wn8Band band = wn8Band(stats.wn8());
    if (band >= Texts::highScoreFrom)
        items << Texts::highScore();
    else if (band < Texts::scoreGrowthBelow && stats.battles > Texts::growthRemarkBattlesAbove)
        items << Texts::scoreGrowth();
}

void addTier11Insight(const PlayerStats& stats, QStringList& items)
{
    const QString tier11 = Texts::tier11Key.toString();
    const int count = stats.battlesByTier.value(tier11);
    if (count > 0)
        items << Texts::tier11Activity(count).arg(wholeNumber(stats.damageByTier.value(tier11) / count));
}

void addAverageRecommendations(const PlayerStats& stats, QStringList& items)
{
    for (const Texts::AverageRule& rule : Texts::averageRules) {
        if (stats.battles < 1 || rule.total(stats) / stats.battles < rule.threshold)
            items << Texts::tr(rule.text);
    }
}

void addMapRecommendations(const PlayerStats& stats, QStringList& items)
{
    const Ranking winRates = rankMapWinRates(stats);
    if (winRates.hasBest)
        items << fill(Texts::strongMap(), escaped(winRates.bestKey), winRateText(winRates.bestValue));
    if (winRates.hasWorst)
        items << fill(Texts::weakMap(), escaped(winRates.worstKey), winRateText(winRates.worstValue));
    const Ranking damage = rankMapDamage(stats);
    if (damage.hasBest)
        items << fill(Texts::strongDamageMap(), escaped(damage.bestKey), wholeNumber(damage.bestValue));
    if (damage.hasWorst)
        items << fill(Texts::weakDamageMap(), escaped(damage.worstKey), wholeNumber(damage.worstValue));
}

void addTrendRecommendation(const PlayerStats& stats, QStringList& items)
{
    if (stats.battles < Texts::trendBattlesFrom) {
        items << Texts::moreData();
        return;
    }
    if (stats.recentWins.size() < Texts::trendWindow)
        return;
    double recentWins = 0.0;
    for (qsizetype i = stats.recentWins.size() - Texts::trendWindow; i < stats.recentWins.size(); ++i)
        recentWins += stats.recentWins.at(i);
    // Multiplying first keeps whole percentages exact: 6 wins of 10 -> exactly 60.
    const double recent = recentWins * 100.0 / Texts::trendWindow;
    const double overall = stats.wins * 100.0 / stats.battles;
    if (recent > overall + Texts::trendMargin)
        items << Texts::positiveTrend();
    else if (recent < overall - Texts::trendMargin)
        items << Texts::negativeTrend();
}

void addPerBattleRecommendations(const PlayerStats& stats, QStringList& items)
{
    const int n = stats.battles;
    const bool recordAboveTwiceAverage =
        n > 0 ? stats.maxDamage > 2.0 * (stats.totalDamage / n) : stats.maxDamage > 0.0;
    if (recordAboveTwiceAverage)
        items << Texts::damagePotential();
    if (n < 1 || stats.totalExperience / n < Texts::experienceBelow)
        items << Texts::experience();
    if (n < 1 || stats.totalCredits / n < Texts::creditsBelow)
        items << Texts::economy();
}

bool hintApplies(const Texts::VehicleHint& hint, QStringView vehicle)
{
    return hint.wholeName ? vehicle == hint.pattern : vehicle.contains(hint.pattern);
}

void addTier11Recommendations(const PlayerStats& stats, QStringList& items)
{
    if (!stats.battlesByTier.contains(Texts::tier11Key.toString()))
        return;
    for (const char* advice : Texts::tier11Advice)
        items << Texts::tr(advice);
    for (const QString& vehicle : GameReferenceData::instance().vehicleNamesOfTier(11)) {
        if (stats.battlesByVehicle.value(vehicle) < 1)
            continue;
        for (const Texts::VehicleHint& hint : Texts::vehicleHints) {
            if (hintApplies(hint, vehicle))
                items << Texts::tr(hint.text);
        }
    }
}

QString wrapList(const QString& heading, const QStringList& items)
{
    return Texts::headingFormat.toString().arg(heading) + Texts::listOpen.toString() + items.join(QString()) +
           Texts::listClose.toString();
}

} // namespace

Extremes classesByDamage(const PlayerStats& stats)
{
    return extremesOf(rankClasses(stats));
}

Extremes tiersByDamage(const PlayerStats& stats)
{
    return extremesOf(rankTiers(stats));
}

Extremes mapsByWinRate(const PlayerStats& stats)
{
    return extremesOf(rankMapWinRates(stats));
}

Extremes mapsByDamage(const PlayerStats& stats)
{
    return extremesOf(rankMapDamage(stats));
}

// Survival is praised as a battle's is: by the one table of verdicts, over enough battles to mean something.
bool praisesSurvival(const PlayerStats& stats)
{
    if (stats.battles < FigureJudgements::reliableBattles)
        return false;
    const double rate = stats.survived * 100.0 / stats.battles;
    return FigureJudgements::verdictOf(JudgedFigure::Survival, rate) == Verdict::Strong;
}

QStringList insightItems(const PlayerStats& stats)
{
    QStringList items;
    addDamageRanking(rankClasses(stats), Texts::bestClass(), Texts::worstClass(), items);
    addWinRateInsight(stats, items);
    if (praisesSurvival(stats))
        items << Texts::survivalStrength();
    addScoreInsight(stats, items);
    addDamageRanking(rankTiers(stats), Texts::bestTier(), Texts::worstTier(), items);
    addTier11Insight(stats, items);
    return items;
}

QStringList recommendationItems(const PlayerStats& stats)
{
    QStringList items;
    addAverageRecommendations(stats, items);
    if (const Ranking classes = rankClasses(stats); classes.hasWorst)
        items << Texts::classPractice().arg(classes.worstKey);
    if (const Ranking tiers = rankTiers(stats); tiers.hasWorst)
        items << Texts::tierPractice().arg(tiers.worstKey);
    addMapRecommendations(stats, items);
    addTrendRecommendation(stats, items);
    addPerBattleRecommendations(stats, items);
    addTier11Recommendations(stats, items);
    return items;
}

QString insightsHtml(const PlayerStats& stats)
{
    return wrapList(Texts::insightsHeading(), insightItems(stats));
}

QString recommendationsHtml(const PlayerStats& stats)
{
    return wrapList(Texts::recommendationsHeading(), recommendationItems(stats));
}

} // namespace ProfileInsights

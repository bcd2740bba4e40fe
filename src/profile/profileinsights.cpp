#include "profile/profileinsights.h"

#include "analysis/behavior/figurejudgements.h"
#include "gamedata/gamereferencedata.h"

#include <array>
#include <limits>

namespace ProfileInsights {

namespace {

constexpr double winStrengthAbove = 55.0;
constexpr double winGrowthBelow = 45.0;
// WN8 bands as stat sites draw them: good or better is praised, below average invites growth.
constexpr Wn8Band highRatingFrom = Wn8Band::Good;
constexpr Wn8Band ratingGrowthBelow = Wn8Band::Average;
// Growth remarks on win rate and score need more battles than this.
constexpr int growthRemarkBattlesAbove = 10;

constexpr int trendBattlesFrom = 50;
constexpr qsizetype trendWindow = 10;
constexpr double trendMargin = 10.0;
constexpr double experienceBelow = 500.0;
constexpr double creditsBelow = 20000.0;
const QString tier11 = QStringLiteral("11");

// Advice given when a per-battle average is below its threshold.
struct AverageRule
{
    Advice::Kind kind;
    double (*total)(const PlayerStats&);
    double threshold;
};

constexpr std::array averageRules{
    AverageRule{Advice::Kind::Damage, [](const PlayerStats& s) { return s.totalDamage; }, 1000.0},
    AverageRule{Advice::Kind::Survival, [](const PlayerStats& s) { return s.survived * 100.0; },
                FigureJudgements::thresholdOf(JudgedFigure::Survival).weakBelow},
    AverageRule{Advice::Kind::Teamwork, [](const PlayerStats& s) { return s.wins * 100.0; }, 50.0},
    AverageRule{Advice::Kind::Kills, [](const PlayerStats& s) { return s.totalKills; }, 0.5},
    AverageRule{Advice::Kind::Spotting, [](const PlayerStats& s) { return s.totalSpotted; }, 0.3},
    AverageRule{Advice::Kind::Assistance, [](const PlayerStats& s) { return s.totalAssisted; }, 200.0},
};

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

// The "best" and "weakest" conclusions of a damage ranking, each when found.
void addDamageRanking(const Ranking& ranking, Insight::Kind best, Insight::Kind weakest, QList<Insight>& items)
{
    if (ranking.hasBest)
        items.append({best, ranking.bestKey, ranking.bestValue, 0});
    if (ranking.hasWorst)
        items.append({weakest, ranking.worstKey, ranking.worstValue, 0});
}

void addWinRateInsight(const PlayerStats& stats, QList<Insight>& items)
{
    if (stats.battles <= 0)
        return;
    const double winRate = stats.wins * 100.0 / stats.battles;
    if (winRate > winStrengthAbove)
        items.append({Insight::Kind::WinRateStrength, {}, winRate, 0});
    else if (stats.battles > growthRemarkBattlesAbove && winRate < winGrowthBelow)
        items.append({Insight::Kind::WinRateGrowth, {}, winRate, 0});
}

void addRatingInsight(const PlayerStats& stats, QList<Insight>& items)
{
    if (!stats.hasWn8())
        return;
    const Wn8Band band = wn8Band(stats.wn8());
    if (band >= highRatingFrom)
        items.append({Insight::Kind::HighRating, {}, stats.wn8(), 0});
    else if (band < ratingGrowthBelow && stats.battles > growthRemarkBattlesAbove)
        items.append({Insight::Kind::RatingGrowth, {}, stats.wn8(), 0});
}

void addTier11Insight(const PlayerStats& stats, QList<Insight>& items)
{
    const int count = stats.battlesByTier.value(tier11);
    if (count > 0)
        items.append({Insight::Kind::Tier11Battles, tier11, stats.damageByTier.value(tier11) / count, count});
}

void addAverageAdvice(const PlayerStats& stats, QList<Advice>& items)
{
    for (const AverageRule& rule : averageRules) {
        if (stats.battles < 1 || rule.total(stats) / stats.battles < rule.threshold)
            items.append({rule.kind, {}, 0.0});
    }
}

void addMapAdvice(const PlayerStats& stats, QList<Advice>& items)
{
    const Ranking winRates = rankMapWinRates(stats);
    if (winRates.hasBest)
        items.append({Advice::Kind::StrongMapByWins, winRates.bestKey, winRates.bestValue});
    if (winRates.hasWorst)
        items.append({Advice::Kind::WeakMapByWins, winRates.worstKey, winRates.worstValue});
    const Ranking damage = rankMapDamage(stats);
    if (damage.hasBest)
        items.append({Advice::Kind::StrongMapByDamage, damage.bestKey, damage.bestValue});
    if (damage.hasWorst)
        items.append({Advice::Kind::WeakMapByDamage, damage.worstKey, damage.worstValue});
}

void addTrendAdvice(const PlayerStats& stats, QList<Advice>& items)
{
    if (stats.battles < trendBattlesFrom) {
        items.append({Advice::Kind::MoreBattles, {}, 0.0});
        return;
    }
    if (stats.recentWins.size() < trendWindow)
        return;
    double recentWins = 0.0;
    for (qsizetype i = stats.recentWins.size() - trendWindow; i < stats.recentWins.size(); ++i)
        recentWins += stats.recentWins.at(i);
    // Multiplying first keeps whole percentages exact: 6 wins of 10 -> exactly 60.
    const double recent = recentWins * 100.0 / trendWindow;
    const double overall = stats.wins * 100.0 / stats.battles;
    if (recent > overall + trendMargin)
        items.append({Advice::Kind::RisingTrend, {}, recent});
    else if (recent < overall - trendMargin)
        items.append({Advice::Kind::FallingTrend, {}, recent});
}

void addPerBattleAdvice(const PlayerStats& stats, QList<Advice>& items)
{
    const int n = stats.battles;
    const bool recordAboveTwiceAverage =
        n > 0 ? stats.maxDamage > 2.0 * (stats.totalDamage / n) : stats.maxDamage > 0.0;
    if (recordAboveTwiceAverage)
        items.append({Advice::Kind::DamagePotential, {}, stats.maxDamage});
    if (n < 1 || stats.totalExperience / n < experienceBelow)
        items.append({Advice::Kind::Experience, {}, 0.0});
    if (n < 1 || stats.totalCredits / n < creditsBelow)
        items.append({Advice::Kind::Credits, {}, 0.0});
}

// The advice on tier XI, then each tier XI vehicle of the game's list he played, in the list's order.
void addTier11Advice(const PlayerStats& stats, QList<Advice>& items)
{
    if (!stats.battlesByTier.contains(tier11))
        return;
    for (const Advice::Kind kind :
         {Advice::Kind::Tier11Modules, Advice::Kind::Tier11Elite, Advice::Kind::Tier11Mechanics})
        items.append({kind, {}, 0.0});
    for (const QString& vehicle : GameReferenceData::instance().vehicleNamesOfTier(11)) {
        if (stats.battlesByVehicle.value(vehicle) >= 1)
            items.append({Advice::Kind::Tier11Vehicle, vehicle, 0.0});
    }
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

QList<Insight> insights(const PlayerStats& stats)
{
    QList<Insight> items;
    addDamageRanking(rankClasses(stats), Insight::Kind::BestClass, Insight::Kind::WeakestClass, items);
    addWinRateInsight(stats, items);
    if (praisesSurvival(stats))
        items.append({Insight::Kind::SurvivalStrength, {}, stats.survived * 100.0 / stats.battles, 0});
    addRatingInsight(stats, items);
    addDamageRanking(rankTiers(stats), Insight::Kind::BestTier, Insight::Kind::WeakestTier, items);
    addTier11Insight(stats, items);
    return items;
}

QList<Advice> advice(const PlayerStats& stats)
{
    QList<Advice> items;
    addAverageAdvice(stats, items);
    if (const Ranking classes = rankClasses(stats); classes.hasWorst)
        items.append({Advice::Kind::ClassPractice, classes.worstKey, classes.worstValue});
    if (const Ranking tiers = rankTiers(stats); tiers.hasWorst)
        items.append({Advice::Kind::TierPractice, tiers.worstKey, tiers.worstValue});
    addMapAdvice(stats, items);
    addTrendAdvice(stats, items);
    addPerBattleAdvice(stats, items);
    addTier11Advice(stats, items);
    return items;
}

} // namespace ProfileInsights

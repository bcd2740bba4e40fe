#include "profile/profiletrends.h"

#include "profile/ratingsums.h"

#include <algorithm>

namespace ProfileTrends {

namespace {

struct LineBattle
{
    const BattleSummary* battle = nullptr;
    std::optional<ExpectedValues> expected; // looked up once, though the battle stays in `window` moving windows
};

// The window's ratings from its own sums: WN8 of a window is not the change of WN8 as battles come and go.
RatingSums windowRatings(const QList<LineBattle>& line, qsizetype first, qsizetype last)
{
    RatingSums sums;
    for (qsizetype index = first; index <= last; ++index)
        sums.addBattle(*line.at(index).battle, line.at(index).expected);
    return sums;
}

} // namespace

QList<TrendPoint> trendPoints(const QList<BattleSummary>& battles, int window)
{
    window = std::max(window, 1);
    QList<LineBattle> line;
    for (const BattleSummary& battle : battles) {
        if (battle.result != BattleResult::Partial && battle.recordedAt.isValid())
            line.append({&battle, expectedValuesOf(battle)});
    }
    std::stable_sort(line.begin(), line.end(), [](const LineBattle& left, const LineBattle& right) {
        return left.battle->recordedAt < right.battle->recordedAt;
    });

    QList<TrendPoint> points;
    points.reserve(line.size());
    int wins = 0;
    for (qsizetype index = 0; index < line.size(); ++index) {
        const BattleSummary& battle = *line.at(index).battle;
        wins += battle.result == BattleResult::Win ? 1 : 0;
        if (index >= window)
            wins -= line.at(index - window).battle->result == BattleResult::Win ? 1 : 0;
        const RatingSums moving = windowRatings(line, std::max<qsizetype>(0, index - window + 1), index);
        TrendPoint point;
        point.at = battle.recordedAt;
        point.filePath = battle.filePath;
        point.mapTag = battle.mapTag;
        point.vehicleName = battle.vehicleName;
        point.damage = battle.damage;
        point.movingDamage = moving.damage / moving.battles;
        point.movingWinRate = wins * 100.0 / moving.battles;
        point.movingWn8 = moving.wn8();
        point.movingEfficiency = moving.efficiency();
        points.append(point);
    }
    return points;
}

} // namespace ProfileTrends

#include "profile/profiletrends.h"

#include "profile/playerstats.h"

#include <algorithm>

namespace ProfileTrends {

namespace {

// The sums the scores read, for a battle entering (+1) or leaving (-1) the window.
void shift(PlayerStats& window, const BattleSummary& battle, int sign)
{
    window.battles += sign;
    window.totalDamage += sign * battle.damage;
    window.totalKills += sign * battle.kills;
    window.totalSpotted += sign * battle.spotted;
    window.totalBlocked += sign * battle.blocked;
    window.wins += battle.result == BattleResult::Win ? sign : 0;
    window.survived += battle.survived ? sign : 0;
}

} // namespace

QList<TrendPoint> trendPoints(const QList<BattleSummary>& battles, int window)
{
    window = std::max(window, 1);
    QList<const BattleSummary*> line;
    for (const BattleSummary& battle : battles) {
        if (battle.result != BattleResult::Partial && battle.recordedAt.isValid())
            line.append(&battle);
    }
    std::stable_sort(line.begin(), line.end(), [](const BattleSummary* left, const BattleSummary* right) {
        return left->recordedAt < right->recordedAt;
    });

    QList<TrendPoint> points;
    points.reserve(line.size());
    PlayerStats moving;
    for (qsizetype index = 0; index < line.size(); ++index) {
        const BattleSummary& battle = *line.at(index);
        shift(moving, battle, +1);
        if (index >= window)
            shift(moving, *line.at(index - window), -1);
        TrendPoint point;
        point.at = battle.recordedAt;
        point.filePath = battle.filePath;
        point.mapName = battle.mapName;
        point.vehicleName = battle.vehicleName;
        point.damage = battle.damage;
        point.movingDamage = moving.totalDamage / moving.battles;
        point.movingWinRate = moving.wins * 100.0 / moving.battles;
        point.movingWn8 = moving.wn8Score();
        point.movingEfficiency = moving.efficiencyScore();
        points.append(point);
    }
    return points;
}

} // namespace ProfileTrends

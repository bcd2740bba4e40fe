#include "analysis/summary/damagehistory.h"

#include <cmath>

std::optional<DamageHistory> damageHistory(const QList<BattleSummary>& battles, const QString& playerName,
                                           const QString& vehicleTag, quint64 excludedArenaId)
{
    double sum = 0;
    double sumOfSquares = 0;
    int count = 0;
    for (const BattleSummary& battle : battles) {
        if (battle.result == BattleResult::Partial || battle.playerName != playerName ||
            battle.vehicleTag != vehicleTag || (excludedArenaId != 0 && battle.arenaUniqueId == excludedArenaId))
            continue;
        sum += battle.damage;
        sumOfSquares += double(battle.damage) * battle.damage;
        ++count;
    }
    if (count == 0)
        return std::nullopt;
    DamageHistory history;
    history.battles = count;
    history.averageDamage = sum / count;
    const double variance = sumOfSquares / count - history.averageDamage * history.averageDamage;
    history.standardDeviation = std::sqrt(std::max(0.0, variance));
    return history;
}

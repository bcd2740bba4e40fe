#include "profile/profileaggregation.h"

#include <algorithm>

namespace ProfileAggregation {

namespace {

constexpr qsizetype recentBattlesKept = 30;
constexpr int unknownTier = 0;

const QString unknownClass = QStringLiteral("unknown");

bool isWon(const BattleSummary& battle)
{
    return battle.result == BattleResult::Win;
}

void addTotals(PlayerStats& stats, const BattleSummary& battle)
{
    stats.totalDamage += battle.damage;
    stats.totalAssisted += battle.assisted;
    stats.totalBlocked += battle.blocked;
    stats.totalKills += battle.kills;
    stats.totalSpotted += battle.spotted;
    stats.totalExperience += battle.xp;
    stats.totalCredits += battle.credits;
    stats.maxDamage = std::max(stats.maxDamage, double(battle.damage));
    if (battle.survived)
        ++stats.survived;
    if (isWon(battle))
        ++stats.wins;
}

void addClass(PlayerStats& stats, const BattleSummary& battle, const std::optional<ExpectedValues>& expected)
{
    const QString& vehicleClass = battle.vehicleClass;
    if (vehicleClass.isEmpty() || vehicleClass == unknownClass)
        return;
    ++stats.battlesByClass[vehicleClass];
    stats.damageByClass[vehicleClass] += battle.damage;
    stats.experienceByClass[vehicleClass] += battle.xp;
    stats.ratingsByClass[vehicleClass].addBattle(battle, expected);
    if (isWon(battle))
        ++stats.winsByClass[vehicleClass];
}

void addMap(PlayerStats& stats, const BattleSummary& battle)
{
    // By the arena's tag, so one arena is one group whatever the recorder's client language; "" holds the battles
    // whose replay named no map.
    const QString& map = battle.mapTag;
    ++stats.battlesByMap[map];
    if (isWon(battle))
        ++stats.winsByMap[map];
    stats.damageByMap[map] += battle.damage;
}

void addTier(PlayerStats& stats, const BattleSummary& battle)
{
    if (battle.tier == unknownTier)
        return;
    const QString tier = QString::number(battle.tier);
    ++stats.battlesByTier[tier];
    stats.damageByTier[tier] += battle.damage;
}

void addVehicle(PlayerStats& stats, const BattleSummary& battle)
{
    if (!battle.vehicleName.isEmpty())
        ++stats.battlesByVehicle[battle.vehicleName];
}

void addRecent(PlayerStats& stats, const BattleSummary& battle)
{
    stats.recentWins.append(isWon(battle) ? 1.0 : 0.0);
    if (stats.recentWins.size() > recentBattlesKept)
        stats.recentWins.removeFirst();
}

// Played, so the vehicle counts; without results nothing else does.
void addPartialBattle(PlayerStats& stats, const BattleSummary& battle)
{
    ++stats.partialBattles;
    addVehicle(stats, battle);
}

void addBattleWithResults(PlayerStats& stats, const BattleSummary& battle)
{
    ++stats.battles;
    const std::optional<ExpectedValues> expected = expectedValuesOf(battle);
    addTotals(stats, battle);
    addClass(stats, battle, expected);
    addMap(stats, battle);
    addTier(stats, battle);
    addVehicle(stats, battle);
    addRecent(stats, battle);
    stats.ratings.addBattle(battle, expected);
}

} // namespace

void addBattle(PlayerStats& stats, const BattleSummary& battle)
{
    if (battle.result == BattleResult::Partial)
        addPartialBattle(stats, battle);
    else
        addBattleWithResults(stats, battle);
}

QMap<QString, PlayerStats> aggregatePlayers(const QList<BattleSummary>& battles)
{
    QMap<QString, PlayerStats> players;
    for (const BattleSummary& battle : battles) {
        if (battle.playerName.isEmpty())
            continue;
        PlayerStats& stats = players[battle.playerName];
        stats.name = battle.playerName;
        addBattle(stats, battle);
    }
    return players;
}

} // namespace ProfileAggregation

#include "profile/profileaggregation.h"

#include "analysis/metrics/metrickeys.h"
#include "analysis/metrics/replayidentity.h"
#include "replay/replaykeys.h"

namespace ProfileAggregation {

namespace {

constexpr qsizetype recentBattlesKept = 30;

const QString analysisDataKey = QStringLiteral("analysisData");
const QString partialKey = QStringLiteral("partial");

struct BattleFigures
{
    double damage = 0.0;
    double experience = 0.0;
    bool won = false;
};

void addTotals(PlayerStats& stats, const QVariantMap& metrics, const BattleFigures& battle)
{
    stats.totalDamage += battle.damage;
    stats.totalAssisted += metrics.value(MetricKeys::damageAssisted).toDouble();
    stats.totalBlocked += metrics.value(MetricKeys::damageBlockedByArmor).toDouble();
    stats.totalKills += metrics.value(MetricKeys::kills).toDouble();
    stats.totalSpotted += metrics.value(MetricKeys::spotted).toDouble();
    stats.totalExperience += battle.experience;
    stats.totalCredits += metrics.value(MetricKeys::credits).toDouble();
    if (metrics.value(MetricKeys::deathReason, -1).toInt() == -1)
        ++stats.survived;
    if (battle.damage > stats.maxDamage)
        stats.maxDamage = battle.damage;
    if (battle.won)
        ++stats.wins;
}

void addClass(PlayerStats& stats, const QVariantMap& metrics, const BattleFigures& battle)
{
    const QString vehicleClass = metrics.value(MetricKeys::vehicleType).toString();
    if (vehicleClass.isEmpty() || vehicleClass == QLatin1String("unknown"))
        return;
    ++stats.battlesByClass[vehicleClass];
    stats.damageByClass[vehicleClass] += battle.damage;
    stats.experienceByClass[vehicleClass] += battle.experience;
    if (battle.won)
        ++stats.winsByClass[vehicleClass];
}

void addMap(PlayerStats& stats, const QVariantMap& replay, const BattleFigures& battle)
{
    // Grouped by the name the map list gives the arena, whatever the recorder's client language was.
    const QString map = ReplayIdentity::mapName(replay, QStringLiteral("Unknown"));
    ++stats.battlesByMap[map];
    if (battle.won)
        ++stats.winsByMap[map];
    stats.damageByMap[map] += battle.damage;
}

void addTierAndVehicle(PlayerStats& stats, const QVariantMap& metrics, const BattleFigures& battle)
{
    const QString tier = metrics.value(MetricKeys::vehicleTier, QStringLiteral("Unknown")).toString();
    if (tier != QLatin1String("Unknown")) {
        ++stats.battlesByTier[tier];
        stats.damageByTier[tier] += battle.damage;
    }
    const QString vehicle = metrics.value(MetricKeys::cleanVehicleName).toString();
    if (!vehicle.isEmpty())
        ++stats.battlesByVehicle[vehicle];
}

void addRecent(PlayerStats& stats, const BattleFigures& battle)
{
    stats.recentWins.append(battle.won ? 1.0 : 0.0);
    if (stats.recentWins.size() > recentBattlesKept)
        stats.recentWins.removeFirst();
}

// Played, so the vehicle counts; without results nothing else does.
void addPartialBattle(PlayerStats& stats, const QVariantMap& replay)
{
    ++stats.partialBattles;
    const QString vehicle = ReplayIdentity::recorderVehicle(replay).name;
    if (!vehicle.isEmpty())
        ++stats.battlesByVehicle[vehicle];
}

} // namespace

bool isWin(int playerTeam, int winnerTeam)
{
    return winnerTeam != 0 && playerTeam == winnerTeam;
}

void addBattle(PlayerStats& stats, const QVariantMap& replay, const QVariantMap& metrics)
{
    const int team = metrics.value(MetricKeys::team).toInt();
    const int winnerTeam = replay.value(ReplayKeys::common).toMap().value(QStringLiteral("winnerTeam")).toInt();
    const BattleFigures battle{metrics.value(MetricKeys::totalDamageDealt).toDouble(),
                               metrics.value(MetricKeys::xp).toDouble(), isWin(team, winnerTeam)};
    ++stats.battles;
    addTotals(stats, metrics, battle);
    addClass(stats, metrics, battle);
    addMap(stats, replay, battle);
    addTierAndVehicle(stats, metrics, battle);
    addRecent(stats, battle);
}

QMap<QString, PlayerStats> aggregatePlayers(const QVariantList& records, const MetricsFunction& metricsOf)
{
    QMap<QString, PlayerStats> players;
    for (const QVariant& record : records) {
        // Implicitly shared copies: the stored maps are never duplicated.
        const QVariantMap fields = record.toMap();
        const QVariantMap replay = fields.value(analysisDataKey).toMap();
        if (replay.isEmpty())
            continue;
        const QString name = replay.value(ReplayKeys::playerName).toString();
        if (name.isEmpty())
            continue;
        PlayerStats& stats = players[name];
        stats.name = name;
        if (fields.value(partialKey).toBool())
            addPartialBattle(stats, replay);
        else
            addBattle(stats, replay, metricsOf(replay));
    }
    return players;
}

} // namespace ProfileAggregation

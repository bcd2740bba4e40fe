#pragma once

#include "analysis/behavior/behaviorrecords.h"
#include "analysis/metrics/battlemetrics.h"
#include "gamedata/vehicleclass.h"
#include "replay/parsedreplay.h"

#include <QVariantMap>

// Battles written in code, for the tests of the metrics, the behavior analysis and what is made of them.
namespace SampleBattles {

// A vehicle of block 0's list: its entity, team and player's name.
inline ReplayVehicle vehicle(quint32 entityId, int team, const QString& name)
{
    ReplayVehicle entry;
    entry.entityId = entityId;
    entry.team = team;
    entry.name = name;
    return entry;
}

// A tier 8 medium tank with 2450 damage, 830 assisted, 2 kills, 7 of 9 shots hitting, 6 piercing, first blood.
inline BattleMetrics ordinaryMetrics()
{
    BattleMetrics metrics;
    metrics.vehicle.name = QStringLiteral("T-44-100");
    metrics.vehicle.tier = 8;
    metrics.vehicle.vehicleClass = VehicleClass::Medium;
    metrics.damage = 2450;
    metrics.assisted = 830;
    metrics.blocked = 400;
    metrics.potential = 3100;
    metrics.kills = 2;
    metrics.spotted = 3;
    metrics.shots = 9;
    metrics.hits = 7;
    metrics.piercings = 6;
    metrics.achievements = 1;
    metrics.firstBlood = true;
    return metrics;
}

// The ordinary battle's replay: Mountain Pass, a map the game's list does not name.
inline QVariantMap ordinaryReplayJson()
{
    return {{QStringLiteral("mapDisplayName"), QStringLiteral("Mountain Pass")},
            {QStringLiteral("playerName"), QStringLiteral("Tanker_UA")}};
}

// A player-not-found battle of a known tier 8 heavy tank: every figure 0.
inline BattleMetrics zeroMetrics()
{
    BattleMetrics metrics;
    metrics.vehicle.name = QStringLiteral("IS-3");
    metrics.vehicle.tier = 8;
    metrics.vehicle.vehicleClass = VehicleClass::Heavy;
    return metrics;
}

// A battle's metrics from figures named as the results name them ("totalDamageDealt", "damageAssisted", "hits",
// "achievementsCount", "isFirstBlood", …) and the class by its tag ("vehicleType"); figures not given stay 0.
inline BattleMetrics metricsOf(const QVariantMap& figures)
{
    const auto number = [&figures](const char* key) { return figures.value(QLatin1String(key)).toDouble(); };
    BattleMetrics metrics;
    metrics.vehicle.vehicleClass =
        vehicleClassFromTag(figures.value(QStringLiteral("vehicleType")).toString()).value_or(VehicleClass::Unknown);
    metrics.damage = number("totalDamageDealt");
    metrics.assisted = number("damageAssisted");
    metrics.blocked = number("damageBlockedByArmor");
    metrics.potential = number("potentialDamageReceived");
    metrics.kills = number("kills");
    metrics.spotted = number("spotted");
    metrics.shots = number("shots");
    metrics.hits = number("hits");
    metrics.piercings = number("piercings");
    metrics.achievements = figures.value(QStringLiteral("achievementsCount")).toInt();
    metrics.firstBlood = figures.value(QStringLiteral("isFirstBlood")).toBool();
    metrics.deathReason = figures.value(QStringLiteral("deathReason"), -1).toInt();
    return metrics;
}

inline BehaviorProfile profileWith(double aggressiveness, double defensiveness, double supportiveness)
{
    BehaviorProfile profile;
    profile.aggressiveness = aggressiveness;
    profile.defensiveness = defensiveness;
    profile.supportiveness = supportiveness;
    return profile;
}

} // namespace SampleBattles

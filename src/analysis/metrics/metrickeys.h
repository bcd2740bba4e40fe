#pragma once

#include <QString>

// The keys of the battle metrics map that MetricsCalculator::calculateMetrics returns. Readers name them through
// these constants, so that a misspelt key fails to build instead of silently reading 0. What each value holds is
// described in metricscalculator.h.
namespace MetricKeys {

inline const QString cleanVehicleName = QStringLiteral("cleanVehicleName");
inline const QString vehicleFullName = QStringLiteral("vehicleFullName");
inline const QString vehicleTier = QStringLiteral("vehicleTier");
inline const QString vehicleType = QStringLiteral("vehicleType");
inline const QString vehiclePremium = QStringLiteral("vehiclePremium");
inline const QString vehicleTag = QStringLiteral("vehicleTag");
inline const QString vehicleIdentifiedBy = QStringLiteral("vehicleIdentifiedBy");
inline const QString totalDamageDealt = QStringLiteral("totalDamageDealt");
inline const QString damageAssisted = QStringLiteral("damageAssisted");
inline const QString damageBlockedByArmor = QStringLiteral("damageBlockedByArmor");
inline const QString kills = QStringLiteral("kills");
inline const QString xp = QStringLiteral("xp");
inline const QString credits = QStringLiteral("credits");
inline const QString spotted = QStringLiteral("spotted");
inline const QString shots = QStringLiteral("shots");
inline const QString hits = QStringLiteral("hits");
inline const QString piercings = QStringLiteral("piercings");
inline const QString potentialDamageReceived = QStringLiteral("potentialDamageReceived");
inline const QString originalCredits = QStringLiteral("originalCredits");
inline const QString originalXP = QStringLiteral("originalXP");
inline const QString freeXP = QStringLiteral("freeXP");
inline const QString team = QStringLiteral("team");
inline const QString health = QStringLiteral("health");
inline const QString deathReason = QStringLiteral("deathReason");
inline const QString markOfMastery = QStringLiteral("markOfMastery");
inline const QString marksOnGun = QStringLiteral("marksOnGun");
inline const QString isFirstBlood = QStringLiteral("isFirstBlood");
inline const QString achievementsCount = QStringLiteral("achievementsCount");
inline const QString accuracy = QStringLiteral("accuracy");
inline const QString penetrationRatio = QStringLiteral("penetrationRatio");
inline const QString avgDmgPerPen = QStringLiteral("avgDmgPerPen");
inline const QString combinedContribution = QStringLiteral("combinedContribution");

// Only in the metrics of a battle without results (RecordedBattle::metrics): the damage the stream shows the
// player receiving.
inline const QString damageReceived = QStringLiteral("damageReceived");

} // namespace MetricKeys

#pragma once

#include <QString>

// The keys of one damage-event record, the map that each entry of the parsed replay's "shot_events" holds.
namespace ShotEventKeys {

inline const QString timestamp = QStringLiteral("timestamp");
inline const QString attackerId = QStringLiteral("attackerId");
inline const QString targetId = QStringLiteral("targetId");
inline const QString damage = QStringLiteral("damage");
inline const QString attackerName = QStringLiteral("attackerName");
inline const QString targetName = QStringLiteral("targetName");
inline const QString isFriendlyFire = QStringLiteral("isFriendlyFire");
inline const QString isPenetration = QStringLiteral("isPenetration");
inline const QString isRicochet = QStringLiteral("isRicochet");
inline const QString isShellExplosion = QStringLiteral("isShellExplosion");
inline const QString isNoDamage = QStringLiteral("isNoDamage");
inline const QString criticalHits = QStringLiteral("criticalHits");
inline const QString cause = QStringLiteral("cause"); // damageCauseKey(); a record without it is a shot

} // namespace ShotEventKeys

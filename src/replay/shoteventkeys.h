#pragma once

#include <QString>

// The keys of one damage-event record, the map that each entry of the parsed replay's "shot_events" holds.
namespace ShotEventKeys {

inline const QString timestamp = QStringLiteral("timestamp");
inline const QString attackerId = QStringLiteral("attackerId");
inline const QString targetId = QStringLiteral("targetId");
inline const QString damage = QStringLiteral("damage");
inline const QString attackerName = QStringLiteral("attackerName"); // empty when the attacker is not known
inline const QString targetName = QStringLiteral("targetName");
inline const QString attackerKnown = QStringLiteral("attackerKnown"); // a record without it names a known vehicle
inline const QString targetKnown = QStringLiteral("targetKnown");
inline const QString isFriendlyFire = QStringLiteral("isFriendlyFire");
inline const QString isPenetration = QStringLiteral("isPenetration");
inline const QString isRicochet = QStringLiteral("isRicochet");
inline const QString isShellExplosion = QStringLiteral("isShellExplosion");
inline const QString isNoDamage = QStringLiteral("isNoDamage");
inline const QString criticalHitMask = QStringLiteral("criticalHitMask"); // the bits of CriticalHit
inline const QString cause = QStringLiteral("cause"); // damageCauseKey(); a record without it is a shot

} // namespace ShotEventKeys

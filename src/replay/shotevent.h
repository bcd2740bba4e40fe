#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

class VehicleRoster;

// Why a vehicle's health changed. The battle stream gives a reason code with every change (0 shot, 1 fire,
// 2 ramming, 3 the world); older damage reports have no code and are shots. Ramming with oneself as the rammer is a
// collision with the scenery. World damage is a fall or drowning, told with the vehicle itself as the attacker.
enum class DamageCause
{
    Shot,
    Fire,
    Ramming,
    World,
    Other, // a code the stream uses rarely and whose meaning the data does not settle
};

// The word a stored event keeps for a cause: Fire -> "fire". Data, not display text.
QString damageCauseKey(DamageCause cause);
// The cause whose key this is; nothing for other words.
std::optional<DamageCause> damageCauseFromKey(QStringView key);

// One damage event of a battle: who hit whom, when, for how much, and what it did.
struct ShotEvent
{
    float timestamp = 0.0f;
    quint32 attackerId = 0;
    quint32 targetId = 0;
    qint16 damage = 0;
    QString attackerName;
    QString targetName;
    bool isFriendlyFire = false;
    bool isPenetration = false;
    bool isRicochet = false;
    bool isShellExplosion = false;
    bool isNoDamage = false;
    QStringList criticalHits;
    DamageCause cause = DamageCause::Shot;
};

// Damage that a vehicle did to itself, by a collision, a fall or drowning: the stream names the vehicle as its own
// attacker.
bool isSelfInflicted(const ShotEvent& event);

// The kinds of critical hit, each by its bit in the game's critical-hit mask.
enum class CriticalHit
{
    Destroyed,
    EngineDamaged,
    AmmoBayDamaged,
    FuelTankDamaged,
    Fire,
    ViewportDamaged,
    GunDamaged,
    TracksDamaged,
    CommanderInjured,
    GunnerInjured,
    DriverInjured,
    RadiomanInjured,
    LoaderInjured,
};

// The words a damage event's "criticalHits" carry for a kind: Destroyed -> "знищено".
QString criticalHitText(CriticalHit hit);
// The kind whose words these are; nothing for other words.
std::optional<CriticalHit> criticalHitFromText(QStringView text);

// Bits of a critical-hit mask that stand for outcomes the health of a vehicle shows too.
namespace CriticalHitBit {
inline constexpr unsigned int destroyed = 1u << unsigned(CriticalHit::Destroyed);
inline constexpr unsigned int fire = 1u << unsigned(CriticalHit::Fire);
} // namespace CriticalHitBit

// The texts of the set bits of a critical-hit mask, in ascending bit order; only bits 0 to 12 have a text.
// Example: 0x03 -> {"знищено", "пошкоджено двигун"}.
QStringList criticalHitTexts(unsigned int mask);

// The name a stored event gives a vehicle the roster lacks, and the world as an attacker: "Невідомо". Data, not
// display text: the report shows its own word for it.
QString unknownVehicleName();

// An event with its ids, clock and damage, the names of both vehicles (unknownVehicleName() for an id the roster
// lacks) and friendly fire set when both vehicles have a known team and it is the same one. All outcome flags are
// false.
ShotEvent identifiedShotEvent(float timestamp, quint32 attackerId, quint32 targetId, qint16 damage,
                              const VehicleRoster& roster);

// An event from a damage packet's flags word: bit 1 penetration, bit 2 shell explosion, bit 6 ricochet, the high
// byte a critical-hit mask. A hit is "no damage" when it did 0 damage and neither penetrated nor ricocheted.
ShotEvent shotEventFromFlags(float timestamp, quint32 attackerId, quint32 targetId, qint16 damage, quint16 flags,
                             const VehicleRoster& roster);

QVariantMap shotEventToMap(const ShotEvent& event);

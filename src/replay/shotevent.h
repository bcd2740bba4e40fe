#pragma once

#include <QFlags>
#include <QString>
#include <QVariantMap>

#include <array>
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

// The kinds of critical hit, each as its bit in the game's critical-hit mask.
enum class CriticalHit : unsigned int
{
    Destroyed = 1u << 0,
    EngineDamaged = 1u << 1,
    AmmoBayDamaged = 1u << 2,
    FuelTankDamaged = 1u << 3,
    Fire = 1u << 4,
    ViewportDamaged = 1u << 5,
    GunDamaged = 1u << 6,
    TracksDamaged = 1u << 7,
    CommanderInjured = 1u << 8,
    GunnerInjured = 1u << 9,
    DriverInjured = 1u << 10,
    RadiomanInjured = 1u << 11,
    LoaderInjured = 1u << 12,
};
Q_DECLARE_FLAGS(CriticalHits, CriticalHit)
Q_DECLARE_OPERATORS_FOR_FLAGS(CriticalHits)

// Every kind, in ascending bit order: the order in which a damage event's critical hits are listed.
const std::array<CriticalHit, 13>& criticalHitKinds();

// The critical hits of a mask; bits that name no kind are dropped. Example: 0xE011 -> Destroyed | Fire.
CriticalHits criticalHitsOfMask(unsigned int mask);

// One damage event of a battle: who hit whom, when, for how much, and what it did.
struct ShotEvent
{
    float timestamp = 0.0f;
    quint32 attackerId = 0;
    quint32 targetId = 0;
    qint16 damage = 0;
    // A vehicle the roster lacks, and the world as an attacker, is not known: its name is empty, and the report names
    // it with a word of its own.
    QString attackerName;
    QString targetName;
    bool attackerKnown = true;
    bool targetKnown = true;
    bool isFriendlyFire = false;
    bool isPenetration = false;
    bool isRicochet = false;
    bool isShellExplosion = false;
    bool isNoDamage = false;
    CriticalHits criticalHits;
    DamageCause cause = DamageCause::Shot;

    friend bool operator==(const ShotEvent&, const ShotEvent&) = default;
};

// Damage that a vehicle did to itself, by a collision, a fall or drowning: the stream names the vehicle as its own
// attacker.
bool isSelfInflicted(const ShotEvent& event);

// An event with its ids, clock and damage, the names of both vehicles (an id the roster lacks is not known) and
// friendly fire set when both vehicles have a known team and it is the same one. All outcome flags are false.
ShotEvent identifiedShotEvent(float timestamp, quint32 attackerId, quint32 targetId, qint16 damage,
                              const VehicleRoster& roster);

// An event from a damage packet's flags word: bit 1 penetration, bit 2 shell explosion, bit 6 ricochet, the high
// byte a critical-hit mask. A hit is "no damage" when it did 0 damage and neither penetrated nor ricocheted.
ShotEvent shotEventFromFlags(float timestamp, quint32 attackerId, quint32 targetId, qint16 damage, quint16 flags,
                             const VehicleRoster& roster);

// The stored form of an event, under ShotEventKeys: the critical hits as their mask, a vehicle that is not known with
// an empty name and its "known" key false.
QVariantMap shotEventToMap(const ShotEvent& event);
// The event of a stored form; a key that is missing reads as 0, false or empty, except that a vehicle without its
// "known" key is known and an event without a cause is a shot.
ShotEvent shotEventFromMap(const QVariantMap& map);

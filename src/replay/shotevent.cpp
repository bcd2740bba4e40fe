#include "replay/shotevent.h"

#include "replay/shoteventkeys.h"
#include "replay/vehicleroster.h"

namespace {

// Every key of an event's map form with an empty value. The tree is copied per event and its values set in key
// order: copying a tree compares no keys, while inserting fifteen keys into an empty map compares many, and a long
// battle has tens of thousands of events.
const QVariantMap& eventMapKeys()
{
    static const QVariantMap keys = {
        {ShotEventKeys::attackerId, {}},     {ShotEventKeys::attackerKnown, {}},    {ShotEventKeys::attackerName, {}},
        {ShotEventKeys::cause, {}},          {ShotEventKeys::criticalHitMask, {}},  {ShotEventKeys::damage, {}},
        {ShotEventKeys::isFriendlyFire, {}}, {ShotEventKeys::isNoDamage, {}},       {ShotEventKeys::isPenetration, {}},
        {ShotEventKeys::isRicochet, {}},     {ShotEventKeys::isShellExplosion, {}}, {ShotEventKeys::targetId, {}},
        {ShotEventKeys::targetKnown, {}},    {ShotEventKeys::targetName, {}},       {ShotEventKeys::timestamp, {}},
    };
    return keys;
}

// Stored key of each cause, in the order of DamageCause.
const std::array<QString, 5>& damageCauseKeys()
{
    static const std::array<QString, 5> keys = {
        QStringLiteral("shot"),  QStringLiteral("fire"),  QStringLiteral("ramming"),
        QStringLiteral("world"), QStringLiteral("other"),
    };
    return keys;
}

namespace Flag {
constexpr quint16 penetration = 0x0002;
constexpr quint16 shellExplosion = 0x0004;
constexpr quint16 ricochet = 0x0040;
} // namespace Flag

constexpr unsigned int knownCriticalHitBits = (1u << 13) - 1;

} // namespace

const std::array<CriticalHit, 13>& criticalHitKinds()
{
    static constexpr std::array<CriticalHit, 13> kinds = {
        CriticalHit::Destroyed,       CriticalHit::EngineDamaged, CriticalHit::AmmoBayDamaged,
        CriticalHit::FuelTankDamaged, CriticalHit::Fire,          CriticalHit::ViewportDamaged,
        CriticalHit::GunDamaged,      CriticalHit::TracksDamaged, CriticalHit::CommanderInjured,
        CriticalHit::GunnerInjured,   CriticalHit::DriverInjured, CriticalHit::RadiomanInjured,
        CriticalHit::LoaderInjured,
    };
    return kinds;
}

CriticalHits criticalHitsOfMask(unsigned int mask)
{
    return CriticalHits::fromInt(mask & knownCriticalHitBits);
}

QString damageCauseKey(DamageCause cause)
{
    return damageCauseKeys().at(std::size_t(cause));
}

std::optional<DamageCause> damageCauseFromKey(QStringView key)
{
    const std::array<QString, 5>& keys = damageCauseKeys();
    for (std::size_t index = 0; index < keys.size(); ++index) {
        if (keys[index] == key)
            return static_cast<DamageCause>(index);
    }
    return std::nullopt;
}

bool isSelfInflicted(const ShotEvent& event)
{
    return event.attackerId != 0 && event.attackerId == event.targetId;
}

ShotEvent identifiedShotEvent(float timestamp, quint32 attackerId, quint32 targetId, qint16 damage,
                              const VehicleRoster& roster)
{
    const std::optional<QString> attackerName = roster.nameOf(attackerId);
    const std::optional<QString> targetName = roster.nameOf(targetId);
    const std::optional<int> attackerTeam = roster.teamOf(attackerId);
    const std::optional<int> targetTeam = roster.teamOf(targetId);

    ShotEvent event;
    event.timestamp = timestamp;
    event.attackerId = attackerId;
    event.targetId = targetId;
    event.damage = damage;
    event.attackerName = attackerName.value_or(QString());
    event.targetName = targetName.value_or(QString());
    event.attackerKnown = attackerName.has_value();
    event.targetKnown = targetName.has_value();
    event.isFriendlyFire = attackerTeam && targetTeam && *attackerTeam == *targetTeam;
    return event;
}

ShotEvent shotEventFromFlags(float timestamp, quint32 attackerId, quint32 targetId, qint16 damage, quint16 flags,
                             const VehicleRoster& roster)
{
    ShotEvent event = identifiedShotEvent(timestamp, attackerId, targetId, damage, roster);
    event.isPenetration = flags & Flag::penetration;
    event.isRicochet = flags & Flag::ricochet;
    event.isShellExplosion = flags & Flag::shellExplosion;
    event.isNoDamage = damage == 0 && !event.isPenetration && !event.isRicochet;
    event.criticalHits = criticalHitsOfMask(flags >> 8);
    return event;
}

QVariantMap shotEventToMap(const ShotEvent& event)
{
    // In the ascending order of the keys of eventMapKeys().
    QVariant values[] = {
        QVariant::fromValue(static_cast<unsigned int>(event.attackerId)),
        event.attackerKnown,
        event.attackerName,
        damageCauseKey(event.cause),
        static_cast<int>(event.criticalHits.toInt()),
        static_cast<int>(event.damage),
        event.isFriendlyFire,
        event.isNoDamage,
        event.isPenetration,
        event.isRicochet,
        event.isShellExplosion,
        QVariant::fromValue(static_cast<unsigned int>(event.targetId)),
        event.targetKnown,
        event.targetName,
        QVariant::fromValue(event.timestamp),
    };
    QVariantMap map = eventMapKeys();
    auto slot = map.begin();
    for (QVariant& value : values)
        (slot++).value() = std::move(value);
    return map;
}

ShotEvent shotEventFromMap(const QVariantMap& map)
{
    ShotEvent read;
    read.timestamp = map.value(ShotEventKeys::timestamp).toFloat();
    read.attackerId = map.value(ShotEventKeys::attackerId).toUInt();
    read.targetId = map.value(ShotEventKeys::targetId).toUInt();
    read.damage = static_cast<qint16>(map.value(ShotEventKeys::damage).toInt());
    read.attackerName = map.value(ShotEventKeys::attackerName).toString();
    read.targetName = map.value(ShotEventKeys::targetName).toString();
    read.attackerKnown = map.value(ShotEventKeys::attackerKnown, true).toBool();
    read.targetKnown = map.value(ShotEventKeys::targetKnown, true).toBool();
    read.isFriendlyFire = map.value(ShotEventKeys::isFriendlyFire).toBool();
    read.isPenetration = map.value(ShotEventKeys::isPenetration).toBool();
    read.isRicochet = map.value(ShotEventKeys::isRicochet).toBool();
    read.isShellExplosion = map.value(ShotEventKeys::isShellExplosion).toBool();
    read.isNoDamage = map.value(ShotEventKeys::isNoDamage).toBool();
    read.criticalHits = criticalHitsOfMask(map.value(ShotEventKeys::criticalHitMask).toUInt());
    read.cause = damageCauseFromKey(map.value(ShotEventKeys::cause).toString()).value_or(DamageCause::Shot);
    return read;
}

#include "replay/shotevent.h"

#include "replay/shoteventkeys.h"
#include "replay/vehicleroster.h"

#include <array>
#include <bit>

namespace {

// Text of each bit of a critical-hit mask, by bit: the order of CriticalHit.
const std::array<QString, 13>& criticalHitTable()
{
    static const std::array<QString, 13> table = {
        QStringLiteral("знищено"),
        QStringLiteral("пошкоджено двигун"),
        QStringLiteral("пошкоджено боєукладку"),
        QStringLiteral("пошкоджено паливний бак"),
        QStringLiteral("пожежа"),
        QStringLiteral("пошкоджено триплекс"),
        QStringLiteral("пошкоджено гармату"),
        QStringLiteral("пошкоджено ходову"),
        QStringLiteral("контужено командира"),
        QStringLiteral("контужено навідника"),
        QStringLiteral("контужено водія"),
        QStringLiteral("контужено радиста"),
        QStringLiteral("контужено заряджаючого"),
    };
    return table;
}

// Every key of an event's map form with an empty value. The tree is copied per event and its values set in key
// order: copying a tree compares no keys, while inserting twelve keys into an empty map compares many, and a long
// battle has tens of thousands of events.
const QVariantMap& eventMapKeys()
{
    static const QVariantMap keys = {
        {ShotEventKeys::attackerId, {}},       {ShotEventKeys::attackerName, {}},  {ShotEventKeys::cause, {}},
        {ShotEventKeys::criticalHits, {}},     {ShotEventKeys::damage, {}},        {ShotEventKeys::isFriendlyFire, {}},
        {ShotEventKeys::isNoDamage, {}},       {ShotEventKeys::isPenetration, {}}, {ShotEventKeys::isRicochet, {}},
        {ShotEventKeys::isShellExplosion, {}}, {ShotEventKeys::targetId, {}},      {ShotEventKeys::targetName, {}},
        {ShotEventKeys::timestamp, {}},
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

} // namespace

QString unknownVehicleName()
{
    return QStringLiteral("Невідомо");
}

QString criticalHitText(CriticalHit hit)
{
    return criticalHitTable().at(std::size_t(hit));
}

std::optional<CriticalHit> criticalHitFromText(QStringView text)
{
    const std::array<QString, 13>& table = criticalHitTable();
    for (std::size_t bit = 0; bit < table.size(); ++bit) {
        if (table[bit] == text)
            return static_cast<CriticalHit>(bit);
    }
    return std::nullopt;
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

QStringList criticalHitTexts(unsigned int mask)
{
    const std::array<QString, 13>& table = criticalHitTable();
    const unsigned int known = mask & ((1u << table.size()) - 1);
    QStringList texts;
    texts.reserve(std::popcount(known));
    for (std::size_t bit = 0; bit < table.size(); ++bit) {
        if (known & (1u << bit))
            texts.append(table[bit]);
    }
    return texts;
}

ShotEvent identifiedShotEvent(float timestamp, quint32 attackerId, quint32 targetId, qint16 damage,
                              const VehicleRoster& roster)
{
    const QString unknown = unknownVehicleName();
    const std::optional<int> attackerTeam = roster.teamOf(attackerId);
    const std::optional<int> targetTeam = roster.teamOf(targetId);

    ShotEvent event;
    event.timestamp = timestamp;
    event.attackerId = attackerId;
    event.targetId = targetId;
    event.damage = damage;
    event.attackerName = roster.nameOf(attackerId).value_or(unknown);
    event.targetName = roster.nameOf(targetId).value_or(unknown);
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
    event.criticalHits = criticalHitTexts(flags >> 8);
    return event;
}

QVariantMap shotEventToMap(const ShotEvent& event)
{
    // In the ascending order of the keys of eventMapKeys().
    QVariant values[] = {
        QVariant::fromValue(static_cast<unsigned int>(event.attackerId)),
        event.attackerName,
        damageCauseKey(event.cause),
        event.criticalHits,
        static_cast<int>(event.damage),
        event.isFriendlyFire,
        event.isNoDamage,
        event.isPenetration,
        event.isRicochet,
        event.isShellExplosion,
        QVariant::fromValue(static_cast<unsigned int>(event.targetId)),
        event.targetName,
        QVariant::fromValue(event.timestamp),
    };
    QVariantMap map = eventMapKeys();
    auto slot = map.begin();
    for (QVariant& value : values)
        (slot++).value() = std::move(value);
    return map;
}

#include "replay/shotevent.h"

#include "replay/vehicleroster.h"

#include <QMap>

namespace {

const QMap<int, QString>& criticalHitTable()
{
    static const QMap<int, QString> table = {
        {0, QStringLiteral("знищено")},
        {1, QStringLiteral("пошкоджено двигун")},
        {2, QStringLiteral("пошкоджено боєукладку")},
        {3, QStringLiteral("пошкоджено паливний бак")},
        {4, QStringLiteral("пожежа")},
        {5, QStringLiteral("пошкоджено триплекс")},
        {6, QStringLiteral("пошкоджено гармату")},
        {7, QStringLiteral("пошкоджено ходову")},
        {8, QStringLiteral("контужено командира")},
        {9, QStringLiteral("контужено навідника")},
        {10, QStringLiteral("контужено водія")},
        {11, QStringLiteral("контужено радиста")},
        {12, QStringLiteral("контужено заряджаючого")},
    };
    return table;
}

namespace Flag {
constexpr quint16 Penetration = 0x0002;
constexpr quint16 ShellExplosion = 0x0004;
constexpr quint16 Ricochet = 0x0040;
} // namespace Flag

} // namespace

QStringList criticalHitTexts(unsigned int mask)
{
    QStringList texts;
    const QMap<int, QString>& table = criticalHitTable();
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (mask & (1u << it.key()))
            texts.append(it.value());
    }
    return texts;
}

ShotEvent identifiedShotEvent(float timestamp, quint32 attackerId, quint32 targetId, qint16 damage,
                              const VehicleRoster& roster)
{
    const QString unknown = QStringLiteral("Невідомо");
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
    event.isPenetration = flags & Flag::Penetration;
    event.isRicochet = flags & Flag::Ricochet;
    event.isShellExplosion = flags & Flag::ShellExplosion;
    event.isNoDamage = damage == 0 && !event.isPenetration && !event.isRicochet;
    event.criticalHits = criticalHitTexts(flags >> 8);
    return event;
}

QVariantMap shotEventToMap(const ShotEvent& event)
{
    return {
        {QStringLiteral("timestamp"), QVariant::fromValue(event.timestamp)},
        {QStringLiteral("attackerId"), QVariant::fromValue(static_cast<unsigned int>(event.attackerId))},
        {QStringLiteral("targetId"), QVariant::fromValue(static_cast<unsigned int>(event.targetId))},
        {QStringLiteral("damage"), static_cast<int>(event.damage)},
        {QStringLiteral("attackerName"), event.attackerName},
        {QStringLiteral("targetName"), event.targetName},
        {QStringLiteral("isFriendlyFire"), event.isFriendlyFire},
        {QStringLiteral("isPenetration"), event.isPenetration},
        {QStringLiteral("isRicochet"), event.isRicochet},
        {QStringLiteral("isShellExplosion"), event.isShellExplosion},
        {QStringLiteral("isNoDamage"), event.isNoDamage},
        {QStringLiteral("criticalHits"), event.criticalHits},
    };
}

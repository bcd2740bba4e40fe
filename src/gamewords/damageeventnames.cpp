/*
 * Turns a damage event's critical-hit flags and vehicle names into the report's words.
 * criticalHitNames goes through the kinds in criticalHitKinds order, tests each flag and
 * translates the matching row of a fixed table. shownAttacker and shownTarget replace the name of
 * a vehicle the event marks as unknown with one translated word.
 */
#include "gamewords/damageeventnames.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace DamageEventNames {

namespace {

constexpr char context[] = "DamageEventNames";

struct CriticalHitName
{
    CriticalHit hit;
    const char* name;
};

// There is one row per critical-hit kind. A kind that criticalHitKinds lists but this table lacks
// would add an empty string to criticalHitNames.
const std::array<CriticalHitName, 13>& criticalHitNameTable()
{
    static const std::array<CriticalHitName, 13> names = {{
        {CriticalHit::Destroyed, QT_TRANSLATE_NOOP("DamageEventNames", "знищено")},
        {CriticalHit::EngineDamaged, QT_TRANSLATE_NOOP("DamageEventNames", "пошкоджено двигун")},
        {CriticalHit::AmmoBayDamaged, QT_TRANSLATE_NOOP("DamageEventNames", "пошкоджено боєукладку")},
        {CriticalHit::FuelTankDamaged, QT_TRANSLATE_NOOP("DamageEventNames", "пошкоджено паливний бак")},
        {CriticalHit::Fire, QT_TRANSLATE_NOOP("DamageEventNames", "пожежа")},
        {CriticalHit::ViewportDamaged, QT_TRANSLATE_NOOP("DamageEventNames", "пошкоджено триплекс")},
        {CriticalHit::GunDamaged, QT_TRANSLATE_NOOP("DamageEventNames", "пошкоджено гармату")},
        {CriticalHit::TracksDamaged, QT_TRANSLATE_NOOP("DamageEventNames", "пошкоджено ходову")},
        {CriticalHit::CommanderInjured, QT_TRANSLATE_NOOP("DamageEventNames", "контужено командира")},
        {CriticalHit::GunnerInjured, QT_TRANSLATE_NOOP("DamageEventNames", "контужено навідника")},
        {CriticalHit::DriverInjured, QT_TRANSLATE_NOOP("DamageEventNames", "контужено водія")},
        {CriticalHit::RadiomanInjured, QT_TRANSLATE_NOOP("DamageEventNames", "контужено радиста")},
        {CriticalHit::LoaderInjured, QT_TRANSLATE_NOOP("DamageEventNames", "контужено заряджаючого")},
    }};
    return names;
}

const char* const unknownVehicle = QT_TRANSLATE_NOOP("DamageEventNames", "Невідомо");

// When known is false the given name is ignored, even if it is non-empty; a known name is returned
// untranslated.
QString shownVehicleName(const QString& name, bool known)
{
    return known ? name : QCoreApplication::translate(context, unknownVehicle);
}

} // namespace

QString criticalHitName(CriticalHit hit)
{
    const auto& names = criticalHitNameTable();
    const auto found =
        std::find_if(names.cbegin(), names.cend(), [hit](const CriticalHitName& entry) { return entry.hit == hit; });
    // The table stores Ukrainian source texts, and they are translated here in this file's
    // context.
    return found == names.cend() ? QString() : QCoreApplication::translate(context, found->name);
}

QStringList criticalHitNames(CriticalHits hits)
{
    QStringList names;
    // The output follows the order of criticalHitKinds, not the order of the table.
    for (const CriticalHit hit : criticalHitKinds()) {
        // A flag set in hits but absent from criticalHitKinds is never named.
        if (hits.testFlag(hit))
            names.append(criticalHitName(hit));
    }
    return names;
}

QString shownAttacker(const ShotEvent& event)
{
    return shownVehicleName(event.attackerName, event.attackerKnown);
}

QString shownTarget(const ShotEvent& event)
{
    return shownVehicleName(event.targetName, event.targetKnown);
}

} // namespace DamageEventNames

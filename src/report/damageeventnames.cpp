/*
 * Turns the Ukrainian words a stored damage event keeps into what the report shows. A stored
 * critical-hit word is parsed back into its kind and then translated, and the unknown-vehicle
 * marker becomes a translated word. The words are marked with QT_TRANSLATE_NOOP and translated
 * only when shown, so the stored data stays in one language whatever the interface language.
 */
#include "report/damageeventnames.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace DamageEventNames {

namespace {

// Must equal the context string in every QT_TRANSLATE_NOOP below: translate looks the source text
// up under this context and returns the Ukrainian text unchanged when nothing matches.
constexpr char context[] = "DamageEventNames";

struct CriticalHitName
{
    CriticalHit hit;
    const char* name;
};

const std::array<CriticalHitName, 13>& criticalHitNames()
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

} // namespace

QString criticalHitName(CriticalHit hit)
{
    const auto& names = criticalHitNames();
    const auto found =
        std::find_if(names.cbegin(), names.cend(), [hit](const CriticalHitName& entry) { return entry.hit == hit; });
    // A kind without an entry gives an empty string rather than a source word.
    return found == names.cend() ? QString() : QCoreApplication::translate(context, found->name);
}

QString shownCriticalHit(const QString& stored)
{
    const std::optional<CriticalHit> hit = criticalHitFromText(stored);
    // Text that criticalHitFromText does not recognise is passed through unchanged, so nothing
    // stored drops out of view.
    return hit ? criticalHitName(*hit) : stored;
}

QString shownVehicleName(const QString& stored)
{
    return stored == unknownVehicleName() ? QCoreApplication::translate(context, unknownVehicle) : stored;
}

} // namespace DamageEventNames

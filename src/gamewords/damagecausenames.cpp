/*
 * Names a damage cause by finding its row in a fixed table. It then translates either the row's
 * name or, for self-inflicted damage, the row's second name.
 */
#include "gamewords/damagecausenames.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

constexpr char context[] = "DamageCauseNames";

struct CauseName
{
    DamageCause cause;
    const char* name;
    const char* selfInflictedName;
};

// Ramming is the only row with a different self-inflicted name; the other rows repeat their name
// in both columns.
const std::array<CauseName, 5>& causeNames()
{
    static const std::array<CauseName, 5> names = {{
        {DamageCause::Shot, QT_TRANSLATE_NOOP("DamageCauseNames", "Постріл"),
         QT_TRANSLATE_NOOP("DamageCauseNames", "Постріл")},
        {DamageCause::Fire, QT_TRANSLATE_NOOP("DamageCauseNames", "Пожежа"),
         QT_TRANSLATE_NOOP("DamageCauseNames", "Пожежа")},
        {DamageCause::Ramming, QT_TRANSLATE_NOOP("DamageCauseNames", "Таран"),
         QT_TRANSLATE_NOOP("DamageCauseNames", "Зіткнення")},
        {DamageCause::World, QT_TRANSLATE_NOOP("DamageCauseNames", "Падіння або утоплення"),
         QT_TRANSLATE_NOOP("DamageCauseNames", "Падіння або утоплення")},
        {DamageCause::Other, QT_TRANSLATE_NOOP("DamageCauseNames", "Інше"),
         QT_TRANSLATE_NOOP("DamageCauseNames", "Інше")},
    }};
    return names;
}

} // namespace

QString damageCauseName(DamageCause cause, bool selfInflicted)
{
    const auto& names = causeNames();
    const auto found =
        std::find_if(names.cbegin(), names.cend(), [cause](const CauseName& entry) { return entry.cause == cause; });
    // A value outside these five causes has no row and gives an empty string rather than a name.
    if (found == names.cend())
        return {};
    // Both columns share one context, so a text that appears twice has a single translation.
    return QCoreApplication::translate(context, selfInflicted ? found->selfInflictedName : found->name);
}

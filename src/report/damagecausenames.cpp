/*
 * Gives the Ukrainian word for a damage cause, with a separate word for damage the player did to
 * themselves. Lookup is a linear search over a five-entry table built once, on first use.
 */
#include "report/damagecausenames.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace {

struct CauseName
{
    DamageCause cause;
    QString name;
    QString selfInflictedName;
};

// Only ramming has its own self-inflicted word; every other entry repeats its name.
const std::array<CauseName, 5>& causeNames()
{
    static const std::array<CauseName, 5> names = {{
        {DamageCause::Shot, u"Постріл"_s, u"Постріл"_s},
        {DamageCause::Fire, u"Пожежа"_s, u"Пожежа"_s},
        {DamageCause::Ramming, u"Таран"_s, u"Зіткнення"_s},
        {DamageCause::World, u"Падіння або утоплення"_s, u"Падіння або утоплення"_s},
        {DamageCause::Other, u"Інше"_s, u"Інше"_s},
    }};
    return names;
}

} // namespace

QString damageCauseName(DamageCause cause, bool selfInflicted)
{
    const auto& names = causeNames();
    const auto found =
        std::find_if(names.cbegin(), names.cend(), [cause](const CauseName& entry) { return entry.cause == cause; });
    // A cause the table lacks yields an empty string.
    if (found == names.cend())
        return {};
    return selfInflicted ? found->selfInflictedName : found->name;
}

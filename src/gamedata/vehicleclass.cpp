/*
 * Converts between vehicle classes and the game's class tags through one table, classTags, which
 * both functions search in order.
 */
#include "gamedata/vehicleclass.h"

#include <algorithm>

namespace {

struct ClassTag
{
    VehicleClass vehicleClass;
    QStringView tag;
};

// Each class and each tag appears once, so both lookups are unambiguous, and Unknown converts to a
// tag and back.
constexpr ClassTag classTags[] = {
    {VehicleClass::Light, u"lightTank"}, {VehicleClass::Medium, u"mediumTank"},
    {VehicleClass::Heavy, u"heavyTank"}, {VehicleClass::TankDestroyer, u"AT-SPG"},
    {VehicleClass::Artillery, u"SPG"},   {VehicleClass::Unknown, u"unknown"},
};

} // namespace

QString vehicleClassTag(VehicleClass vehicleClass)
{
    const auto* found = std::find_if(std::begin(classTags), std::end(classTags),
                                     [vehicleClass](const ClassTag& row) { return row.vehicleClass == vehicleClass; });
    // Only a value outside the enum misses the table, and it gives an empty string.
    return found == std::end(classTags) ? QString() : found->tag.toString();
}

std::optional<VehicleClass> vehicleClassFromTag(QStringView tag)
{
    const auto* found =
        std::find_if(std::begin(classTags), std::end(classTags), [tag](const ClassTag& row) { return row.tag == tag; });
    if (found == std::end(classTags))
        return std::nullopt;
    return found->vehicleClass;
}

#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <optional>

// The game's vehicle classes, and a vehicle nobody could identify.
enum class VehicleClass
{
    Light,
    Medium,
    Heavy,
    TankDestroyer,
    Artillery,
    Unknown,
};

// The known classes in the order players list them: light, medium, heavy, tank destroyer, artillery.
inline constexpr std::array<VehicleClass, 5> knownVehicleClasses{VehicleClass::Light, VehicleClass::Medium,
                                                                 VehicleClass::Heavy, VehicleClass::TankDestroyer,
                                                                 VehicleClass::Artillery};

// The game's own tag of a class, as its vehicle list and varnholt-cli write it: Light -> "lightTank",
// TankDestroyer -> "AT-SPG", Unknown -> "unknown".
QString vehicleClassTag(VehicleClass vehicleClass);

// The class of an exact tag; nothing for any other text ("LightTank" included).
std::optional<VehicleClass> vehicleClassFromTag(QStringView tag);

#pragma once

#include "gamedata/vehicleclass.h"

#include <QMap>
#include <QString>
#include <QStringList>

// One vehicle as the program knows it. A vehicle the catalogue does not know
// has tier 0 and type Unknown.
struct VehicleInfo
{
    int tier = 0;
    VehicleClass type = VehicleClass::Unknown;
    QString name; // display name

    friend bool operator==(const VehicleInfo&, const VehicleInfo&) = default;
};

// The compiled-in vehicle table, keyed by the game's own spelling of the
// vehicle name (case- and accent-exact) and ordered by plain QString
// comparison. It is built once before main() runs and never changes, so any
// thread may read it; it is safe to call from other static initialisers too.
const QMap<QString, VehicleInfo>& vehicleCatalogue();

// The display names of the catalogue's vehicles of a tier, each once, in the
// order of the table's rows (heavy, medium and light tanks, tank destroyers,
// artillery): 11 -> {"КР-1", "AMX 67 Imbattable", ...}.
QStringList catalogueVehicleNames(int tier);

// Reduces a game vehicle tag to the vehicle's short name:
// "ussr-R45_IS-7" -> "IS-7", "germany-G92_VK7201" -> "VK 72.01 (K)",
// "IS-7" (no underscore) -> "IS-7".
QString cleanVehicleTag(const QString& tag);

// Finds the record for a vehicle tag: exact key first, then the first key in
// map order that contains the cleaned name or is contained in it (case
// ignored, accents not). "usa-A63_M46_Patton" -> "M46 Patton". A miss, and an
// empty cleaned name, give { 0, Unknown, cleaned name }.
VehicleInfo lookupVehicle(const QString& tag);

#pragma once

#include "gamedata/vehicleclass.h"

#include <QString>

#include <span>

// One row of the vehicle table as written in the source; `name` is empty when
// the display name equals the key.
struct VehicleCatalogueRow
{
    QString key;
    int tier = 0;
    VehicleClass type = VehicleClass::Unknown;
    QString name = {};
};

// All rows in the order of the table, each key once.
std::span<const VehicleCatalogueRow> vehicleCatalogueRows();

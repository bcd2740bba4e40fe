#pragma once

#include <QString>

#include <span>

// One row of the vehicle table as written in the source; `name` is empty when
// the display name equals the key.
struct VehicleCatalogueRow
{
    QString key;
    int tier = 0;
    QString type;
    QString name = {};
};

// All rows in insertion order. A later row with an existing key replaces the
// earlier one when the catalogue map is built.
std::span<const VehicleCatalogueRow> vehicleCatalogueRows();

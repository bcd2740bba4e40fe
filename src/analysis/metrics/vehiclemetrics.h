#pragma once

#include "analysis/metrics/vehicleidentification.h"

#include <QVariantMap>

// Puts the seven vehicle keys of a metrics map (name, full name, tier, class, premium, tag and how it was found).
void insertVehicleMetrics(QVariantMap& metrics, const VehicleIdentity& vehicle);

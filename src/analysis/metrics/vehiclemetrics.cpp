#include "analysis/metrics/vehiclemetrics.h"

#include "analysis/metrics/metrickeys.h"

void insertVehicleMetrics(QVariantMap& metrics, const VehicleIdentity& vehicle)
{
    metrics.insert(MetricKeys::cleanVehicleName, vehicle.name);
    metrics.insert(MetricKeys::vehicleTier, vehicle.tier);
    metrics.insert(MetricKeys::vehicleType, vehicle.vehicleClass);
    metrics.insert(MetricKeys::vehicleTag, vehicle.tag);
    metrics.insert(MetricKeys::vehicleFullName, vehicle.fullName);
    metrics.insert(MetricKeys::vehiclePremium, vehicle.premium);
    metrics.insert(MetricKeys::vehicleIdentifiedBy, vehicleMatchName(vehicle.match));
}

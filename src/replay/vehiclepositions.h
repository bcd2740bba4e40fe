#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QSet>

#include <optional>

// Where one vehicle was at one moment of the battle: world metres, x towards the east and z towards the north; the
// hull's yaw in radians, 0 facing +z and pi/2 facing +x.
struct PositionSample
{
    float clock = 0.0f;
    float x = 0.0f;
    float z = 0.0f;
    float height = 0.0f;
    float yaw = 0.0f;

    friend bool operator==(const PositionSample&, const PositionSample&) = default;
};

// The positions of a battle's vehicles, each vehicle's in clock order. The recorder's own vehicle has them for the
// whole recording; any other only while the recorder's client followed it.
struct VehiclePositions
{
    QHash<quint32, QList<PositionSample>> byEntity;

    qsizetype sampleCount() const;
    // The entity's last sample at or before the clock; nothing before its first sample or for an entity without any.
    std::optional<PositionSample> at(quint32 entityId, float clock) const;

    friend bool operator==(const VehiclePositions&, const VehiclePositions&) = default;
};

// The positions that the battle stream's position packets give for the battle's vehicles (the entity ids of the
// replay's first block).
//
// The payload's layout changed between game versions (45 or 49 bytes, the coordinates at a different offset), so it
// is found from the data, as the health method is: every position packet is tried under each layout, and the layout
// that more of them fit, by clearly more than the other, is the one read. A packet fits when it has the layout's size,
// its attached-vehicle field is 0 (else it moves something mounted on a vehicle), its entity is one of the battle's
// vehicles, its coordinates are finite and within a few kilometres of the origin, and it lies within reach of the
// entity's previous fitting packet. Only fitting packets are kept.
//
// Empty when no layout fits clearly best, or when nothing fits.
VehiclePositions readVehiclePositions(QByteArrayView packets, const QSet<quint32>& vehicleEntityIds);

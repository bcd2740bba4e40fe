#pragma once

#include <QByteArrayView>

#include <array>
#include <optional>

// The value sizes of a vehicle's properties as their updates (packet type 7) show them in one stream, for the
// property ids 0 to 255 that a property block can name.
class PropertySizes final
{
public:
    void add(qint32 propertyId, qsizetype size);

    // Bit n set: some update was n bytes long (1 to 31). Bit 0 set: some update had another length, one no value
    // in a property block is taken to have. 0: the property was never updated.
    quint32 seen(int propertyId) const;

private:
    std::array<quint32, 256> m_seen{};
};

// The health a vehicle has when the stream creates it (packet type 5): int32 entity id, then a header of 42 or 46
// bytes in all (the size depends on the game version) whose last int32 is the length of the rest. The rest is the
// property block: a uint8 count, then that many (uint8 property id, value) entries in strictly ascending id order,
// the health an int16.
//
// The block does not say how long a value is, so the walk to the health entry takes each value to be as long as
// that property's updates were. A property never updated may be any fixed-width number (1, 2, 4 or 8 bytes); the
// shortest width after which the walk still reaches the health entry with ascending ids is taken.
//
// Nothing when the payload has neither header, or no walk reaches the health entry.
std::optional<int> healthAtCreation(QByteArrayView payload, int healthProperty, const PropertySizes& sizes);

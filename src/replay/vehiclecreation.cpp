#include "replay/vehiclecreation.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <vector>

namespace {

constexpr std::array<qsizetype, 2> creationHeaderSizes = {42, 46};
constexpr qsizetype blockLengthSize = 4;
constexpr qsizetype healthSize = 2;
constexpr int otherSizeBit = 0;
constexpr int widestKnownSize = 31;
constexpr quint32 fixedWidthSizes = (1u << 1) | (1u << 2) | (1u << 4) | (1u << 8);
constexpr int propertyIds = 256;
// Each entry of a walk advances past an id byte and a value of at most 31 bytes, and the ids rise, so no walk
// reaches beyond this position.
constexpr qsizetype farthestEntry = 1 + propertyIds * (1 + widestKnownSize);

// Finds the health entry of a property block by trying the possible value sizes, the shortest first. A position
// from which no walk reaches the health entry stays a dead end whatever led there (the id at a position is its own
// byte), so each position is tried once and a crafted block cannot make the search explode.
class PropertyBlockWalk final
{
public:
    PropertyBlockWalk(QByteArrayView block, int healthProperty, const PropertySizes& sizes)
        : m_block(block)
        , m_healthProperty(healthProperty)
        , m_sizes(sizes)
        , m_deadEnds(std::min(block.size(), farthestEntry))
    {}

    std::optional<int> health()
    {
        const bool hasEntries = m_block.size() > 1 && m_block[0] != 0;
        return hasEntries ? healthFrom(1) : std::nullopt;
    }

private:
    std::optional<int> healthFrom(qsizetype position)
    {
        const int propertyId = static_cast<quint8>(m_block[position]);
        if (propertyId == m_healthProperty) {
            if (position + 1 + healthSize > m_block.size())
                return std::nullopt;
            return qFromLittleEndian<qint16>(m_block.data() + position + 1);
        }
        if (propertyId > m_healthProperty || m_deadEnds[position])
            return std::nullopt;
        for (quint32 sizes = possibleSizes(propertyId); sizes != 0; sizes &= sizes - 1) {
            const qsizetype next = position + 1 + std::countr_zero(sizes);
            if (next < qsizetype(m_deadEnds.size()) && static_cast<quint8>(m_block[next]) > propertyId) {
                if (const std::optional<int> health = healthFrom(next))
                    return health;
            }
        }
        m_deadEnds[position] = true;
        return std::nullopt;
    }

    quint32 possibleSizes(int propertyId) const
    {
        const quint32 seen = m_sizes.seen(propertyId);
        if (seen == 0)
            return fixedWidthSizes;
        return (seen & (1u << otherSizeBit)) ? 0 : seen;
    }

    QByteArrayView m_block;
    int m_healthProperty = 0;
    const PropertySizes& m_sizes;
    std::vector<bool> m_deadEnds;
};

} // namespace

void PropertySizes::add(qint32 propertyId, qsizetype size)
{
    if (propertyId < 0 || propertyId >= propertyIds)
        return;
    const bool known = size >= 1 && size <= widestKnownSize;
    m_seen[propertyId] |= 1u << (known ? int(size) : otherSizeBit);
}

quint32 PropertySizes::seen(int propertyId) const
{
    return propertyId >= 0 && propertyId < propertyIds ? m_seen[propertyId] : 0;
}

std::optional<int> healthAtCreation(QByteArrayView payload, int healthProperty, const PropertySizes& sizes)
{
    for (const qsizetype headerSize : creationHeaderSizes) {
        if (payload.size() <= headerSize)
            continue;
        const qint32 blockLength = qFromLittleEndian<qint32>(payload.data() + headerSize - blockLengthSize);
        if (blockLength != payload.size() - headerSize)
            continue;
        if (const std::optional<int> health =
                PropertyBlockWalk(payload.sliced(headerSize), healthProperty, sizes).health())
            return health;
    }
    return std::nullopt;
}

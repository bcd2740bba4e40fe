#pragma once

#include <QSet>

#include <algorithm>
#include <vector>

// The entity ids of a battle's vehicles, asked about for nearly every packet of its stream. The ids of one battle
// lie close together (a few dozen consecutive numbers), so membership is one bit of a bitmap over their range; ids
// spread too widely for that are searched in a sorted list instead.
class EntityIdSet final
{
public:
    explicit EntityIdSet(const QSet<quint32>& ids);

    bool contains(quint32 id) const
    {
        if (!m_sorted.empty())
            return std::binary_search(m_sorted.cbegin(), m_sorted.cend(), id);
        // Ids below the first wrap around to large offsets and fall outside the bitmap.
        const quint32 offset = id - m_first;
        return offset < m_bits.size() && m_bits[offset];
    }

private:
    quint32 m_first = 0;
    std::vector<bool> m_bits;
    std::vector<quint32> m_sorted;
};

#include "replay/entityidset.h"

namespace {
constexpr quint32 largestBitmap = 1u << 16;
}

EntityIdSet::EntityIdSet(const QSet<quint32>& ids)
{
    if (ids.isEmpty())
        return;
    const auto [lowest, highest] = std::minmax_element(ids.cbegin(), ids.cend());
    if (*highest - *lowest >= largestBitmap) {
        m_sorted.assign(ids.cbegin(), ids.cend());
        std::sort(m_sorted.begin(), m_sorted.end());
        return;
    }
    m_first = *lowest;
    m_bits.assign(*highest - *lowest + 1, false);
    for (const quint32 id : ids)
        m_bits[id - m_first] = true;
}

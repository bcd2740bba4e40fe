#include "replay/vehiclepositions.h"

#include "replay/entityidset.h"
#include "replay/gamepackets.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Where a position packet's payload holds its fields. The entity id is always at 0.
struct PositionLayout
{
    qsizetype size = 0;
    qsizetype attachedVehicleOffset = 0;
    qsizetype coordinatesOffset = 0; // x, height, z
    qsizetype yawOffset = 0;         // yaw, pitch, roll
};

// The newer layout first; the older one carries a space id between the entity and the attached vehicle.
constexpr std::array positionLayouts{
    PositionLayout{45, 4, 8, 32},
    PositionLayout{49, 8, 12, 36},
};

// Arenas are at most a few kilometres across, centred near the origin.
constexpr float coordinateLimit = 5000.0f;
// Faster than any vehicle drives or falls, with room for the position error of two packets at one clock.
constexpr float greatestSpeed = 100.0f;
constexpr float jumpAllowance = 50.0f;
// How many times more packets the chosen layout must fit than the other.
constexpr int clearMargin = 2;

bool withinArenaReach(float coordinate)
{
    return std::isfinite(coordinate) && std::abs(coordinate) <= coordinateLimit;
}

// Compared squared: a square root for each of fifty thousand samples would cost more than reading them.
bool withinReach(const PositionSample& previous, const PositionSample& next)
{
    const float dx = next.x - previous.x;
    const float dz = next.z - previous.z;
    const float dh = next.height - previous.height;
    const float reach = jumpAllowance + greatestSpeed * std::abs(next.clock - previous.clock);
    return dx * dx + dz * dz + dh * dh <= reach * reach;
}

// The packets that fit one layout, read with it.
class LayoutCandidate final
{
public:
    explicit LayoutCandidate(const PositionLayout& layout)
        : m_layout(layout)
    {}

    qsizetype payloadSize() const { return m_layout.size; }
    int fits() const { return m_fits; }

    void add(float clock, const char* payload, const EntityIdSet& vehicleIds)
    {
        if (qFromLittleEndian<quint32>(payload + m_layout.attachedVehicleOffset) != 0)
            return;
        const quint32 entityId = qFromLittleEndian<quint32>(payload);
        if (!vehicleIds.contains(entityId))
            return;
        const char* coordinates = payload + m_layout.coordinatesOffset;
        PositionSample sample;
        sample.clock = clock;
        sample.x = qFromLittleEndian<float>(coordinates);
        sample.height = qFromLittleEndian<float>(coordinates + 4);
        sample.z = qFromLittleEndian<float>(coordinates + 8);
        sample.yaw = qFromLittleEndian<float>(payload + m_layout.yawOffset);
        if (!withinArenaReach(sample.x) || !withinArenaReach(sample.height) || !withinArenaReach(sample.z))
            return;
        QList<PositionSample>& samples = m_positions.byEntity[entityId];
        if (!samples.isEmpty() && !withinReach(samples.constLast(), sample))
            return;
        samples.append(sample);
        ++m_fits;
    }

    VehiclePositions takePositions() { return std::move(m_positions); }

private:
    PositionLayout m_layout;
    int m_fits = 0;
    VehiclePositions m_positions;
};

void sortByClock(VehiclePositions& positions)
{
    const auto earlier = [](const PositionSample& left, const PositionSample& right) {
        return left.clock < right.clock;
    };
    for (QList<PositionSample>& samples : positions.byEntity) {
        if (!std::is_sorted(samples.cbegin(), samples.cend(), earlier))
            std::stable_sort(samples.begin(), samples.end(), earlier);
    }
}

} // namespace

qsizetype VehiclePositions::sampleCount() const
{
    qsizetype count = 0;
    for (const QList<PositionSample>& samples : byEntity)
        count += samples.size();
    return count;
}

std::optional<PositionSample> VehiclePositions::at(quint32 entityId, float clock) const
{
    const auto found = byEntity.constFind(entityId);
    if (found == byEntity.cend())
        return std::nullopt;
    const auto after = std::upper_bound(found->cbegin(), found->cend(), clock,
                                        [](float time, const PositionSample& sample) { return time < sample.clock; });
    if (after == found->cbegin())
        return std::nullopt;
    return *(after - 1);
}

VehiclePositions readVehiclePositions(QByteArrayView packets, const QSet<quint32>& vehicleEntityIds)
{
    const EntityIdSet vehicleIds(vehicleEntityIds);
    std::array candidates{LayoutCandidate(positionLayouts[0]), LayoutCandidate(positionLayouts[1])};
    GamePacketReader reader(packets);
    while (const std::optional<GamePacket> packet = reader.next()) {
        if (packet->type != GamePacketType::position)
            continue;
        for (LayoutCandidate& candidate : candidates) {
            if (packet->payload.size() == candidate.payloadSize())
                candidate.add(packet->clock, packet->payload.data(), vehicleIds);
        }
    }
    const auto best = std::max_element(candidates.begin(), candidates.end(),
                                       [](const auto& left, const auto& right) { return left.fits() < right.fits(); });
    const bool clearlyBest = std::all_of(candidates.cbegin(), candidates.cend(), [&best](const auto& other) {
        return &other == &*best || best->fits() > clearMargin * other.fits();
    });
    if (best->fits() == 0 || !clearlyBest)
        return {};
    VehiclePositions positions = best->takePositions();
    sortByClock(positions);
    return positions;
}

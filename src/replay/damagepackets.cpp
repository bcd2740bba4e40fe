#include "replay/damagepackets.h"

#include <QtEndian>

#include <cstring>
#include <optional>

namespace {

constexpr qsizetype headerSize = 13;
constexpr qint8 entityMethodPacket = 8;
constexpr qint32 firstDamageMethod = 90;
constexpr qint32 lastDamageMethod = 110;
constexpr qsizetype methodFieldsEnd = 12;
constexpr qsizetype damageFieldsStart = 22;

// Little-endian fields of one payload; a field that does not fit wholly reads as 0.
class PayloadFields final
{
public:
    explicit PayloadFields(QByteArrayView payload)
        : m_payload(payload)
    {}

    template <typename Integer> Integer at(qsizetype offset) const
    {
        if (offset + qsizetype(sizeof(Integer)) > m_payload.size())
            return 0;
        return qFromLittleEndian<Integer>(m_payload.data() + offset);
    }

private:
    QByteArrayView m_payload;
};

float clockAt(const char* header)
{
    double clock = 0.0;
    std::memcpy(&clock, header, sizeof clock);
    return static_cast<float>(qFromLittleEndian(clock));
}

std::optional<ShotEvent> damageEvent(float clock, QByteArrayView payload, const VehicleRoster& roster)
{
    if (payload.size() < methodFieldsEnd)
        return std::nullopt;
    const PayloadFields fields(payload);
    const qint32 method = fields.at<qint32>(4);
    if (method < firstDamageMethod || method > lastDamageMethod || payload.size() < damageFieldsStart)
        return std::nullopt;
    return shotEventFromFlags(clock, static_cast<quint32>(fields.at<qint32>(20)),
                              static_cast<quint32>(fields.at<qint32>(0)), fields.at<qint16>(24), fields.at<quint16>(30),
                              roster);
}

} // namespace

DamagePacketWalk walkDamagePackets(QByteArrayView packets, const VehicleRoster& roster)
{
    DamagePacketWalk walk;
    const char* const data = packets.data();
    qsizetype position = 0;
    // A remainder too short for a whole header cannot carry a payload, so the walk ends there.
    while (packets.size() - position >= headerSize) {
        const qint8 type = static_cast<qint8>(data[position]);
        const float clock = clockAt(data + position + 1);
        const qint32 length = qFromLittleEndian<qint32>(data + position + 9);
        position += headerSize;
        if (length < 0 || length > packets.size() - position) {
            walk.brokenPacket = true;
            break;
        }
        if (type == entityMethodPacket) {
            if (std::optional<ShotEvent> event = damageEvent(clock, packets.sliced(position, length), roster))
                walk.events.append(std::move(*event));
        }
        position += length;
    }
    return walk;
}

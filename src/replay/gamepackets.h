#pragma once

#include <QByteArrayView>
#include <QtEndian>

#include <optional>

// One packet of the battle stream that the game writes after the last block: a little-endian uint32 payload length,
// uint32 packet type and float32 clock (seconds), then the payload.
struct GamePacket
{
    quint32 type = 0;
    float clock = 0.0f;
    QByteArrayView payload;
};

// Packet types read by this program.
namespace GamePacketType {
inline constexpr quint32 entityCreated = 5;
inline constexpr quint32 propertyChanged = 7;
inline constexpr quint32 methodCalled = 8;
inline constexpr quint32 position = 10;
} // namespace GamePacketType

// Reads the packets of an inflated stream one after the other.
class GamePacketReader final
{
public:
    explicit GamePacketReader(QByteArrayView stream)
        : m_stream(stream)
    {}

    // The next packet; nothing at the end of the stream or at a packet that runs past it. Defined here so that the
    // walks over a hundred thousand packets inline it.
    std::optional<GamePacket> next()
    {
        if (m_stream.size() - m_position < headerSize)
            return std::nullopt;
        const char* header = m_stream.data() + m_position;
        const quint32 length = qFromLittleEndian<quint32>(header);
        if (length > quint64(m_stream.size() - m_position - headerSize))
            return std::nullopt;
        GamePacket packet;
        packet.type = qFromLittleEndian<quint32>(header + 4);
        packet.clock = qFromLittleEndian<float>(header + 8);
        packet.payload = m_stream.sliced(m_position + headerSize, length);
        m_position += headerSize + length;
        return packet;
    }

    // Every packet was read and the last one ended exactly where the stream ends.
    bool reachedEnd() const { return m_position == m_stream.size(); }

private:
    static constexpr qsizetype headerSize = 12;

    QByteArrayView m_stream;
    qsizetype m_position = 0;
};

// The payload of a method call or a property change of an entity: int32 entity id, int32 method or property id,
// int32 argument length, then the arguments.
struct EntityMessage
{
    quint32 entityId = 0;
    qint32 memberId = 0;
    QByteArrayView arguments;
};

// Nothing when the payload is too short for the fields or for the arguments it declares.
std::optional<EntityMessage> entityMessage(const GamePacket& packet);

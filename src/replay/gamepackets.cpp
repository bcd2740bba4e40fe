#include "replay/gamepackets.h"

#include <QtEndian>

namespace {
constexpr qsizetype PacketHeaderSize = 12;
constexpr qsizetype MessageHeaderSize = 12;
} // namespace

std::optional<GamePacket> GamePacketReader::next()
{
    if (m_stream.size() - m_position < PacketHeaderSize)
        return std::nullopt;
    const char* header = m_stream.data() + m_position;
    const quint32 length = qFromLittleEndian<quint32>(header);
    if (length > quint64(m_stream.size() - m_position - PacketHeaderSize))
        return std::nullopt;
    GamePacket packet;
    packet.type = qFromLittleEndian<quint32>(header + 4);
    packet.clock = qFromLittleEndian<float>(header + 8);
    packet.payload = m_stream.sliced(m_position + PacketHeaderSize, length);
    m_position += PacketHeaderSize + length;
    return packet;
}

std::optional<EntityMessage> entityMessage(const GamePacket& packet)
{
    const QByteArrayView payload = packet.payload;
    if (payload.size() < MessageHeaderSize)
        return std::nullopt;
    const qint32 length = qFromLittleEndian<qint32>(payload.data() + 8);
    if (length < 0 || length > payload.size() - MessageHeaderSize)
        return std::nullopt;
    EntityMessage message;
    message.entityId = qFromLittleEndian<quint32>(payload.data());
    message.memberId = qFromLittleEndian<qint32>(payload.data() + 4);
    message.arguments = payload.sliced(MessageHeaderSize, length);
    return message;
}

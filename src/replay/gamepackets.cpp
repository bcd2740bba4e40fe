#include "replay/gamepackets.h"

#include <QtEndian>

namespace {
constexpr qsizetype messageHeaderSize = 12;
} // namespace

std::optional<EntityMessage> entityMessage(const GamePacket& packet)
{
    const QByteArrayView payload = packet.payload;
    if (payload.size() < messageHeaderSize)
        return std::nullopt;
    const qint32 length = qFromLittleEndian<qint32>(payload.data() + 8);
    if (length < 0 || length > payload.size() - messageHeaderSize)
        return std::nullopt;
    EntityMessage message;
    message.entityId = qFromLittleEndian<quint32>(payload.data());
    message.memberId = qFromLittleEndian<qint32>(payload.data() + 4);
    message.arguments = payload.sliced(messageHeaderSize, length);
    return message;
}

#include "replay/arenaperiods.h"

#include "replay/entityidset.h"
#include "replay/gamepackets.h"
#include "replay/inflate.h"

#include <QHash>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

namespace {

// The string of an update: after the kind, a uint8 length, or this marker and a uint24 length.
constexpr quint8 longStringMarker = 0xFF;
constexpr qsizetype longLengthSize = 3;
// A period update is a few dozen bytes compressed; larger strings (the vehicle list, statistics) are other updates
// and are not inflated, which also bounds what a damaged file can make the reader inflate.
constexpr qsizetype largestPeriodString = 512;
constexpr quint8 zlibHeader = 0x78;
// Room that qUncompress starts with; it grows when a stream inflates to more.
constexpr quint32 inflatedSizeGuess = 256;

// The opcodes of Python's pickle (protocol 2) that the start of a period tuple uses.
namespace Pickle {
constexpr quint8 protocol = 0x80;
constexpr quint8 mark = '(';
constexpr quint8 byteInteger = 'K';  // uint8
constexpr quint8 shortInteger = 'M'; // uint16, little-endian
constexpr quint8 integer = 'J';      // int32, little-endian
constexpr quint8 binaryFloat = 'G';  // float64, big-endian
} // namespace Pickle

// Reads the leading numbers of a pickled tuple: "\x80\x02(K\x03G...M\x84\x03]q\x01t." -> 3, 83207.2, 900. Nothing of
// the tuple after them is read.
class PickledNumbers final
{
public:
    explicit PickledNumbers(QByteArrayView pickle)
        : m_pickle(pickle)
    {
        if (take(2) && quint8(m_pickle[0]) == Pickle::protocol) {
            m_position = 2;
            // A tuple of up to three items has no mark; a longer one has.
            if (m_position < m_pickle.size() && quint8(m_pickle[m_position]) == Pickle::mark)
                ++m_position;
            m_valid = true;
        }
    }

    // The next item as an integer; nothing when it is something else.
    std::optional<qint64> integer()
    {
        if (!m_valid || !take(1))
            return std::nullopt;
        const quint8 opcode = quint8(m_pickle[m_position]);
        const qsizetype size = opcode == Pickle::byteInteger    ? 1
                               : opcode == Pickle::shortInteger ? 2
                               : opcode == Pickle::integer      ? 4
                                                                : 0;
        if (size == 0 || !take(1 + size))
            return fail();
        const char* value = m_pickle.data() + m_position + 1;
        m_position += 1 + size;
        if (size == 1)
            return quint8(*value);
        if (size == 2)
            return qFromLittleEndian<quint16>(value);
        return qFromLittleEndian<qint32>(value);
    }

    // The next item as a number, integer or float; nothing when it is something else.
    std::optional<double> number()
    {
        if (!m_valid || !take(1))
            return std::nullopt;
        if (quint8(m_pickle[m_position]) != Pickle::binaryFloat) {
            const std::optional<qint64> whole = integer();
            return whole ? std::optional(double(*whole)) : std::nullopt;
        }
        if (!take(9))
            return fail();
        const double value = qFromBigEndian<double>(m_pickle.data() + m_position + 1);
        m_position += 9;
        return std::isfinite(value) ? std::optional(value) : fail();
    }

    // The next item as a float; nothing when it is something else.
    std::optional<double> floatingPoint()
    {
        if (!m_valid || !take(1) || quint8(m_pickle[m_position]) != Pickle::binaryFloat)
            return std::nullopt;
        return number();
    }

private:
    // Whether this many bytes are left from the position.
    bool take(qsizetype bytes) const { return m_pickle.size() - m_position >= bytes; }

    std::nullopt_t fail()
    {
        m_valid = false;
        return std::nullopt;
    }

    QByteArrayView m_pickle;
    qsizetype m_position = 0;
    bool m_valid = false;
};

// The string argument after the kind of update, when it fills the arguments exactly.
std::optional<QByteArrayView> updateString(QByteArrayView arguments)
{
    if (arguments.size() < 2)
        return std::nullopt;
    qsizetype start = 2;
    qsizetype length = quint8(arguments[1]);
    if (length == longStringMarker) {
        if (arguments.size() < 2 + longLengthSize)
            return std::nullopt;
        const auto* bytes = reinterpret_cast<const quint8*>(arguments.data()) + 2;
        length = bytes[0] | bytes[1] << 8 | bytes[2] << 16;
        start += longLengthSize;
    }
    if (arguments.size() - start != length)
        return std::nullopt;
    return arguments.sliced(start);
}

// The pickle of an update string: as it is, or inflated when it is compressed.
std::optional<QByteArray> updatePickle(QByteArrayView string)
{
    if (string.isEmpty() || string.size() > largestPeriodString)
        return std::nullopt;
    if (quint8(string[0]) == Pickle::protocol)
        return string.toByteArray();
    if (quint8(string[0]) != zlibHeader)
        return std::nullopt;
    QByteArray framed(4, Qt::Uninitialized);
    qToBigEndian<quint32>(inflatedSizeGuess, framed.data());
    framed.append(string.data(), string.size());
    QByteArray inflated = inflateFramed(framed);
    return inflated.isEmpty() ? std::nullopt : std::optional(std::move(inflated));
}

// The period a call announces; nothing when its arguments are not a period update.
std::optional<ArenaPeriod> announcedPeriod(QByteArrayView arguments)
{
    const std::optional<QByteArrayView> string = updateString(arguments);
    if (!string)
        return std::nullopt;
    const std::optional<QByteArray> pickle = updatePickle(*string);
    if (!pickle)
        return std::nullopt;
    PickledNumbers tuple(*pickle);
    const std::optional<qint64> period = tuple.integer();
    const std::optional<double> endTime = tuple.floatingPoint();
    const std::optional<double> length = tuple.number();
    if (!period || !endTime || !length || *period < qint64(ArenaPeriod::Waiting) ||
        *period > qint64(ArenaPeriod::AfterBattle) || *length < 0)
        return std::nullopt;
    return ArenaPeriod(*period);
}

// The calls of one method of one entity with one kind of update.
struct UpdateSource
{
    quint32 entityId = 0;
    qint32 method = 0;
    quint8 kind = 0;

    friend bool operator==(const UpdateSource&, const UpdateSource&) = default;
};

size_t qHash(const UpdateSource& source, size_t seed = 0)
{
    return qHashMulti(seed, source.entityId, source.method, source.kind);
}

bool precedes(const UpdateSource& left, const UpdateSource& right)
{
    return std::tie(left.entityId, left.method, left.kind) < std::tie(right.entityId, right.method, right.kind);
}

bool periodsNeverGoBack(const QList<ArenaPeriodChange>& changes)
{
    return std::is_sorted(
        changes.cbegin(), changes.cend(),
        [](const ArenaPeriodChange& left, const ArenaPeriodChange& right) { return left.period < right.period; });
}

} // namespace

StreamTimes readStreamTimes(QByteArrayView packets, const QSet<quint32>& vehicleEntityIds)
{
    const EntityIdSet vehicleIds(vehicleEntityIds);
    StreamTimes times;
    QHash<UpdateSource, QList<ArenaPeriodChange>> candidates;
    GamePacketReader reader(packets);
    while (const std::optional<GamePacket> packet = reader.next()) {
        if (std::isfinite(packet->clock))
            times.recordingEnd = std::max(times.recordingEnd, packet->clock);
        if (packet->type != GamePacketType::methodCalled)
            continue;
        const std::optional<EntityMessage> call = entityMessage(*packet);
        if (!call || vehicleIds.contains(call->entityId) || call->arguments.size() < 2)
            continue;
        if (const std::optional<ArenaPeriod> period = announcedPeriod(call->arguments)) {
            const UpdateSource source{call->entityId, call->memberId, quint8(call->arguments[0])};
            candidates[source].append({packet->clock, *period});
        }
    }
    const QList<ArenaPeriodChange>* busiest = nullptr;
    UpdateSource busiestSource;
    for (auto it = candidates.cbegin(); it != candidates.cend(); ++it) {
        // Ties, which no real stream has, go to the lowest source, so that a file always reads the same.
        const bool busier = !busiest || it->size() > busiest->size() ||
                            (it->size() == busiest->size() && precedes(it.key(), busiestSource));
        if (busier) {
            busiest = &*it;
            busiestSource = it.key();
        }
    }
    if (busiest && periodsNeverGoBack(*busiest))
        times.periodChanges = *busiest;
    return times;
}

#include "analysis/positions/storedpath.h"

#include "analysis/metrics/replayidentity.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// One point a second shows where a player drove on a map a kilometre across. A sample a little early still counts,
// so that samples a tenth of a second apart give one point a second, not one each 1.1 s.
constexpr float pathInterval = 1.0f;
constexpr float earlyTolerance = 0.05f;

QList<PathPoint> thinnedPath(const QList<PositionSample>& samples, float until)
{
    QList<PathPoint> points;
    const PositionSample* last = nullptr;
    for (const PositionSample& sample : samples) {
        if (sample.clock > until)
            break;
        if (points.isEmpty() || sample.clock - points.last().clock >= pathInterval - earlyTolerance)
            points.append({sample.clock, sample.x, sample.z});
        last = &sample;
    }
    if (last && points.last().clock != last->clock)
        points.append({last->clock, last->x, last->z});
    return points;
}

// --- The binary form ---

constexpr char formatVersion = 1;
// Limits that bytes of any other origin must keep to: a version or kind of battle is a few characters, a clock or
// coordinate a few thousand seconds or metres; the whole form of a long battle a few kilobytes.
constexpr qsizetype maxTextBytes = 64;
constexpr qint64 maxTenths = 100'000'000;
constexpr qsizetype maxEncodedBytes = 1 << 20;
// The fewest bytes a path point (three numbers) and a destruction (three numbers and the flags) can take.
constexpr qsizetype minPointBytes = 3;
constexpr qsizetype minDestructionBytes = 4;

// A destruction's flags byte: the team in bits 0-1, the class in bits 2-4, the recorder in bit 5.
constexpr unsigned teamMask = 0x03;
constexpr unsigned classShift = 2;
constexpr unsigned classMask = 0x07;
constexpr unsigned recorderBit = 0x20;
constexpr unsigned unusedBits = 0xc0;

qint64 tenths(float value)
{
    if (!std::isfinite(value))
        return 0;
    return std::clamp<qint64>(std::llround(double(value) * 10.0), -maxTenths, maxTenths);
}

float fromTenths(qint64 value)
{
    return float(value) / 10.0f;
}

class Writer
{
public:
    void unsignedNumber(quint64 value)
    {
        while (value >= 0x80) {
            m_bytes.append(char((value & 0x7f) | 0x80));
            value >>= 7;
        }
        m_bytes.append(char(value));
    }
    // Zigzag: 0, -1, 1, -2 ... as 0, 1, 2, 3 ..., so that small changes either way take a byte.
    void signedNumber(qint64 value) { unsignedNumber((quint64(value) << 1) ^ quint64(value >> 63)); }
    void text(const QString& value)
    {
        const QByteArray utf8 = value.toUtf8().left(maxTextBytes);
        unsignedNumber(quint64(utf8.size()));
        m_bytes.append(utf8);
    }
    void byte(unsigned value) { m_bytes.append(char(value)); }
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

// Reads what Writer wrote; once anything is wrong every later read fails too.
class Reader
{
public:
    explicit Reader(QByteArrayView bytes)
        : m_bytes(bytes)
    {}

    bool atEnd() const { return m_at == m_bytes.size(); }
    qsizetype remaining() const { return m_bytes.size() - m_at; }

    std::optional<unsigned> byte()
    {
        if (!m_ok || atEnd())
            return fail();
        return unsigned(quint8(m_bytes[m_at++]));
    }
    // At most ten bytes, the last with no bits beyond 64.
    std::optional<quint64> unsignedNumber()
    {
        quint64 value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const std::optional<unsigned> next = byte();
            if (!next)
                return std::nullopt;
            if (shift == 63 && *next > 1)
                return fail();
            value |= quint64(*next & 0x7f) << shift;
            if (!(*next & 0x80))
                return value;
        }
        return fail();
    }
    std::optional<qint64> signedNumber()
    {
        const std::optional<quint64> zigzag = unsignedNumber();
        if (!zigzag)
            return std::nullopt;
        return qint64(*zigzag >> 1) ^ -qint64(*zigzag & 1);
    }
    std::optional<QString> text()
    {
        const std::optional<quint64> size = unsignedNumber();
        if (!size || *size > quint64(std::min(maxTextBytes, remaining())))
            return fail();
        const QByteArrayView utf8 = m_bytes.sliced(m_at, qsizetype(*size));
        m_at += qsizetype(*size);
        return QString::fromUtf8(utf8);
    }
    // A count of items that each take at least itemBytes: more than the bytes left can hold is an error.
    std::optional<qsizetype> count(qsizetype itemBytes)
    {
        const std::optional<quint64> value = unsignedNumber();
        if (!value || *value > quint64(remaining() / itemBytes))
            return fail();
        return qsizetype(*value);
    }

private:
    std::nullopt_t fail()
    {
        m_ok = false;
        return std::nullopt;
    }

    QByteArrayView m_bytes;
    qsizetype m_at = 0;
    bool m_ok = true;
};

// A value in tenths within the range the writer keeps to, or nothing.
std::optional<float> inRange(std::optional<qint64> value)
{
    if (!value || *value < -maxTenths || *value > maxTenths)
        return std::nullopt;
    return fromTenths(*value);
}

void writePoints(Writer& writer, const QList<PathPoint>& points)
{
    writer.unsignedNumber(quint64(points.size()));
    qint64 clock = 0;
    qint64 x = 0;
    qint64 z = 0;
    for (const PathPoint& point : points) {
        const qint64 nextClock = tenths(point.clock);
        const qint64 nextX = tenths(point.x);
        const qint64 nextZ = tenths(point.z);
        writer.signedNumber(nextClock - clock);
        writer.signedNumber(nextX - x);
        writer.signedNumber(nextZ - z);
        clock = nextClock;
        x = nextX;
        z = nextZ;
    }
}

std::optional<QList<PathPoint>> readPoints(Reader& reader)
{
    const std::optional<qsizetype> count = reader.count(minPointBytes);
    if (!count)
        return std::nullopt;
    QList<PathPoint> points;
    points.reserve(*count);
    qint64 clock = 0;
    qint64 x = 0;
    qint64 z = 0;
    for (qsizetype index = 0; index < *count; ++index) {
        const std::optional<qint64> clockChange = reader.signedNumber();
        const std::optional<qint64> xChange = reader.signedNumber();
        const std::optional<qint64> zChange = reader.signedNumber();
        if (!clockChange || !xChange || !zChange)
            return std::nullopt;
        // A change beyond twice the range cannot lead back into it; the others cannot overflow the sum.
        const auto add = [](qint64 total, qint64 change) {
            return change < -2 * maxTenths || change > 2 * maxTenths ? std::optional<qint64>() : total + change;
        };
        const std::optional<float> nextClock = inRange(add(clock, *clockChange));
        const std::optional<float> nextX = inRange(add(x, *xChange));
        const std::optional<float> nextZ = inRange(add(z, *zChange));
        if (!nextClock || !nextX || !nextZ)
            return std::nullopt;
        clock += *clockChange;
        x += *xChange;
        z += *zChange;
        points.append({*nextClock, *nextX, *nextZ});
    }
    return points;
}

void writeDestructions(Writer& writer, const QList<DestructionPlace>& places)
{
    writer.unsignedNumber(quint64(places.size()));
    for (const DestructionPlace& place : places) {
        writer.signedNumber(tenths(place.clock));
        writer.signedNumber(tenths(place.x));
        writer.signedNumber(tenths(place.z));
        const unsigned team = place.team >= 0 && place.team <= int(teamMask) ? unsigned(place.team) : 0;
        writer.byte(team | (unsigned(place.vehicleClass) << classShift) | (place.recorder ? recorderBit : 0));
    }
}

std::optional<DestructionPlace> readDestruction(Reader& reader)
{
    const std::optional<float> clock = inRange(reader.signedNumber());
    const std::optional<float> x = inRange(reader.signedNumber());
    const std::optional<float> z = inRange(reader.signedNumber());
    const std::optional<unsigned> flags = reader.byte();
    if (!clock || !x || !z || !flags || (*flags & unusedBits))
        return std::nullopt;
    const unsigned vehicleClass = (*flags >> classShift) & classMask;
    if (vehicleClass > unsigned(VehicleClass::Unknown))
        return std::nullopt;
    return DestructionPlace{
        *clock, *x, *z, int(*flags & teamMask), VehicleClass(vehicleClass), (*flags & recorderBit) != 0};
}

std::optional<QList<DestructionPlace>> readDestructions(Reader& reader)
{
    const std::optional<qsizetype> count = reader.count(minDestructionBytes);
    if (!count)
        return std::nullopt;
    QList<DestructionPlace> places;
    places.reserve(*count);
    for (qsizetype index = 0; index < *count; ++index) {
        const std::optional<DestructionPlace> place = readDestruction(reader);
        if (!place)
            return std::nullopt;
        places.append(*place);
    }
    return places;
}

} // namespace

StoredPath storedPathOf(const ParsedReplay& replay)
{
    StoredPath path;
    path.gameplay = replay.gameplayId;
    path.clientVersion = ReplayIdentity::versionText(replay);
    if (!replay.positions)
        return path;
    const BattleTracks tracks = battleTracks(replay);
    if (const VehicleTrack* recorder = tracks.recorder()) {
        const float until =
            recorder->destroyedClock >= 0 ? recorder->destroyedClock : std::numeric_limits<float>::infinity();
        path.recorder = thinnedPath(recorder->samples, until);
    }
    for (const VehicleTrack& track : tracks.vehicles) {
        if (track.destroyedAt)
            path.destructions.append({track.destroyedClock, track.destroyedAt->x, track.destroyedAt->z, track.team,
                                      track.vehicleClass, track.recorder});
    }
    return path;
}

QByteArray encodeStoredPath(const StoredPath& path)
{
    Writer writer;
    writer.byte(unsigned(formatVersion));
    writer.text(path.gameplay);
    writer.text(path.clientVersion);
    writePoints(writer, path.recorder);
    writeDestructions(writer, path.destructions);
    return writer.bytes();
}

std::optional<StoredPath> decodeStoredPath(QByteArrayView bytes)
{
    if (bytes.size() > maxEncodedBytes)
        return std::nullopt;
    Reader reader(bytes);
    if (reader.byte() != unsigned(formatVersion))
        return std::nullopt;
    StoredPath path;
    const std::optional<QString> gameplay = reader.text();
    const std::optional<QString> clientVersion = reader.text();
    if (!gameplay || !clientVersion)
        return std::nullopt;
    path.gameplay = *gameplay;
    path.clientVersion = *clientVersion;
    std::optional<QList<PathPoint>> points = readPoints(reader);
    if (!points)
        return std::nullopt;
    path.recorder = std::move(*points);
    std::optional<QList<DestructionPlace>> destructions = readDestructions(reader);
    if (!destructions || !reader.atEnd())
        return std::nullopt;
    path.destructions = std::move(*destructions);
    return path;
}

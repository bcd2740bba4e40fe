// Times the replay reader: deciphering, inflating and walking a synthetic battle stream of 8 MiB next to OpenSSL's
// Blowfish on the same bytes, and reading each real replay file.

#include "replay/replaykey.h"
#include "replay/replayparser.h"
#include "replay/vehicleroster.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

// The low-level Blowfish calls are deprecated in OpenSSL 3 but are the plain cipher without provider lookups.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#include <openssl/blowfish.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr int repetitions = 15;
constexpr qsizetype streamSize = qsizetype(8) << 20;

double threadCpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Processor time of this thread, not wall time, so that other work on the machine counts as little as possible;
// the best of several runs, the least disturbed one. Works that are compared run in turns, so that a busy spell of
// the machine falls on both alike.
std::vector<double> bestMilliseconds(const std::vector<std::function<void()>>& works)
{
    std::vector<double> best(works.size(), std::numeric_limits<double>::max());
    for (int run = 0; run < repetitions; ++run) {
        for (std::size_t index = 0; index < works.size(); ++index) {
            const double start = threadCpuMilliseconds();
            works[index]();
            best[index] = std::min(best[index], threadCpuMilliseconds() - start);
        }
    }
    return best;
}

double bestMilliseconds(const std::function<void()>& work)
{
    return bestMilliseconds(std::vector<std::function<void()>>{work}).front();
}

double megabytesPerSecond(qsizetype bytes, double milliseconds)
{
    return bytes / (1024.0 * 1024.0) / (milliseconds / 1000.0);
}

class Random final
{
public:
    quint32 next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        return m_state;
    }
    quint32 below(quint32 bound) { return next() % bound; }

private:
    quint32 m_state = 2463534242u;
};

template <typename Integer> void append(QByteArray& bytes, Integer value)
{
    char buffer[sizeof(Integer)];
    qToLittleEndian(value, buffer);
    bytes.append(buffer, sizeof(Integer));
}

// About 200,000 packets, one in ten a damage report; the other payloads are runs of small numbers.
QByteArray syntheticPackets()
{
    Random random;
    QByteArray packets;
    packets.reserve(streamSize + 64);
    double clock = 0.0;
    for (int index = 0; packets.size() < streamSize; ++index) {
        clock += 0.002;
        const quint32 target = 100 + random.below(30);
        QByteArray payload;
        if (index % 10 == 0) {
            append<quint32>(payload, target);
            append<qint32>(payload, 90 + qint32(random.below(21)));
            append<qint32>(payload, 0);
            payload.append(8, '\0');
            append<quint32>(payload, 100 + random.below(30));
            append<qint16>(payload, qint16(random.below(400)));
            append<qint32>(payload, 0);
            append<quint16>(payload, quint16(random.below(0x10000)));
        } else {
            append<quint32>(payload, target);
            while (payload.size() < 16 + qsizetype(random.below(26)))
                append<quint16>(payload, quint16(random.below(16)));
        }
        append<qint8>(packets, index % 10 == 0 ? qint8(8) : qint8(1 + random.below(7)));
        append<double>(packets, clock);
        append<qint32>(packets, qint32(payload.size()));
        packets += payload;
    }
    return packets;
}

void swapWordBytes(QByteArray& bytes)
{
    for (qsizetype offset = 0; offset + 4 <= bytes.size(); offset += 4)
        qToBigEndian(qFromLittleEndian<quint32>(bytes.constData() + offset), bytes.data() + offset);
}

// OpenSSL's Blowfish-CBC over big-endian halves; with every 32-bit word byte-swapped before and after it is the
// little-endian-halves chaining of the replay stream.
void openSslCbc(const QByteArray& input, QByteArray& output, int direction)
{
    const QByteArray replayKey = ReplayKey::decryptionKey();
    BF_KEY key;
    BF_set_key(&key, replayKey.size(), reinterpret_cast<const unsigned char*>(replayKey.constData()));
    unsigned char iv[8] = {};
    BF_cbc_encrypt(reinterpret_cast<const unsigned char*>(input.constData()),
                   reinterpret_cast<unsigned char*>(output.data()), input.size(), &key, iv, direction);
}

QByteArray encipherLittleEndianHalves(QByteArray plaintext)
{
    plaintext.append((8 - plaintext.size() % 8) % 8, '\0');
    swapWordBytes(plaintext);
    QByteArray ciphertext(plaintext.size(), Qt::Uninitialized);
    openSslCbc(plaintext, ciphertext, BF_ENCRYPT);
    swapWordBytes(ciphertext);
    return ciphertext;
}

QByteArray replayFile(const QByteArray& json, const QByteArray& stream)
{
    QByteArray file;
    append<quint32>(file, 0x11343212);
    append<quint32>(file, 2);
    append<qint32>(file, qint32(json.size()));
    file += json;
    append<qint32>(file, qint32(stream.size()));
    return file + stream;
}

void silence(QtMsgType, const QMessageLogContext&, const QString&)
{}

void benchSyntheticStream(const ReplayParser& parser)
{
    const QByteArray packets = syntheticPackets();
    const QByteArray compressed = qCompress(packets);
    const QByteArray ciphertext = encipherLittleEndianHalves(compressed);
    std::printf("Synthetic battle stream: %lld bytes of packets, %lld bytes enciphered\n",
                static_cast<long long>(packets.size()), static_cast<long long>(ciphertext.size()));

    QByteArray plaintext;
    QByteArray openSslOutput(ciphertext.size(), Qt::Uninitialized);
    const std::vector<double> decryptTimes =
        bestMilliseconds({[&] { plaintext = parser.decryptStream(ciphertext); },
                          [&] { openSslCbc(ciphertext, openSslOutput, BF_DECRYPT); }});
    const double decrypt = decryptTimes[0];
    const double openSsl = decryptTimes[1];
    if (!plaintext.startsWith(compressed))
        std::printf("  decryptStream gave wrong bytes!\n");
    std::printf("  decryptStream          %8.2f ms  %7.1f MiB/s\n", decrypt,
                megabytesPerSecond(ciphertext.size(), decrypt));
    std::printf("  OpenSSL BF_cbc_encrypt %8.2f ms  %7.1f MiB/s   (decryptStream at %.2f x OpenSSL)\n", openSsl,
                megabytesPerSecond(ciphertext.size(), openSsl), openSsl / decrypt);

    // The inflate and the walk run in turns; the walk is timed without freeing its events afterwards.
    const QByteArray inflated = qUncompress(plaintext);
    double inflate = std::numeric_limits<double>::max();
    double walk = std::numeric_limits<double>::max();
    int events = 0;
    for (int run = 0; run < repetitions; ++run) {
        double start = threadCpuMilliseconds();
        const QByteArray inflatedAgain = qUncompress(plaintext);
        inflate = std::min(inflate, threadCpuMilliseconds() - start);
        start = threadCpuMilliseconds();
        const std::optional<QList<ShotEvent>> walked = parser.parsePacketStream(inflated, 100, VehicleRoster());
        walk = std::min(walk, threadCpuMilliseconds() - start);
        events = int(walked.value_or(QList<ShotEvent>()).size());
    }
    std::printf("  qUncompress            %8.2f ms\n", inflate);
    std::printf("  parsePacketStream      %8.2f ms  (%d events; %.2f x the inflate)\n", walk, events, walk / inflate);

    QTemporaryDir dir;
    const QString path = dir.filePath("synthetic.wotreplay");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(replayFile(R"({"playerID":100})", ciphertext)) < 0)
        return;
    file.close();
    const double parse = bestMilliseconds([&] { parser.parseReplay(path); });
    std::printf("  parseReplay            %8.2f ms\n", parse);
}

// Where the game's stream sits in a replay file: after the blocks, its inflated and compressed sizes, then the
// enciphered area.
struct TrailingStream
{
    quint32 inflatedSize = 0;
    quint32 compressedSize = 0;
    QByteArray enciphered;
};

std::optional<TrailingStream> trailingStream(const QByteArray& file)
{
    if (file.size() < 8)
        return std::nullopt;
    const quint32 blocks = qFromLittleEndian<quint32>(file.constData() + 4);
    qsizetype position = 8;
    for (quint32 block = 0; block < blocks && position + 4 <= file.size(); ++block)
        position += 4 + qFromLittleEndian<qint32>(file.constData() + position);
    if (position + 8 > file.size())
        return std::nullopt;
    TrailingStream stream;
    stream.inflatedSize = qFromLittleEndian<quint32>(file.constData() + position);
    stream.compressedSize = qFromLittleEndian<quint32>(file.constData() + position + 4);
    stream.enciphered = file.mid(position + 8, (qsizetype(stream.compressedSize) + 7) / 8 * 8);
    return stream;
}

// The least work any reader must do on the stream: OpenSSL's Blowfish block function with the game's chaining
// (each block XORed with the previous plaintext block), then zlib's inflate into a buffer of the stated size.
// Returns the inflated size.
qsizetype opensslZlibFloor(const TrailingStream& stream, QByteArray& plaintext, QByteArray& inflated)
{
    const QByteArray replayKey = ReplayKey::decryptionKey();
    BF_KEY key;
    BF_set_key(&key, replayKey.size(), reinterpret_cast<const unsigned char*>(replayKey.constData()));
    BF_LONG previous[2] = {0, 0};
    for (qsizetype offset = 0; offset < stream.enciphered.size(); offset += 8) {
        BF_LONG block[2] = {qFromBigEndian<quint32>(stream.enciphered.constData() + offset),
                            qFromBigEndian<quint32>(stream.enciphered.constData() + offset + 4)};
        BF_decrypt(block, &key);
        previous[0] ^= block[0];
        previous[1] ^= block[1];
        qToBigEndian<quint32>(previous[0], plaintext.data() + offset);
        qToBigEndian<quint32>(previous[1], plaintext.data() + offset + 4);
    }
    uLongf inflatedSize = uLongf(inflated.size());
    if (uncompress(reinterpret_cast<Bytef*>(inflated.data()), &inflatedSize,
                   reinterpret_cast<const Bytef*>(plaintext.constData()), stream.compressedSize) != Z_OK)
        return -1;
    return qsizetype(inflatedSize);
}

void benchRealFiles(const ReplayParser& parser)
{
    const QDir folder(QStringLiteral(VARNHOLT_REPLAYS_DIR));
    std::printf("Real replay files (%s): parseReplay next to OpenSSL Blowfish + zlib alone on the same stream\n",
                qPrintable(folder.absolutePath()));
    for (const QString& name : folder.entryList({"*.wotreplay"}, QDir::Files, QDir::Name)) {
        const QString path = folder.filePath(name);
        QFile file(path);
        const std::optional<TrailingStream> stream =
            file.open(QIODevice::ReadOnly) ? trailingStream(file.readAll()) : std::nullopt;
        if (!stream) {
            std::printf("  %-45s no battle stream after the blocks\n", qPrintable(name));
            continue;
        }
        QByteArray plaintext(stream->enciphered.size(), Qt::Uninitialized);
        QByteArray inflated(qsizetype(stream->inflatedSize), Qt::Uninitialized);
        qsizetype floorSize = 0;
        const double floor = bestMilliseconds([&] { floorSize = opensslZlibFloor(*stream, plaintext, inflated); });
        int events = 0;
        const double parse = bestMilliseconds(
            [&] { events = int(parser.parseReplay(path).value().shotEvents.value_or(QList<ShotEvent>()).size()); });
        std::printf("  %-45s parseReplay %7.2f ms (%3d events)  floor %7.2f ms%s  ratio %.2f\n", qPrintable(name),
                    parse, events, floor, floorSize == qsizetype(stream->inflatedSize) ? "" : " (inflate failed)",
                    parse / floor);
    }
}

} // namespace

#pragma GCC diagnostic pop

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    qInstallMessageHandler(silence);
    const ReplayParser parser;
    benchSyntheticStream(parser);
    benchRealFiles(parser);
    return 0;
}

#include "replay/trailingstream.h"

#include "replay/blowfish.h"
#include "replay/cipherchaining.h"
#include "replay/inflate.h"
#include "replay/replaylog.h"

#include <QIODevice>
#include <QtEndian>

namespace {

constexpr qsizetype sizesLength = 8;
constexpr qsizetype cipherBlockSize = 8;
constexpr qsizetype inflatedSizeFrame = 4;

struct StreamSizes
{
    quint32 inflated = 0;
    quint32 compressed = 0;
    qint64 enciphered = 0;
};

std::optional<StreamSizes> readSizes(QIODevice& device)
{
    const QByteArray bytes = device.read(sizesLength);
    if (bytes.size() != sizesLength)
        return std::nullopt;
    StreamSizes sizes;
    sizes.inflated = qFromLittleEndian<quint32>(bytes.constData());
    sizes.compressed = qFromLittleEndian<quint32>(bytes.constData() + 4);
    sizes.enciphered = (qint64(sizes.compressed) + cipherBlockSize - 1) / cipherBlockSize * cipherBlockSize;
    const bool fitsInFile = sizes.enciphered <= device.size() - device.pos();
    const bool canInflate = sizes.compressed > 0 && sizes.inflated <= maximumInflatedSize(sizes.compressed);
    if (!fitsInFile || !canInflate)
        return std::nullopt;
    return sizes;
}

} // namespace

std::optional<QByteArray> readTrailingStream(QIODevice& device, const QByteArray& key)
{
    const std::optional<StreamSizes> sizes = readSizes(device);
    if (!sizes) {
        qCWarning(replayLog) << "The battle stream after the blocks is cut short or gives sizes it cannot have";
        return std::nullopt;
    }

    // Deciphered in place behind room for the inflated size, which is the frame qUncompress expects.
    QByteArray framed(inflatedSizeFrame + sizes->enciphered, Qt::Uninitialized);
    char* const enciphered = framed.data() + inflatedSizeFrame;
    if (device.read(enciphered, sizes->enciphered) != sizes->enciphered) {
        qCWarning(replayLog) << "The battle stream after the blocks is cut short or gives sizes it cannot have";
        return std::nullopt;
    }
    CipherChaining::decryptBigEndianPlaintextChained(Blowfish(key), enciphered, enciphered, sizes->enciphered);
    qCDebug(replayLog) << "Deciphered" << sizes->enciphered << "bytes of the battle stream";

    qToBigEndian<quint32>(sizes->inflated, framed.data());
    const QByteArray packets = inflateFramed(QByteArrayView(framed).first(inflatedSizeFrame + sizes->compressed));
    if (packets.size() != qsizetype(sizes->inflated) || packets.isEmpty()) {
        qCWarning(replayLog) << "The battle stream cannot be inflated";
        return std::nullopt;
    }
    qCDebug(replayLog) << "Inflated the battle stream to" << packets.size() << "bytes";
    return packets;
}

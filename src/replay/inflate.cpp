#include "replay/inflate.h"

#include <QtEndian>

namespace {
constexpr qsizetype FrameSize = 4;
// A deflate stream spends at least two bits on a run of 258 bytes, so no stream inflates more than this many times.
constexpr qint64 DeflateMaximumRatio = 1032;
// Room for the zlib header and checksum of a tiny stream.
constexpr qint64 StreamOverhead = 64;
} // namespace

qint64 maximumInflatedSize(qint64 compressedSize)
{
    return (compressedSize + StreamOverhead) * DeflateMaximumRatio;
}

QByteArray inflateFramed(QByteArrayView framed)
{
    if (framed.size() <= FrameSize)
        return {};
    const quint32 statedSize = qFromBigEndian<quint32>(framed.data());
    if (statedSize > maximumInflatedSize(framed.size() - FrameSize))
        return {};
    return qUncompress(reinterpret_cast<const uchar*>(framed.data()), framed.size());
}

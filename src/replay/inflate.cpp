#include "replay/inflate.h"

#include <QtEndian>

namespace {
constexpr qsizetype frameSize = 4;
// A deflate stream spends at least two bits on a run of 258 bytes, so no stream inflates more than this many times.
constexpr qint64 deflateMaximumRatio = 1032;
// Room for the zlib header and checksum of a tiny stream.
constexpr qint64 streamOverhead = 64;
} // namespace

qint64 maximumInflatedSize(qint64 compressedSize)
{
    return (compressedSize + streamOverhead) * deflateMaximumRatio;
}

QByteArray inflateFramed(QByteArrayView framed)
{
    if (framed.size() <= frameSize)
        return {};
    const quint32 statedSize = qFromBigEndian<quint32>(framed.data());
    if (statedSize > maximumInflatedSize(framed.size() - frameSize))
        return {};
    return qUncompress(reinterpret_cast<const uchar*>(framed.data()), framed.size());
}

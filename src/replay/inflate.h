#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Inflates a zlib stream framed as qUncompress expects it: a 4-byte big-endian length of the inflated data, then the
// stream. Returns nothing when the data does not inflate, or when the stated length is beyond what the stream's
// size could ever inflate to, which would otherwise make a few bytes of input reserve gigabytes.
QByteArray inflateFramed(QByteArrayView framed);

// The most bytes a zlib stream of the given size can inflate to.
qint64 maximumInflatedSize(qint64 compressedSize);

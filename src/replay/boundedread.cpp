#include "replay/boundedread.h"

#include <QIODevice>

#include <algorithm>

namespace {
constexpr qint64 chunkSize = qint64(1) << 20;
}

QByteArray readAtMost(QIODevice& device, qint64 size)
{
    if (size <= 0)
        return {};
    if (!device.isSequential())
        return device.read(std::min(size, std::max<qint64>(0, device.size() - device.pos())));

    QByteArray data;
    while (data.size() < size) {
        const QByteArray chunk = device.read(std::min(chunkSize, size - data.size()));
        if (chunk.isEmpty())
            break;
        data.append(chunk);
    }
    return data;
}

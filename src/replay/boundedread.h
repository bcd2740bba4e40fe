#pragma once

#include <QByteArray>

class QIODevice;

// Reads up to `size` bytes, but grows the buffer only as data really arrives, so a size declared in a file never
// costs more memory than the file holds. A negative size reads nothing.
QByteArray readAtMost(QIODevice& device, qint64 size);

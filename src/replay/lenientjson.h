#pragma once

#include <QByteArray>
#include <QJsonDocument>

// Parses JSON as QJsonDocument::fromJson does, except that the bare number tokens Infinity, -Infinity and NaN outside
// strings read as null. The game writes its battle results with a JSON writer that puts non-finite numbers that way,
// and a strict parse would lose the whole block for one such value. Every other departure from strict JSON still
// gives a null document, as fromJson does.
QJsonDocument parseJsonAllowingNonFiniteNumbers(const QByteArray& text);

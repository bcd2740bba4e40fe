/*
 * Compares two QVariants strictly. At every level the type ids must match, maps and lists are
 * compared element by element, and doubles must also agree in sign bit.
 */
#pragma once

#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <cmath>

// Equal values of equal types, all the way down.
inline bool identicalVariants(const QVariant& left, const QVariant& right)
{
    // An int 1 and a double 1.0 differ here even where QVariant's == would convert one to the
    // other.
    if (left.typeId() != right.typeId())
        return false;
    if (left.typeId() == QMetaType::QVariantMap) {
        const QVariantMap a = left.toMap();
        const QVariantMap b = right.toMap();
        // QVariantMap keeps its keys sorted, so comparing key lists compares the key sets.
        if (a.keys() != b.keys())
            return false;
        for (auto it = a.cbegin(); it != a.cend(); ++it) {
            if (!identicalVariants(it.value(), b.value(it.key())))
                return false;
        }
        return true;
    }
    if (left.typeId() == QMetaType::QVariantList) {
        const QVariantList a = left.toList();
        const QVariantList b = right.toList();
        if (a.size() != b.size())
            return false;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (!identicalVariants(a.at(i), b.at(i)))
                return false;
        }
        return true;
    }
    // 0.0 == -0.0 is true, so the sign bits are compared first.
    if (left.typeId() == QMetaType::Double) // keeps -0.0 and 0.0 apart
        return std::signbit(left.toDouble()) == std::signbit(right.toDouble()) && left == right;
    return left == right;
}

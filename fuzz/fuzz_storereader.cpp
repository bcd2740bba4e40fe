// libFuzzer entry: the store's one-pass JSON reader must give exactly what
// QJsonDocument gives whenever it accepts an input.
#include "storage/jsonvariantreader.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

bool identical(const QVariant& left, const QVariant& right)
{
    if (left.typeId() != right.typeId())
        return false;
    if (left.typeId() == QMetaType::QVariantMap) {
        const QVariantMap a = left.toMap();
        const QVariantMap b = right.toMap();
        if (a.keys() != b.keys())
            return false;
        for (auto it = a.cbegin(); it != a.cend(); ++it) {
            if (!identical(it.value(), b.value(it.key())))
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
            if (!identical(a.at(i), b.at(i)))
                return false;
        }
        return true;
    }
    if (left.typeId() == QMetaType::Double)
        return std::signbit(left.toDouble()) == std::signbit(right.toDouble()) && left == right;
    return left == right;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<QVariantList> read = readJsonArray(bytes);
    if (!read)
        return 0;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray() ||
        !identical(*read, document.array().toVariantList()))
        std::abort();
    return 0;
}

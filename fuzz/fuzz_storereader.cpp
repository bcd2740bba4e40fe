// libFuzzer entry: the store's one-pass JSON reader must give exactly what
// QJsonDocument gives whenever it accepts an input.
#include "common/identicalvariants.h"
#include "storage/jsonvariantreader.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<QVariantList> read = readJsonArray(bytes);
    if (!read)
        return 0;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray() ||
        !identicalVariants(*read, document.array().toVariantList()))
        std::abort();
    return 0;
}

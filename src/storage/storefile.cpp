#include "storage/storefile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace StoreFile {

namespace {

constexpr QByteArrayView opening = "[\n";
constexpr QByteArrayView closing = "\n]\n";
constexpr QByteArrayView empty = "[\n]\n";
constexpr QByteArrayView separator = ",\n";
constexpr QByteArrayView recordStart = "    {\n";
constexpr QByteArrayView recordEnd = "\n    }";

} // namespace

QByteArray serialiseRecord(const QVariantMap& record)
{
    const QJsonArray single{QJsonObject::fromVariantMap(record)};
    const QByteArray text = QJsonDocument(single).toJson(QJsonDocument::Indented);
    return text.sliced(opening.size(), text.size() - opening.size() - closing.size());
}

QByteArray assemble(const QList<QByteArray>& serialisedRecords)
{
    if (serialisedRecords.isEmpty())
        return empty.toByteArray();

    qsizetype size = opening.size() + closing.size();
    for (const QByteArray& record : serialisedRecords)
        size += record.size() + separator.size();

    QByteArray file;
    file.reserve(size);
    file.append(opening);
    for (qsizetype i = 0; i < serialisedRecords.size(); ++i) {
        if (i > 0)
            file.append(separator);
        file.append(serialisedRecords.at(i));
    }
    file.append(closing);
    return file;
}

bool writeAssembled(QIODevice& device, const QList<QByteArray>& serialisedRecords)
{
    const auto put = [&device](QByteArrayView bytes) {
        return device.write(bytes.data(), bytes.size()) == bytes.size();
    };
    if (serialisedRecords.isEmpty())
        return put(empty);
    bool written = put(opening);
    for (qsizetype i = 0; written && i < serialisedRecords.size(); ++i)
        written = (i == 0 || put(separator)) && put(serialisedRecords.at(i));
    return written && put(closing);
}

bool splitAssembled(const QByteArray& file, qsizetype recordCount, QList<QByteArray>& serialisedRecords)
{
    serialisedRecords.clear();
    if (recordCount == 0)
        return file == empty;
    if (!file.startsWith(opening) || !file.endsWith(closing))
        return false;

    // Inside the indented array a record ends with "\n    }" followed by either the
    // separator "," + "\n    {" or the closing "\n]": deeper lines are indented further,
    // and string contents never hold a raw line feed, so the pattern cannot occur inside.
    const QByteArrayView body =
        QByteArrayView(file).sliced(opening.size(), file.size() - opening.size() - closing.size());
    const QByteArray boundary = recordEnd.toByteArray() + separator.toByteArray() + recordStart.toByteArray();
    qsizetype start = 0;
    serialisedRecords.reserve(recordCount);
    while (true) {
        const qsizetype next = body.indexOf(boundary, start);
        const qsizetype end = next < 0 ? body.size() : next + recordEnd.size();
        const QByteArrayView record = body.sliced(start, end - start);
        if (!record.startsWith(recordStart) || !record.endsWith(recordEnd))
            break;
        serialisedRecords.append(QByteArray::fromRawData(record.data(), record.size()));
        if (next < 0)
            break;
        start = next + recordEnd.size() + separator.size();
    }
    if (serialisedRecords.size() == recordCount)
        return true;
    serialisedRecords.clear();
    return false;
}

} // namespace StoreFile

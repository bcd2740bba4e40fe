#include "storage/storefile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstring>

namespace StoreFile {

namespace {

constexpr QByteArrayView kOpening = "[\n";
constexpr QByteArrayView kClosing = "\n]\n";
constexpr QByteArrayView kEmpty = "[\n]\n";
constexpr QByteArrayView kSeparator = ",\n";
constexpr QByteArrayView kRecordStart = "    {\n";
constexpr QByteArrayView kRecordEnd = "\n    }";

} // namespace

QByteArray serialiseRecord(const QVariantMap& record)
{
    const QJsonArray single{QJsonObject::fromVariantMap(record)};
    const QByteArray text = QJsonDocument(single).toJson(QJsonDocument::Indented);
    return text.sliced(kOpening.size(), text.size() - kOpening.size() - kClosing.size());
}

QByteArray assemble(const QList<QByteArray>& serialisedRecords)
{
    if (serialisedRecords.isEmpty())
        return kEmpty.toByteArray();

    qsizetype size = kOpening.size() + kClosing.size();
    for (const QByteArray& record : serialisedRecords)
        size += record.size() + kSeparator.size();

    QByteArray file;
    file.reserve(size);
    file.append(kOpening);
    for (qsizetype i = 0; i < serialisedRecords.size(); ++i) {
        if (i > 0)
            file.append(kSeparator);
        file.append(serialisedRecords.at(i));
    }
    file.append(kClosing);
    return file;
}

bool writeAssembled(QIODevice& device, const QList<QByteArray>& serialisedRecords)
{
    const auto put = [&device](QByteArrayView bytes) {
        return device.write(bytes.data(), bytes.size()) == bytes.size();
    };
    if (serialisedRecords.isEmpty())
        return put(kEmpty);
    bool written = put(kOpening);
    for (qsizetype i = 0; written && i < serialisedRecords.size(); ++i)
        written = (i == 0 || put(kSeparator)) && put(serialisedRecords.at(i));
    return written && put(kClosing);
}

bool splitAssembled(const QByteArray& file, qsizetype recordCount, QList<QByteArray>& serialisedRecords)
{
    serialisedRecords.clear();
    if (recordCount == 0)
        return file == kEmpty;
    if (!file.startsWith(kOpening) || !file.endsWith(kClosing))
        return false;

    // Inside the indented array a record ends with "\n    }" followed by either the
    // separator "," + "\n    {" or the closing "\n]": deeper lines are indented further,
    // and string contents never hold a raw line feed, so the pattern cannot occur inside.
    const QByteArrayView body =
        QByteArrayView(file).sliced(kOpening.size(), file.size() - kOpening.size() - kClosing.size());
    const QByteArray boundary = kRecordEnd.toByteArray() + kSeparator.toByteArray() + kRecordStart.toByteArray();
    qsizetype start = 0;
    serialisedRecords.reserve(recordCount);
    while (true) {
        const void* found = memmem(body.data() + start, static_cast<size_t>(body.size() - start), boundary.constData(),
                                   static_cast<size_t>(boundary.size()));
        const qsizetype next = found ? static_cast<const char*>(found) - body.data() : -1;
        const qsizetype end = next < 0 ? body.size() : next + kRecordEnd.size();
        const QByteArrayView record = body.sliced(start, end - start);
        if (!record.startsWith(kRecordStart) || !record.endsWith(kRecordEnd))
            break;
        serialisedRecords.append(QByteArray::fromRawData(record.data(), record.size()));
        if (next < 0)
            break;
        start = next + kRecordEnd.size() + kSeparator.size();
    }
    if (serialisedRecords.size() == recordCount)
        return true;
    serialisedRecords.clear();
    return false;
}

} // namespace StoreFile

/*
 * Builds the text of an indented JSON array of records, either as a whole or written piece by
 * piece to a device, with the same bytes either way. serialiseRecord gives one record's text, and
 * assemble or AssembledWriter joins such texts with the array's brackets and separators.
 */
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

} // namespace

QByteArray serialiseRecord(const QVariantMap& record)
{
    // Wrapping the record in a one-element array makes QDataStream-free QJsonDocument indent it as
    // an array element. Slicing off the leading "[\n" and the trailing "\n]\n" leaves only the
    // element's text.
    const QJsonArray single{QJsonObject::fromVariantMap(record)};
    const QByteArray text = QJsonDocument(single).toJson(QJsonDocument::Indented);
    return text.sliced(opening.size(), text.size() - opening.size() - closing.size());
}

QByteArray assemble(const QList<QByteArray>& serialisedRecords)
{
    if (serialisedRecords.isEmpty())
        return empty.toByteArray();

    // One separator per record is counted, which is one more than used, so the reserve is never
    // short.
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

AssembledWriter::AssembledWriter(QIODevice& device)
    : m_device(device)
{}

bool AssembledWriter::put(QByteArrayView bytes)
{
    // Once one write fails, the && skips every later write, and every later call returns false.
    m_written = m_written && m_device.write(bytes.data(), bytes.size()) == bytes.size();
    return m_written;
}

bool AssembledWriter::add(QByteArrayView serialisedRecord)
{
    // The first record follows the opening and each later one a separator. The count rises even
    // when a write fails.
    const bool started = put(m_count == 0 ? opening : separator) && put(serialisedRecord);
    ++m_count;
    return started;
}

bool AssembledWriter::finish()
{
    // With no records it writes the whole empty array, since no opening was written.
    return put(m_count == 0 ? empty : closing);
}

} // namespace StoreFile

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QList>
#include <QVariantMap>

// The bytes of replays.json, the store of earlier versions: the indented JSON array that QJsonDocument writes for
// the list of records, built record by record so that a store of any size can be written out.
namespace StoreFile {

// The text of one record exactly as it appears inside the indented array,
// without the separating comma: "    {\n        \"analysisData\": ...\n    }".
QByteArray serialiseRecord(const QVariantMap& record);

// "[\n" + records joined by ",\n" + "\n]\n"; "[\n]\n" for no records. Equals
// QJsonDocument(array).toJson(QJsonDocument::Indented) of the same records.
QByteArray assemble(const QList<QByteArray>& serialisedRecords);

// Writes the same bytes as assemble(), one record at a time, so that a store of any size can be written without
// holding every record: add() each serialised record, then finish().
class AssembledWriter
{
public:
    explicit AssembledWriter(QIODevice& device);
    bool add(QByteArrayView serialisedRecord);
    bool finish();

private:
    bool put(QByteArrayView bytes);

    QIODevice& m_device;
    qsizetype m_count = 0;
    bool m_written = true;
};

} // namespace StoreFile

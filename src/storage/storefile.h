#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QVariantMap>

// The bytes of replays.json: the indented JSON array that QJsonDocument writes for
// the list of records. Each record's text is kept on its own, so that a change to
// one record re-serialises that record only and the file is assembled by joining.
namespace StoreFile {

// The text of one record exactly as it appears inside the indented array,
// without the separating comma: "    {\n        \"analysisData\": ...\n    }".
QByteArray serialiseRecord(const QVariantMap& record);

// "[\n" + records joined by ",\n" + "\n]\n"; "[\n]\n" for no records. Equals
// QJsonDocument(array).toJson(QJsonDocument::Indented) of the same records.
QByteArray assemble(const QList<QByteArray>& serialisedRecords);

// Writes what assemble() returns piece by piece, without building the whole file in
// memory first. Returns false when the device refused any piece.
bool writeAssembled(QIODevice& device, const QList<QByteArray>& serialisedRecords);

// Splits a file written by assemble() back into the texts of its records. The texts
// refer to the bytes of `file` without copying them: keep it alive and unchanged.
// Returns false when the bytes are not in that exact layout with recordCount
// elements (a file edited by hand, say); the caller then serialises afresh.
bool splitAssembled(const QByteArray& file, qsizetype recordCount, QList<QByteArray>& serialisedRecords);

} // namespace StoreFile

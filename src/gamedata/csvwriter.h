#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Writes CSV for spreadsheet programs: RFC 4180 fields joined by commas, CRLF line ends, and the whole text as UTF-8
// with a byte order mark, so that they read Cyrillic. The counterpart of readCsv.
namespace CsvWriter {

// The field quoted where needed: a,b -> "a,b"; say "hi" -> "say ""hi"""; anything else as it stands.
QString field(const QString& text);

// A text from outside (a replay file) as a field, with what a spreadsheet would run as a formula (a start of =, +, -,
// @, a tab or a carriage return) prefixed with an apostrophe: "=HYPERLINK(…)" -> '=HYPERLINK(…); -1 -> '-1.
QString textField(const QString& text);

// The fields, already written, as one line with its CRLF.
QString line(const QStringList& fields);

// The lines as the file's bytes: the byte order mark, then UTF-8.
QByteArray document(const QString& lines);

} // namespace CsvWriter

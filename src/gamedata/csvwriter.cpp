/*
 * Turns texts into CSV fields, lines and file bytes for spreadsheets. field quotes only a text
 * with a comma, quote or line break. textField first defuses a formula-like start, and line joins
 * finished fields with CRLF. document puts the byte order mark before the UTF-8.
 */
#include "gamedata/csvwriter.h"

namespace CsvWriter {

namespace {

const QByteArray byteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");
const QString lineEnd = QStringLiteral("\r\n");
const QString formulaStarts = QStringLiteral("=+-@\t\r");

bool needsQuotes(const QString& text)
{
    for (const QChar character : text) {
        if (character == u',' || character == u'"' || character == u'\n' || character == u'\r')
            return true;
    }
    return false;
}

} // namespace

QString field(const QString& text)
{
    if (!needsQuotes(text))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QString textField(const QString& text)
{
    // The apostrophe goes on before quoting, so "-1,5" becomes "'-1,5" and then "\"'-1,5\""; an
    // empty text stays empty.
    const bool formulaLike = !text.isEmpty() && formulaStarts.contains(text.front());
    return field(formulaLike ? u'\'' + text : text);
}

QString line(const QStringList& fields)
{
    return fields.join(u',') + lineEnd;
}

QByteArray document(const QString& lines)
{
    return byteOrderMark + lines.toUtf8();
}

} // namespace CsvWriter

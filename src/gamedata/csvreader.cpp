#include "gamedata/csvreader.h"

namespace {

class CsvScanner final
{
public:
    explicit CsvScanner(QStringView text)
        : m_text(text)
    {}

    CsvDocument read()
    {
        CsvDocument document;
        while (m_position < m_text.size()) {
            if (atLineEnd()) {
                skipLineEnd();
                continue;
            }
            CsvRecord record{m_line, {}};
            if (!readRecord(record.fields)) {
                document.problem = m_error;
                document.problemLine = m_line;
                return document;
            }
            document.records.append(std::move(record));
        }
        return document;
    }

private:
    bool atLineEnd() const { return m_text[m_position] == u'\n' || m_text[m_position] == u'\r'; }

    void skipLineEnd()
    {
        if (m_text[m_position] == u'\r' && m_position + 1 < m_text.size() && m_text[m_position + 1] == u'\n')
            ++m_position;
        ++m_position;
        ++m_line;
    }

    bool readRecord(QStringList& fields)
    {
        for (;;) {
            QString field;
            if (!readField(field))
                return false;
            fields.append(field);
            if (m_position >= m_text.size())
                return true;
            if (atLineEnd()) {
                skipLineEnd();
                return true;
            }
            ++m_position; // the comma
        }
    }

    bool readField(QString& field)
    {
        if (m_position < m_text.size() && m_text[m_position] == u'"')
            return readQuotedField(field);
        const qsizetype start = m_position;
        while (m_position < m_text.size() && m_text[m_position] != u',' && !atLineEnd()) {
            if (m_text[m_position] == u'"') {
                m_error = QStringLiteral("quote inside an unquoted field");
                return false;
            }
            ++m_position;
        }
        field = m_text.sliced(start, m_position - start).toString();
        return true;
    }

    bool readQuotedField(QString& field)
    {
        const int startLine = m_line;
        ++m_position;
        while (m_position < m_text.size()) {
            const QChar character = m_text[m_position++];
            if (character == u'\n')
                ++m_line;
            if (character != u'"') {
                field += character;
                continue;
            }
            if (m_position < m_text.size() && m_text[m_position] == u'"') {
                field += u'"';
                ++m_position;
                continue;
            }
            if (m_position < m_text.size() && m_text[m_position] != u',' && !atLineEnd()) {
                m_error = QStringLiteral("text after a closing quote");
                return false;
            }
            return true;
        }
        m_line = startLine;
        m_error = QStringLiteral("quote not closed");
        return false;
    }

    QStringView m_text;
    qsizetype m_position = 0;
    int m_line = 1;
    QString m_error;
};

} // namespace

QString CsvDocument::error() const
{
    return problem.isEmpty() ? QString() : QStringLiteral("line %1: %2").arg(problemLine).arg(problem);
}

CsvDocument readCsv(QStringView text)
{
    return CsvScanner(text).read();
}

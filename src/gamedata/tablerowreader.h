#pragma once

#include "gamedata/csvreader.h"
#include "gamedata/gamedatarecords.h"
#include "gamedata/gameversion.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <cmath>
#include <optional>

// What the readers of the game data files share: a row's values read with the first problem kept for the message,
// and the walk over a file's rows. Internal to the game data library.

// Collects what is wrong with one row; the first problem is enough to name.
class RowReader final
{
public:
    explicit RowReader(const CsvRecord& record)
        : m_record(record)
    {}

    QString text(int column) const { return m_record.fields.value(column); }

    int number(int column, int lowest, int highest)
    {
        bool valid = false;
        const int value = text(column).toInt(&valid);
        if (!valid || value < lowest || value > highest)
            fail(column, QStringLiteral("a whole number from %1 to %2").arg(lowest).arg(highest));
        return value;
    }

    quint32 unsignedNumber(int column)
    {
        bool valid = false;
        const quint32 value = text(column).toUInt(&valid);
        if (!valid)
            fail(column, QStringLiteral("an unsigned whole number"));
        return value;
    }

    double nonNegativeDecimal(int column)
    {
        bool valid = false;
        const double value = text(column).toDouble(&valid);
        if (!valid || !(value >= 0) || !std::isfinite(value))
            fail(column, QStringLiteral("a decimal of 0 or more"));
        return value;
    }

    double decimal(int column)
    {
        bool valid = false;
        const double value = text(column).toDouble(&valid);
        if (!valid || !std::isfinite(value))
            fail(column, QStringLiteral("a decimal"));
        return value;
    }

    double percentage(int column)
    {
        bool valid = false;
        const double value = text(column).toDouble(&valid);
        if (!valid || !(value >= 0 && value <= 100))
            fail(column, QStringLiteral("a percentage from 0 to 100"));
        return value;
    }

    GameVersion version(int column)
    {
        const QString value = text(column);
        const GameVersion version = GameVersion::fromText(value);
        if (!version.isValid() || value.isEmpty() || !value.front().isDigit())
            fail(column, QStringLiteral("a game version"));
        return version;
    }

    QString nonEmpty(int column)
    {
        const QString value = text(column);
        if (value.isEmpty())
            fail(column, QStringLiteral("a value"));
        return value;
    }

    void fail(int column, const QString& expected)
    {
        if (m_error.isEmpty())
            m_error = QStringLiteral("line %1: column %2 should be %3, not \"%4\"")
                          .arg(m_record.line)
                          .arg(column + 1)
                          .arg(expected, text(column));
    }

    void failRow(const QString& problem)
    {
        if (m_error.isEmpty())
            m_error = QStringLiteral("line %1: %2").arg(m_record.line).arg(problem);
    }

    const QString& error() const { return m_error; }

private:
    const CsvRecord& m_record;
    QString m_error;
};

// Reads a CSV text whose header must be `columns`; `readRow` turns a RowReader into a record or nothing.
template <typename Record, typename ReadRow>
GameDataTable<Record> readGameDataTable(QStringView csv, const QStringList& columns, ReadRow readRow)
{
    GameDataTable<Record> table;
    const CsvDocument document = readCsv(csv);
    if (!document.error.isEmpty())
        table.errors.append(document.error);
    if (document.records.isEmpty() || document.records.first().fields != columns) {
        table.errors.append(QStringLiteral("line 1: the header should be \"%1\"").arg(columns.join(u',')));
        return table;
    }
    for (qsizetype index = 1; index < document.records.size(); ++index) {
        const CsvRecord& record = document.records[index];
        RowReader row(record);
        if (record.fields.size() != columns.size()) {
            row.failRow(QStringLiteral("%1 fields instead of %2").arg(record.fields.size()).arg(columns.size()));
            table.errors.append(row.error());
            continue;
        }
        if (std::optional<Record> parsed = readRow(row))
            table.rows.append(std::move(*parsed));
        else
            table.errors.append(row.error());
    }
    return table;
}

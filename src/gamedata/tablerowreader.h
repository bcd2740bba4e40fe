#pragma once

#include "gamedata/csvreader.h"
#include "gamedata/dataproblem.h"
#include "gamedata/gamedatalimits.h"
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
    RowReader(const CsvRecord& record, const QStringList& columns)
        : m_record(record)
        , m_columns(columns)
    {}

    QString text(int column) const { return m_record.fields.value(column); }

    int number(int column, int lowest, int highest)
    {
        bool valid = false;
        const int value = text(column).toInt(&valid);
        if (!valid || value < lowest || value > highest)
            failOutside(column, QStringLiteral("a whole number from %1 to %2").arg(lowest).arg(highest),
                        GameDataLimits::ValueRange{double(lowest), double(highest)});
        return value;
    }

    quint32 unsignedNumber(int column, quint32 lowest, quint32 highest)
    {
        bool valid = false;
        const quint32 value = text(column).toUInt(&valid);
        if (!valid || value < lowest || value > highest)
            failOutside(column, QStringLiteral("a whole number from %1 to %2").arg(lowest).arg(highest),
                        GameDataLimits::ValueRange{double(lowest), double(highest)});
        return value;
    }

    // A finite decimal within the range: neither NaN nor an infinity lies in one.
    double decimal(int column, GameDataLimits::ValueRange range)
    {
        bool valid = false;
        const double value = text(column).toDouble(&valid);
        if (!valid || !range.contains(value))
            failOutside(column, QStringLiteral("a decimal from %1 to %2").arg(range.lowest).arg(range.highest), range);
        return value;
    }

    // Any finite decimal.
    double decimal(int column)
    {
        bool valid = false;
        const double value = text(column).toDouble(&valid);
        if (!valid || !std::isfinite(value))
            fail(column, QStringLiteral("a decimal"));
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

    // The value of the column is not `expected` ("a vehicle class").
    void fail(int column, const QString& expected) { failOutside(column, expected, std::nullopt); }

    // The row as a whole is wrong: `problem` says how.
    void failRow(const QString& problem)
    {
        if (m_problem)
            return;
        m_problem = DataProblem{};
        m_problem->kind = DataProblem::Kind::MalformedLine;
        m_problem->line = m_record.line;
        m_problem->expected = problem;
    }

    bool hasProblem() const { return m_problem.has_value(); }
    const std::optional<DataProblem>& problem() const { return m_problem; }

private:
    void failOutside(int column, const QString& expected, std::optional<GameDataLimits::ValueRange> allowed)
    {
        if (m_problem)
            return;
        m_problem = DataProblem{};
        m_problem->kind = DataProblem::Kind::BadValue;
        m_problem->line = m_record.line;
        m_problem->column = column + 1;
        m_problem->columnName = m_columns.value(column);
        m_problem->found = text(column);
        m_problem->expected = expected;
        m_problem->allowed = allowed;
    }

    const CsvRecord& m_record;
    const QStringList& m_columns;
    std::optional<DataProblem> m_problem;
};

// Reads a CSV text whose header must be `columns`; `readRow` turns a RowReader into a record or nothing.
template <typename Record, typename ReadRow>
GameDataTable<Record> readGameDataTable(QStringView csv, const QStringList& columns, ReadRow readRow)
{
    GameDataTable<Record> table;
    const CsvDocument document = readCsv(csv);
    if (!document.problem.isEmpty()) {
        DataProblem problem;
        problem.kind = DataProblem::Kind::MalformedLine;
        problem.line = document.problemLine;
        problem.expected = document.problem;
        table.problems.append(problem);
    }
    if (document.records.isEmpty() || document.records.first().fields != columns) {
        DataProblem problem;
        problem.kind = DataProblem::Kind::WrongHeader;
        problem.line = 1;
        problem.expected = columns.join(u',');
        table.problems.append(problem);
        return table;
    }
    for (qsizetype index = 1; index < document.records.size(); ++index) {
        const CsvRecord& record = document.records[index];
        RowReader row(record, columns);
        if (record.fields.size() != columns.size()) {
            row.failRow(QStringLiteral("%1 fields instead of %2").arg(record.fields.size()).arg(columns.size()));
            table.problems.append(*row.problem());
            continue;
        }
        if (std::optional<Record> parsed = readRow(row))
            table.rows.append(std::move(*parsed));
        else
            table.problems.append(*row.problem());
    }
    return table;
}

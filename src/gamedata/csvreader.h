#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// One record of a CSV text with the line it starts on (1-based), for messages about it.
struct CsvRecord
{
    int line = 0;
    QStringList fields;
};

struct CsvDocument
{
    QList<CsvRecord> records;
    // Empty when the whole text was read; else what was wrong ("quote not closed") and on which line.
    QString problem;
    int problemLine = 0;

    // The problem with its line ("line 12: quote not closed"); empty without one.
    QString error() const;
};

// Reads comma-separated records as the game data files write them: fields may be quoted, a quoted field may hold
// commas, line breaks and doubled quotes (`"Panther 8,8"` -> Panther 8,8). Lines end with "\n" or "\r\n"; empty
// lines are skipped. An unterminated quote or text after a closing quote is an error.
CsvDocument readCsv(QStringView text);

#pragma once

#include "gamedata/gamedatalimits.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What is wrong with a game data file: the first problem of a line, or of the file as a whole. text() says it in
// English for the log and the command line; the window words it from the parts.
struct DataProblem
{
    enum class Kind
    {
        Unreadable,    // the file could not be opened or read
        TooLarge,      // larger than GameDataLimits::largestFileBytes; not read
        WrongHeader,   // the first line is not the header `expected`
        MalformedLine, // quotes out of place, too few or too many fields, values that do not fit together
        BadValue,      // the text `found` in `column` is not what the column holds
    };

    Kind kind = Kind::MalformedLine;
    int line = 0;       // 1-based; 0 for the file as a whole
    int column = 0;     // BadValue: 1-based
    QString columnName; // BadValue: as the header names it
    QString found;      // BadValue: the text in the column
    // BadValue: what the column holds ("a decimal from 20 to 20000"); WrongHeader: the header; MalformedLine: what is
    // wrong ("8 fields instead of 7"). In English.
    QString expected;
    std::optional<GameDataLimits::ValueRange> allowed; // BadValue of a number: the bounds it must keep
    qint64 fileBytes = 0;                              // TooLarge: the file's size

    // "line 3: column 3 (exp_damage) should be a decimal from 20 to 20000, not \"1e-300\"", "the file cannot be
    // read", ...
    QString text() const;
};

// A user's copy of a game data file that was ignored, and the first problem found in it.
struct RejectedDataFile
{
    QString path; // with the system's separators
    DataProblem problem;

    // "PATH: line 3: ..."
    QString text() const;
};

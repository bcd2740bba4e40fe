#pragma once

#include "gamedata/dataproblem.h"
#include "gamedata/gamedatarecords.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// The user's own copies of the game's lists in the application-data folder (vehicles.csv, maps.csv,
// wn8-expected.csv): read with a bound on their size, and taken whole or not at all, so that a half-edited file never
// mixes with the data.
namespace UserDataFile {

// A file's text, or why there is none. A missing file has neither.
struct Contents
{
    bool exists = false;
    QString text;
    std::optional<DataProblem> problem; // Unreadable or TooLarge
};

// A file larger than GameDataLimits::largestFileBytes is refused after reading at most one byte past the limit, so
// that a huge file costs neither time nor memory.
Contents read(const QString& path);

// Logs the file as ignored and adds it to `rejected`.
void reject(const QString& path, const DataProblem& problem, QList<RejectedDataFile>& rejected);
// Logs how many rows the file gave.
void logTaken(const QString& path, qsizetype rows);

// The rows of the file at `path` as `readTable` reads them; none for a missing file, and none for a file with any
// problem, which is added to `rejected` with its first problem.
template <typename Record>
QList<Record> rows(const QString& path, GameDataTable<Record> (*readTable)(QStringView),
                   QList<RejectedDataFile>& rejected)
{
    const Contents contents = read(path);
    if (!contents.exists)
        return {};
    if (contents.problem) {
        reject(path, *contents.problem, rejected);
        return {};
    }
    const GameDataTable<Record> table = readTable(contents.text);
    if (!table.problems.isEmpty()) {
        reject(path, table.problems.first(), rejected);
        return {};
    }
    logTaken(path, table.rows.size());
    return table.rows;
}

} // namespace UserDataFile

// Every user file that the game data in use ignored, those of GameReferenceData::instance() first, then those of
// ExpectedValuesTable::instance(); both are read here when they were not yet.
QList<RejectedDataFile> rejectedUserDataFiles();

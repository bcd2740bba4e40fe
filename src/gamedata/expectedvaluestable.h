#pragma once

#include "gamedata/dataproblem.h"
#include "gamedata/gamedatarecords.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class GameReferenceData;

// The expected values of one vehicle, and whether they are the average of its tier and class because the table has
// no row of its own for it.
struct ExpectedValuesLookup
{
    ExpectedValues values;
    bool fromClassAverage = false;
};

// The per-vehicle expected values behind WN8: the table compiled into the program, with the user's newer copy on
// top.
//
// A wn8-expected.csv with the same columns in the application-data folder replaces rows with the same vehicle id and
// adds new ones; a file with any malformed row or value outside GameDataLimits, or larger than any table can be, is
// ignored as a whole and kept in rejectedFiles() with its first problem. A vehicle the table lacks takes the average
// of the rows of its tier and class, as the vehicle list gives them.
//
// Read-only once built; any thread may use it.
class ExpectedValuesTable final
{
public:
    // The built-in table with the application-data folder's file on top, read once at first use.
    static const ExpectedValuesTable& instance();

    // The built-in table with `overrideFolder`'s file on top (an empty folder name adds nothing); tiers and classes
    // come from `vehicles`.
    static ExpectedValuesTable load(const QString& overrideFolder, const GameReferenceData& vehicles);

    // A table of these rows alone; tiers and classes come from `vehicles`.
    ExpectedValuesTable(const QList<ExpectedValuesRecord>& rows, const GameReferenceData& vehicles);

    // Rows replace those with the same vehicle id.
    void addRows(const QList<ExpectedValuesRecord>& rows);

    // The row of a vehicle id, else the average of its tier and class; nothing when the vehicle list does not know
    // the id or no row shares its tier and class.
    std::optional<ExpectedValuesLookup> lookup(quint32 typeCompDescr) const;

    // The application-data folder's file, when it was ignored.
    const QList<RejectedDataFile>& rejectedFiles() const { return m_rejectedFiles; }

private:
    void rebuildClassAverages();

    QHash<quint32, ExpectedValues> m_rows;
    QHash<quint32, int> m_tierClassById; // the vehicle list's tier and class of each id, as one key
    QHash<int, ExpectedValues> m_classAverages;
    QList<RejectedDataFile> m_rejectedFiles;
};

#pragma once

#include "gamedata/dataproblem.h"
#include "gamedata/gameversion.h"
#include "gamedata/vehicleclass.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <utility>

// One vehicle tag of the game's vehicle list, as the game client defined it.
struct VehicleRecord
{
    QString tag; // "nation:tag", as block 0's "vehicles" write it
    QString nation;
    int tier = 0;                                      // the newest tier
    VehicleClass vehicleClass = VehicleClass::Unknown; // one of the known classes
    bool premium = false;
    QString shortName;                              // may be empty
    QString name;                                   // may be empty
    quint32 typeCompDescr = 0;                      // the id battle results write: id << 8 | nation << 4 | 1
    QList<std::pair<GameVersion, int>> tierHistory; // oldest first
    GameVersion firstVersion;
    GameVersion lastVersion;

    // The tier in force at a version: the last change not later than it. Before the first known change the first
    // tier holds; for an unknown version, the newest.
    int tierAt(const GameVersion& version) const;
    // Whether the client lists of this version held the tag.
    bool isListedAt(const GameVersion& version) const;
    // The short name the game shows in battle; the full name when that is empty; else a name made from the tag
    // ("usa:A84_M48A1" -> "M48A1").
    QString displayName() const;
    // The full name; the display name when that is empty.
    QString fullName() const;
};

// A name made from a "nation:tag", for a vehicle that no list names: the nation and the leading code go, underscores
// become spaces. "usa:A84_M48A1" -> "M48A1", "uk:GB91_Super_Conqueror" -> "Super Conqueror", "germany:DickerMax" ->
// "DickerMax".
QString vehicleNameFromTag(const QString& tag);

// One arena of the game's map list.
struct MapRecord
{
    QString arenaTag;      // "10_hills", as block 0 writes "mapName"
    int id = 0;            // 0 when the list gives none
    QString name;          // English, may be empty
    QString ukrainianName; // may be empty
    GameVersion firstVersion;
    GameVersion lastVersion;
};

// What an average player achieves per battle in one vehicle: the yardstick of the WN8 rating.
struct ExpectedValues
{
    double damage = 0;  // damage dealt
    double spot = 0;    // vehicles spotted
    double frag = 0;    // vehicles destroyed
    double def = 0;     // capture points dropped
    double winRate = 0; // in percent
};

// One row of the expected-values table, keyed by the battle results' vehicle id.
struct ExpectedValuesRecord
{
    quint32 typeCompDescr = 0;
    QString tag; // the vehicle list's tag last in use with the id; may be empty
    ExpectedValues values;
};

// The rows of a data file that could be read, and the problem of each row or header that could not.
template <typename Record> struct GameDataTable
{
    QList<Record> rows;
    QList<DataProblem> problems;
};

// Reads the vehicle and map lists in their CSV form (columns as in data/vehicles.csv and data/maps.csv, header
// first). A row with a missing or malformed value is left out with an error; a wrong header is one error and no rows.
GameDataTable<VehicleRecord> readVehicleTable(QStringView csv);
GameDataTable<MapRecord> readMapTable(QStringView csv);
// Reads the expected values in their CSV form (columns as in data/wn8-expected.csv); each value within its bounds in
// GameDataLimits.
GameDataTable<ExpectedValuesRecord> readExpectedValuesTable(QStringView csv);

#pragma once

#include "gamedata/dataproblem.h"
#include "gamedata/gamedatarecords.h"

#include <QHash>
#include <QList>
#include <QMultiHash>
#include <QString>
#include <QStringList>

// The game's own vehicle and map lists: the copies compiled into the program, with the user's newer copies on top.
//
// After a game patch a user can put a vehicles.csv or maps.csv with the same columns into the application-data
// folder: its rows add to the built-in ones and replace those with the same tag. A file with any malformed row or
// value outside GameDataLimits, or larger than any list can be, is ignored as a whole and kept in rejectedFiles() with
// its first problem (UserDataFile), so a half-edited file never mixes with the data.
//
// Read-only once built; any thread may use it.
class GameReferenceData final
{
public:
    // The built-in lists with the application-data folder's files on top, read once at first use.
    static const GameReferenceData& instance();

    // The built-in lists with the files of `overrideFolder` on top; an empty folder name adds nothing.
    static GameReferenceData load(const QString& overrideFolder);

    // Rows replace those with the same tag (vehicles) or arena tag (maps).
    void addVehicles(const QList<VehicleRecord>& vehicles);
    void addMaps(const QList<MapRecord>& maps);

    // The row of an exact "nation:tag"; null when there is none.
    const VehicleRecord* vehicle(const QString& tag) const;
    // Every row with this "typeCompDescr": ids were reused over the years.
    QList<const VehicleRecord*> vehiclesWithId(quint32 typeCompDescr) const;
    // The rows of the nation whose tag ends with "_" + `oldTag`: "ussr", "KV1" -> ussr:R80_KV1.
    QList<const VehicleRecord*> vehiclesEndingWith(const QString& nation, const QString& oldTag) const;
    // The display names of the vehicles whose newest tier is `tier`, each once, in the order of the rows.
    QStringList vehicleNamesOfTier(int tier) const;
    // Every vehicle row, in the order they were added.
    const QList<VehicleRecord>& vehicles() const { return m_vehicles; }
    // The application-data folder's files that were ignored, vehicles.csv before maps.csv.
    const QList<RejectedDataFile>& rejectedFiles() const { return m_rejectedFiles; }

    // The row of an arena tag ("10_hills"); null when there is none.
    const MapRecord* map(const QString& arenaTag) const;
    // The list's Ukrainian name of an arena tag, else its English name, else the tag: the name the store's old
    // "map_name" column and the command line's JSON keep beside the tag, whatever the interface's language.
    QString listedMapName(const QString& arenaTag) const;

private:
    void indexVehicle(qsizetype index);
    void rebuildVehicleIndexes();

    QList<VehicleRecord> m_vehicles;
    QHash<QString, qsizetype> m_vehicleByTag;
    QMultiHash<quint32, qsizetype> m_vehiclesById;
    QMultiHash<QString, qsizetype> m_vehiclesBySuffix; // "nation:suffix" after each "_" of a tag
    QHash<QString, MapRecord> m_maps;
    QList<RejectedDataFile> m_rejectedFiles;
};

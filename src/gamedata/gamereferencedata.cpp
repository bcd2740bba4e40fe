/*
 * Builds the vehicle and map lists from the built-in resources, then the user's files from the
 * application-data folder on top. It answers lookups by tag, id, tag suffix and arena tag.
 * Vehicles live in one list in insertion order, and three hashes hold their positions; the hashes
 * are rebuilt after each batch of rows. Maps sit in one hash by arena tag. The pointers it returns
 * point into these containers.
 */
#include "gamedata/gamereferencedata.h"

#include "gamedata/gamedatalog.h"
#include "gamedata/userdatafile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

const QString builtInVehicles = u":/gamedata/vehicles.csv"_s;
const QString builtInMaps = u":/gamedata/maps.csv"_s;
const QString vehiclesFileName = u"vehicles.csv"_s;
const QString mapsFileName = u"maps.csv"_s;

QString readText(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives an empty text, which the reader then handles like any
    // other text.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// The built-in lists are checked by the tests; should a row still be bad, the rest serves and the row is logged.
template <typename Record>
QList<Record> builtInRows(const QString& path, GameDataTable<Record> (*readTable)(QStringView))
{
    const GameDataTable<Record> table = readTable(readText(path));
    for (const DataProblem& problem : table.problems)
        qCWarning(gameDataLog).noquote() << u"Built-in game data %1: %2"_s.arg(path, problem.text());
    return table.rows;
}

} // namespace

const GameReferenceData& GameReferenceData::instance()
{
    // The lists are built once, on the first call, and the language makes this initialisation
    // thread-safe.
    static const GameReferenceData data = load(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return data;
}

GameReferenceData GameReferenceData::load(const QString& overrideFolder)
{
    GameReferenceData data;
    // Vehicles come before maps and built-in rows before the user's files, so user rows replace
    // built-in ones and rejected files are listed vehicles first.
    data.addVehicles(builtInRows(builtInVehicles, readVehicleTable));
    data.addMaps(builtInRows(builtInMaps, readMapTable));
    if (!overrideFolder.isEmpty()) {
        const QDir folder(overrideFolder);
        data.addVehicles(UserDataFile::rows(folder.filePath(vehiclesFileName), readVehicleTable, data.m_rejectedFiles));
        data.addMaps(UserDataFile::rows(folder.filePath(mapsFileName), readMapTable, data.m_rejectedFiles));
    }
    return data;
}

void GameReferenceData::addVehicles(const QList<VehicleRecord>& vehicles)
{
    for (const VehicleRecord& vehicle : vehicles) {
        const auto existing = m_vehicleByTag.constFind(vehicle.tag);
        // Replacing in place keeps the row's position. A new tag is indexed at once, so a tag that
        // appears twice in one batch replaces its first row instead of being appended again.
        if (existing != m_vehicleByTag.cend()) {
            m_vehicles[*existing] = vehicle;
        } else {
            m_vehicles.append(vehicle);
            m_vehicleByTag.insert(vehicle.tag, m_vehicles.size() - 1);
        }
    }
    // A replaced row may carry another id; the indexes are built anew, once per file.
    rebuildVehicleIndexes();
}

void GameReferenceData::addMaps(const QList<MapRecord>& maps)
{
    for (const MapRecord& map : maps)
        m_maps.insert(map.arenaTag, map);
}

void GameReferenceData::indexVehicle(qsizetype index)
{
    const VehicleRecord& vehicle = m_vehicles[index];
    m_vehicleByTag.insert(vehicle.tag, index);
    m_vehiclesById.insert(vehicle.typeCompDescr, index);
    const QString prefix = vehicle.nation + u':';
    // Each underscore gives one suffix: "uk:GB91_Super_Conqueror" is filed under
    // "uk:Super_Conqueror" and "uk:Conqueror".
    for (qsizetype underscore = vehicle.tag.indexOf(u'_'); underscore >= 0;
         underscore = vehicle.tag.indexOf(u'_', underscore + 1))
        m_vehiclesBySuffix.insert(prefix + vehicle.tag.mid(underscore + 1), index);
}

void GameReferenceData::rebuildVehicleIndexes()
{
    m_vehicleByTag.clear();
    m_vehiclesById.clear();
    m_vehiclesBySuffix.clear();
    // Positions stay valid because rows are only appended or replaced in place.
    for (qsizetype index = 0; index < m_vehicles.size(); ++index)
        indexVehicle(index);
}

const VehicleRecord* GameReferenceData::vehicle(const QString& tag) const
{
    const auto it = m_vehicleByTag.constFind(tag);
    // The pointer points into m_vehicles, so an addVehicles afterwards may leave it dangling.
    return it == m_vehicleByTag.cend() ? nullptr : &m_vehicles[*it];
}

QList<const VehicleRecord*> GameReferenceData::vehiclesWithId(quint32 typeCompDescr) const
{
    QList<const VehicleRecord*> rows;
    // Equal keys of a QMultiHash lie next to each other, so the walk stops at the first other key.
    for (auto it = m_vehiclesById.constFind(typeCompDescr); it != m_vehiclesById.cend() && it.key() == typeCompDescr;
         ++it)
        rows.append(&m_vehicles[*it]);
    return rows;
}

QList<const VehicleRecord*> GameReferenceData::vehiclesEndingWith(const QString& nation, const QString& oldTag) const
{
    const QString key = nation + u':' + oldTag;
    QList<const VehicleRecord*> rows;
    for (auto it = m_vehiclesBySuffix.constFind(key); it != m_vehiclesBySuffix.cend() && it.key() == key; ++it)
        rows.append(&m_vehicles[*it]);
    return rows;
}

QString GameReferenceData::listedMapName(const QString& arenaTag) const
{
    const MapRecord* row = map(arenaTag);
    if (row && !row->ukrainianName.isEmpty())
        return row->ukrainianName;
    if (row && !row->name.isEmpty())
        return row->name;
    return arenaTag;
}

QStringList GameReferenceData::vehicleNamesOfTier(int tier) const
{
    QStringList names;
    for (const VehicleRecord& vehicle : m_vehicles) {
        if (vehicle.tier != tier)
            continue;
        const QString name = vehicle.displayName();
        // Two tags can share a display name; such a name is listed once, at its first row.
        if (!names.contains(name))
            names.append(name);
    }
    return names;
}

const MapRecord* GameReferenceData::map(const QString& arenaTag) const
{
    const auto it = m_maps.constFind(arenaTag);
    // Like vehicle(), this returns a pointer into m_maps that a later addMaps may invalidate.
    return it == m_maps.cend() ? nullptr : &*it;
}

/*
 * Parses the vehicle, map and expected-values CSV tables into records, and gives vehicles' names
 * and tiers. Each table pairs its header's column list with a per-row reader, and
 * readGameDataTable applies that reader to every row. A reader fills a record through RowReader,
 * checks each column, and drops the record if any check failed. The VehicleRecord methods answer
 * which tier and listing held at a game version.
 */
#include "gamedata/gamedatarecords.h"

#include "gamedata/tablerowreader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// The headers in column order; the row readers address columns by these positions.
const QStringList vehicleColumns{u"tag"_s,          u"nation"_s,        u"tier"_s,        u"class"_s,
                                 u"premium"_s,      u"short_name"_s,    u"name"_s,        u"type_comp_descr"_s,
                                 u"tier_history"_s, u"first_version"_s, u"last_version"_s};
const QStringList mapColumns{u"map"_s, u"id"_s, u"name"_s, u"name_uk"_s, u"first_version"_s, u"last_version"_s};
const QStringList expectedValuesColumns{u"type_comp_descr"_s, u"tag"_s,     u"exp_damage"_s,  u"exp_spot"_s,
                                        u"exp_frag"_s,        u"exp_def"_s, u"exp_win_rate"_s};

using GameDataLimits::highestTier;
using GameDataLimits::lowestTier;

// "0.7.0:5;0.9.12:6" -> [(0.7.0, 5), (0.9.12, 6)]
QList<std::pair<GameVersion, int>> readTierHistory(RowReader& row, int column)
{
    QList<std::pair<GameVersion, int>> history;
    const QString text = row.text(column);
    for (const QStringView pair : QStringView(text).split(u';')) {
        // The last colon splits the version from the tier; without a colon the tier stays 0 and
        // the pair fails.
        const qsizetype colon = pair.lastIndexOf(u':');
        bool validTier = false;
        const int tier = colon < 0 ? 0 : pair.sliced(colon + 1).toInt(&validTier);
        const GameVersion version = GameVersion::fromText(pair.first(std::max<qsizetype>(colon, 0)));
        if (!validTier || tier < lowestTier || tier > highestTier || !version.isValid() ||
            (!history.isEmpty() && version < history.constLast().first)) {
            row.fail(column, u"version:tier pairs, oldest first"_s);
            // One bad pair empties the whole history.
            return {};
        }
        history.append({version, tier});
    }
    return history;
}

std::optional<VehicleRecord> readVehicle(RowReader& row)
{
    VehicleRecord vehicle;
    vehicle.tag = row.nonEmpty(0);
    vehicle.nation = row.nonEmpty(1);
    vehicle.tier = row.number(2, lowestTier, highestTier);
    const std::optional<VehicleClass> vehicleClass = vehicleClassFromTag(row.text(3));
    // An unreadable class and one that maps to Unknown are both rejected, so every record read
    // holds a known class.
    if (!vehicleClass || *vehicleClass == VehicleClass::Unknown)
        row.fail(3, u"a vehicle class"_s);
    vehicle.vehicleClass = vehicleClass.value_or(VehicleClass::Unknown);
    // Only 0 or 1 is read; other text fails the row.
    vehicle.premium = row.number(4, 0, 1) == 1;
    vehicle.shortName = row.text(5);
    vehicle.name = row.text(6);
    vehicle.typeCompDescr = row.unsignedNumber(7, GameDataLimits::lowestVehicleId, GameDataLimits::highestVehicleId);
    vehicle.tierHistory = readTierHistory(row, 8);
    vehicle.firstVersion = row.version(9);
    vehicle.lastVersion = row.version(10);
    // The tag must be the nation, a colon and at least one more character: nation "usa" accepts
    // "usa:A84_M48A1" but not "usa:" or "uk:GB91".
    if (!vehicle.tag.startsWith(vehicle.nation + u':') || vehicle.tag.size() <= vehicle.nation.size() + 1)
        row.fail(0, u"\"nation:tag\" with the row's nation"_s);
    // Checked once after all columns are read, so one failing column drops the whole row.
    if (row.hasProblem())
        return std::nullopt;
    return vehicle;
}

std::optional<MapRecord> readMap(RowReader& row)
{
    MapRecord map;
    map.arenaTag = row.nonEmpty(0);
    // Arenas of events and hangars have no id.
    map.id = row.text(1).isEmpty() ? 0 : row.number(1, 0, GameDataLimits::highestMapId);
    map.name = row.text(2);
    map.ukrainianName = row.text(3);
    map.firstVersion = row.version(4);
    map.lastVersion = row.version(5);
    if (row.hasProblem())
        return std::nullopt;
    return map;
}

std::optional<ExpectedValuesRecord> readExpectedValues(RowReader& row)
{
    ExpectedValuesRecord record;
    record.typeCompDescr = row.unsignedNumber(0, GameDataLimits::lowestVehicleId, GameDataLimits::highestVehicleId);
    record.tag = row.text(1);
    // Each value must lie within its GameDataLimits bounds, which keep WN8's divisors away from 0.
    record.values.damage = row.decimal(2, GameDataLimits::expectedDamage);
    record.values.spot = row.decimal(3, GameDataLimits::expectedSpots);
    record.values.frag = row.decimal(4, GameDataLimits::expectedKills);
    record.values.def = row.decimal(5, GameDataLimits::expectedDroppedCapturePoints);
    record.values.winRate = row.decimal(6, GameDataLimits::expectedWinRate);
    if (row.hasProblem())
        return std::nullopt;
    return record;
}

} // namespace

QString vehicleNameFromTag(const QString& tag)
{
    // indexOf gives -1 when there is no colon, so mid(0) keeps the whole tag.
    QString name = tag.mid(tag.indexOf(u':') + 1);
    const qsizetype underscore = name.indexOf(u'_');
    if (underscore > 0) {
        const QStringView code = QStringView(name).first(underscore);
        // A code starts with a letter and ends with a digit: "A84_" goes, but "T_50" stays and
        // becomes "T 50". An underscore at the very start is never a code.
        const bool isCode = code.front().isLetter() && code.back().isDigit();
        if (isCode)
            name.remove(0, underscore + 1);
    }
    return name.replace(u'_', u' ');
}

int VehicleRecord::tierAt(const GameVersion& version) const
{
    if (!version.isValid() || tierHistory.isEmpty())
        return tier;
    // Before the first change the first tier holds: history [(0.7.0, 5), (0.9.12, 6)] gives 5 for
    // 0.6.0 and 0.8.0, and 6 for 0.9.12 and later.
    int inForce = tierHistory.constFirst().second;
    for (const auto& [changed, changedTier] : tierHistory) {
        // The history is oldest first, so the first later change ends the walk.
        if (changed > version)
            break;
        inForce = changedTier;
    }
    return inForce;
}

bool VehicleRecord::isListedAt(const GameVersion& version) const
{
    // Both ends are included, and an invalid version is never listed.
    return version.isValid() && firstVersion <= version && version <= lastVersion;
}

QString VehicleRecord::displayName() const
{
    if (!shortName.isEmpty())
        return shortName;
    return name.isEmpty() ? vehicleNameFromTag(tag) : name;
}

QString VehicleRecord::fullName() const
{
    return name.isEmpty() ? displayName() : name;
}

GameDataTable<VehicleRecord> readVehicleTable(QStringView csv)
{
    return readGameDataTable<VehicleRecord>(csv, vehicleColumns, readVehicle);
}

GameDataTable<MapRecord> readMapTable(QStringView csv)
{
    return readGameDataTable<MapRecord>(csv, mapColumns, readMap);
}

GameDataTable<ExpectedValuesRecord> readExpectedValuesTable(QStringView csv)
{
    return readGameDataTable<ExpectedValuesRecord>(csv, expectedValuesColumns, readExpectedValues);
}

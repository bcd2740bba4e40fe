#include "gamedata/gamedatarecords.h"

#include "gamedata/csvreader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QStringList vehicleColumns{u"tag"_s,          u"nation"_s,        u"tier"_s,        u"class"_s,
                                 u"premium"_s,      u"short_name"_s,    u"name"_s,        u"type_comp_descr"_s,
                                 u"tier_history"_s, u"first_version"_s, u"last_version"_s};
const QStringList mapColumns{u"map"_s, u"id"_s, u"name"_s, u"name_uk"_s, u"first_version"_s, u"last_version"_s};
const QStringList expectedValuesColumns{u"type_comp_descr"_s, u"tag"_s,     u"exp_damage"_s,  u"exp_spot"_s,
                                        u"exp_frag"_s,        u"exp_def"_s, u"exp_win_rate"_s};

constexpr int lowestTier = 1;
constexpr int highestTier = 11;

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
            fail(column, u"a whole number from %1 to %2"_s.arg(lowest).arg(highest));
        return value;
    }

    quint32 unsignedNumber(int column)
    {
        bool valid = false;
        const quint32 value = text(column).toUInt(&valid);
        if (!valid)
            fail(column, u"an unsigned whole number"_s);
        return value;
    }

    double nonNegativeDecimal(int column)
    {
        bool valid = false;
        const double value = text(column).toDouble(&valid);
        if (!valid || !(value >= 0) || !std::isfinite(value))
            fail(column, u"a decimal of 0 or more"_s);
        return value;
    }

    double percentage(int column)
    {
        bool valid = false;
        const double value = text(column).toDouble(&valid);
        if (!valid || !(value >= 0 && value <= 100))
            fail(column, u"a percentage from 0 to 100"_s);
        return value;
    }

    GameVersion version(int column)
    {
        const QString value = text(column);
        const GameVersion version = GameVersion::fromText(value);
        if (!version.isValid() || value.isEmpty() || !value.front().isDigit())
            fail(column, u"a game version"_s);
        return version;
    }

    QString nonEmpty(int column)
    {
        const QString value = text(column);
        if (value.isEmpty())
            fail(column, u"a value"_s);
        return value;
    }

    void fail(int column, const QString& expected)
    {
        if (m_error.isEmpty())
            m_error = u"line %1: column %2 should be %3, not \"%4\""_s.arg(m_record.line)
                          .arg(column + 1)
                          .arg(expected, text(column));
    }

    void failRow(const QString& problem)
    {
        if (m_error.isEmpty())
            m_error = u"line %1: %2"_s.arg(m_record.line).arg(problem);
    }

    const QString& error() const { return m_error; }

private:
    const CsvRecord& m_record;
    QString m_error;
};

// "0.7.0:5;0.9.12:6" -> [(0.7.0, 5), (0.9.12, 6)]
QList<std::pair<GameVersion, int>> readTierHistory(RowReader& row, int column)
{
    QList<std::pair<GameVersion, int>> history;
    const QString text = row.text(column);
    for (const QStringView pair : QStringView(text).split(u';')) {
        const qsizetype colon = pair.lastIndexOf(u':');
        bool validTier = false;
        const int tier = colon < 0 ? 0 : pair.sliced(colon + 1).toInt(&validTier);
        const GameVersion version = GameVersion::fromText(pair.first(std::max<qsizetype>(colon, 0)));
        if (!validTier || tier < lowestTier || tier > highestTier || !version.isValid() ||
            (!history.isEmpty() && version < history.constLast().first)) {
            row.fail(column, u"version:tier pairs, oldest first"_s);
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
    if (!vehicleClass || *vehicleClass == VehicleClass::Unknown)
        row.fail(3, u"a vehicle class"_s);
    vehicle.vehicleClass = vehicleClass.value_or(VehicleClass::Unknown);
    vehicle.premium = row.number(4, 0, 1) == 1;
    vehicle.shortName = row.text(5);
    vehicle.name = row.text(6);
    vehicle.typeCompDescr = row.unsignedNumber(7);
    vehicle.tierHistory = readTierHistory(row, 8);
    vehicle.firstVersion = row.version(9);
    vehicle.lastVersion = row.version(10);
    if (!vehicle.tag.startsWith(vehicle.nation + u':') || vehicle.tag.size() <= vehicle.nation.size() + 1)
        row.fail(0, u"\"nation:tag\" with the row's nation"_s);
    if (!row.error().isEmpty())
        return std::nullopt;
    return vehicle;
}

std::optional<MapRecord> readMap(RowReader& row)
{
    MapRecord map;
    map.arenaTag = row.nonEmpty(0);
    // Arenas of events and hangars have no id.
    map.id = row.text(1).isEmpty() ? 0 : row.number(1, 0, std::numeric_limits<int>::max());
    map.name = row.text(2);
    map.ukrainianName = row.text(3);
    map.firstVersion = row.version(4);
    map.lastVersion = row.version(5);
    if (!row.error().isEmpty())
        return std::nullopt;
    return map;
}

std::optional<ExpectedValuesRecord> readExpectedValues(RowReader& row)
{
    ExpectedValuesRecord record;
    record.typeCompDescr = row.unsignedNumber(0);
    record.tag = row.text(1);
    record.values.damage = row.nonNegativeDecimal(2);
    record.values.spot = row.nonNegativeDecimal(3);
    record.values.frag = row.nonNegativeDecimal(4);
    record.values.def = row.nonNegativeDecimal(5);
    record.values.winRate = row.percentage(6);
    if (!row.error().isEmpty())
        return std::nullopt;
    return record;
}

template <typename Record, typename ReadRow>
GameDataTable<Record> readTable(QStringView csv, const QStringList& columns, ReadRow readRow)
{
    GameDataTable<Record> table;
    const CsvDocument document = readCsv(csv);
    if (!document.error.isEmpty())
        table.errors.append(document.error);
    if (document.records.isEmpty() || document.records.first().fields != columns) {
        table.errors.append(u"line 1: the header should be \"%1\""_s.arg(columns.join(u',')));
        return table;
    }
    for (qsizetype index = 1; index < document.records.size(); ++index) {
        const CsvRecord& record = document.records[index];
        RowReader row(record);
        if (record.fields.size() != columns.size()) {
            row.failRow(u"%1 fields instead of %2"_s.arg(record.fields.size()).arg(columns.size()));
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

// "usa:A84_M48A1" -> "M48A1", "germany:DickerMax" -> "DickerMax": the nation and the leading code go.
QString nameFromTag(const QString& tag)
{
    QString name = tag.mid(tag.indexOf(u':') + 1);
    const qsizetype underscore = name.indexOf(u'_');
    if (underscore > 0) {
        const QStringView code = QStringView(name).first(underscore);
        const bool isCode = code.front().isLetter() && code.back().isDigit();
        if (isCode)
            name.remove(0, underscore + 1);
    }
    return name.replace(u'_', u' ');
}

} // namespace

int VehicleRecord::tierAt(const GameVersion& version) const
{
    if (!version.isValid() || tierHistory.isEmpty())
        return tier;
    int inForce = tierHistory.constFirst().second;
    for (const auto& [changed, changedTier] : tierHistory) {
        if (changed > version)
            break;
        inForce = changedTier;
    }
    return inForce;
}

bool VehicleRecord::isListedAt(const GameVersion& version) const
{
    return version.isValid() && firstVersion <= version && version <= lastVersion;
}

QString VehicleRecord::displayName() const
{
    if (!shortName.isEmpty())
        return shortName;
    return name.isEmpty() ? nameFromTag(tag) : name;
}

QString VehicleRecord::fullName() const
{
    return name.isEmpty() ? displayName() : name;
}

GameDataTable<VehicleRecord> readVehicleTable(QStringView csv)
{
    return readTable<VehicleRecord>(csv, vehicleColumns, readVehicle);
}

GameDataTable<MapRecord> readMapTable(QStringView csv)
{
    return readTable<MapRecord>(csv, mapColumns, readMap);
}

GameDataTable<ExpectedValuesRecord> readExpectedValuesTable(QStringView csv)
{
    return readTable<ExpectedValuesRecord>(csv, expectedValuesColumns, readExpectedValues);
}

/*
 * Keeps WN8 expected values by vehicle id: the built-in rows, then the user's file on top, plus
 * averages per tier and class for ids without a row. The id-to-key hash comes from the vehicle
 * list before any row is added. Every addRows recomputes all averages from the rows so far. lookup
 * tries the id's own row, then its key's average.
 */
#include "gamedata/expectedvaluestable.h"

#include "gamedata/gamedatalog.h"
#include "gamedata/gamereferencedata.h"
#include "gamedata/userdatafile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

const QString builtInTable = u":/gamedata/wn8-expected.csv"_s;
const QString overrideFileName = u"wn8-expected.csv"_s;

int tierClassKey(int tier, VehicleClass vehicleClass)
{
    // The key is distinct for each pair while class values stay below 16: tier 10 with a class
    // value of 3 gives 163.
    return tier * 16 + static_cast<int>(vehicleClass);
}

// The built-in table is checked by the tests; should a row still be bad, the rest serves and the row is logged.
QList<ExpectedValuesRecord> builtInRows()
{
    QFile file(builtInTable);
    if (!file.open(QIODevice::ReadOnly)) {
        qCWarning(gameDataLog).noquote() << u"Built-in game data %1 cannot be read"_s.arg(builtInTable);
        return {};
    }
    const GameDataTable<ExpectedValuesRecord> table = readExpectedValuesTable(QString::fromUtf8(file.readAll()));
    for (const DataProblem& problem : table.problems)
        qCWarning(gameDataLog).noquote() << u"Built-in game data %1: %2"_s.arg(builtInTable, problem.text());
    return table.rows;
}

// Ids were reused over the years; the row last in the game's lists speaks for the id.
QHash<quint32, int> tierClassById(const GameReferenceData& vehicles)
{
    QHash<quint32, const VehicleRecord*> newest;
    for (const VehicleRecord& vehicle : vehicles.vehicles()) {
        // This is a reference into the hash, so assigning to it stores the pointer, and an id seen
        // for the first time starts as null. On an equal lastVersion the earlier row stays,
        // because the comparison is strict.
        const VehicleRecord*& current = newest[vehicle.typeCompDescr];
        if (!current || current->lastVersion < vehicle.lastVersion)
            current = &vehicle;
    }
    QHash<quint32, int> keys;
    for (auto it = newest.cbegin(); it != newest.cend(); ++it)
        keys.insert(it.key(), tierClassKey((*it)->tier, (*it)->vehicleClass));
    return keys;
}

} // namespace

const ExpectedValuesTable& ExpectedValuesTable::instance()
{
    // The table is built once, on the first call, and the language makes this initialisation
    // thread-safe; building it also builds the vehicle list's instance first.
    static const ExpectedValuesTable table =
        load(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), GameReferenceData::instance());
    return table;
}

ExpectedValuesTable ExpectedValuesTable::load(const QString& overrideFolder, const GameReferenceData& vehicles)
{
    ExpectedValuesTable table(builtInRows(), vehicles);
    // The user's file goes on top of the built-in rows, so its rows replace those with the same
    // id; a rejected file is recorded in m_rejectedFiles.
    if (!overrideFolder.isEmpty())
        table.addRows(UserDataFile::rows(QDir(overrideFolder).filePath(overrideFileName), readExpectedValuesTable,
                                         table.m_rejectedFiles));
    return table;
}

ExpectedValuesTable::ExpectedValuesTable(const QList<ExpectedValuesRecord>& rows, const GameReferenceData& vehicles)
    : m_tierClassById(tierClassById(vehicles))
{
    addRows(rows);
}

void ExpectedValuesTable::addRows(const QList<ExpectedValuesRecord>& rows)
{
    for (const ExpectedValuesRecord& row : rows)
        m_rows.insert(row.typeCompDescr, row.values);
    rebuildClassAverages();
}

void ExpectedValuesTable::rebuildClassAverages()
{
    QHash<int, ExpectedValues> sums;
    QHash<int, int> counts;
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
        const auto key = m_tierClassById.constFind(it.key());
        // A row whose id the vehicle list lacks counts towards no average.
        if (key == m_tierClassById.cend())
            continue;
        ExpectedValues& sum = sums[*key];
        sum.damage += it->damage;
        sum.spot += it->spot;
        sum.frag += it->frag;
        sum.def += it->def;
        sum.winRate += it->winRate;
        ++counts[*key];
    }
    m_classAverages.clear();
    for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
        // Every key in sums was counted at least once, so count is never zero; two rows of one
        // tier and class with damage 2,000 and 2,400 average 2,200.
        const double count = counts.value(it.key());
        m_classAverages.insert(
            it.key(), {it->damage / count, it->spot / count, it->frag / count, it->def / count, it->winRate / count});
    }
}

std::optional<ExpectedValuesLookup> ExpectedValuesTable::lookup(quint32 typeCompDescr) const
{
    const auto row = m_rows.constFind(typeCompDescr);
    // A vehicle's own row wins; rows with their own values are still counted into their class
    // average.
    if (row != m_rows.cend())
        return ExpectedValuesLookup{*row, false};
    const auto key = m_tierClassById.constFind(typeCompDescr);
    if (key == m_tierClassById.cend())
        return std::nullopt;
    const auto average = m_classAverages.constFind(*key);
    if (average == m_classAverages.cend())
        return std::nullopt;
    return ExpectedValuesLookup{*average, true};
}

/*
 * Decides which battle summaries a filter lets through, and provides the proxy that applies it to
 * the battle table. BattleFilter::accepts tests result, class, tier range and date in turn and
 * ends with a case-insensitive substring search over five text fields. BattleFilterProxy reads
 * summaries straight from its BattleTableModel source for both filtering and sorting. The source
 * must be set through setSourceModel so that the cached pointer is filled, and setFilter
 * re-filters only when the filter differs from the current one.
 */
#include "library/battlefilter.h"

#include "gamedata/vehicleclassnames.h"
#include "library/battletablemodel.h"

namespace {

// One substring match in any of the five fields is enough; an empty text, already trimmed by the
// caller, matches every battle.
bool matchesSearch(const BattleSummary& battle, const QString& text)
{
    if (text.isEmpty())
        return true;
    for (const QString* field :
         {&battle.playerName, &battle.mapName, &battle.mapTag, &battle.vehicleName, &battle.vehicleTag}) {
        if (field->contains(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

bool BattleFilter::accepts(const BattleSummary& battle) const
{
    if (!results.isEmpty() && !results.contains(battle.result))
        return false;
    if (!vehicleClass.isEmpty() && battle.vehicleClass != vehicleClass)
        return false;
    // With the defaults 0 and int max every tier passes, the unknown 0 included; a lowestTier of 1
    // excludes tier 0.
    if (battle.tier < lowestTier || battle.tier > highestTier)
        return false;
    // When since is set, a battle with an invalid date fails, as does one recorded before since.
    if (since.isValid() && !(battle.recordedAt.isValid() && battle.recordedAt >= since))
        return false;
    // Trimmed so that "  is-7 " searches for "is-7" and a text of only spaces matches everything.
    return matchesSearch(battle, searchText.trimmed());
}

QList<VehicleClassChoice> vehicleClassChoices()
{
    QList<VehicleClassChoice> choices;
    for (const QString& tag : VehicleClassNames::tags())
        choices.append({tag, VehicleClassNames::shortName(tag)});
    return choices;
}

BattleFilterProxy::BattleFilterProxy(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setSortRole(BattleTableModel::SortRole);
    sort(BattleColumns::Date, Qt::DescendingOrder);
}

void BattleFilterProxy::setSourceModel(QAbstractItemModel* sourceModel)
{
    // Null for any model that is not a BattleTableModel, which makes filterAcceptsRow reject every
    // row and lessThan report no order.
    m_battles = qobject_cast<const BattleTableModel*>(sourceModel);
    QSortFilterProxyModel::setSourceModel(sourceModel);
}

void BattleFilterProxy::setFilter(const BattleFilter& filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    // One layout change instead of invalidateFilter's removal of every range of rows that no longer match: five times
    // faster over ten thousand rows sorted by date, where those ranges are scattered (bench_battletable).
    invalidate();
}

const BattleSummary& BattleFilterProxy::battle(int row) const
{
    // Maps the proxy row through column 0 to the source row; nothing here checks the row or the
    // source pointer.
    return m_battles->battle(mapToSource(index(row, 0)).row());
}

QList<BattleSummary> BattleFilterProxy::battles() const
{
    QList<BattleSummary> shown;
    shown.reserve(rowCount());
    for (int row = 0; row < rowCount(); ++row)
        shown.append(battle(row));
    return shown;
}

bool BattleFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // Only top-level rows are accepted; any row under a valid parent is rejected.
    return m_battles && !sourceParent.isValid() && m_filter.accepts(m_battles->battle(sourceRow));
}

bool BattleFilterProxy::lessThan(const QModelIndex& sourceLeft, const QModelIndex& sourceRight) const
{
    if (!m_battles)
        return false;
    // The left index's column picks the field to compare, since both indices lie in the sorted
    // column.
    return BattleColumns::lessThan(m_battles->battle(sourceLeft.row()), m_battles->battle(sourceRight.row()),
                                   sourceLeft.column());
}

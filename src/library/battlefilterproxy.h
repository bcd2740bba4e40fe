#pragma once

#include "analysis/summary/battlefilter.h"
#include "analysis/summary/battlesummary.h"

#include <QDateTime>
#include <QList>
#include <QSortFilterProxyModel>

class BattleTableModel;

// The battle table's rows as filtered and sorted: a BattleFilter applied to the summaries of a BattleTableModel read
// directly (no QVariant per cell, so that ten thousand rows filter as one types), each column sorted by its value
// (BattleColumns::lessThan, as BattleTableModel::SortRole gives it), the newest battle first until told otherwise.
class BattleFilterProxy final : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BattleFilterProxy)

public:
    explicit BattleFilterProxy(QObject* parent = nullptr);

    // The source must be a BattleTableModel; any other model shows no rows.
    void setSourceModel(QAbstractItemModel* sourceModel) override;

    // The filter's period is counted back from `now` and stays where it started until the filter is set again.
    void setFilter(const BattleFilter& filter, const QDateTime& now);
    const BattleFilter& filter() const { return m_filter; }

    // The battle shown in the proxy's row, which must be in range.
    const BattleSummary& battle(int row) const;
    // Every shown battle, in the shown order.
    QList<BattleSummary> battles() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& sourceLeft, const QModelIndex& sourceRight) const override;

private:
    const BattleTableModel* m_battles = nullptr;
    BattleFilter m_filter;
    QDateTime m_start;
};

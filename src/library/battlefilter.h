#pragma once

#include "analysis/summary/battleperiod.h"
#include "analysis/summary/battlesummary.h"

#include <QDateTime>
#include <QList>
#include <QSortFilterProxyModel>
#include <QString>

#include <limits>

class BattleTableModel;

// Which stored battles the table shows. Every part left as it is lets every battle through.
struct BattleFilter
{
    // Matched case-insensitively, as one piece, against the player, the map (name and tag) and the vehicle (name and
    // tag): "is-7" finds "IS-7", "himmel" finds the tag "04_himmelsdorf". Blank: every battle.
    QString searchText;
    // Empty: every result.
    QList<BattleResult> results;
    // A class tag such as "heavyTank"; empty: every class.
    QString vehicleClass;
    // Both ends included; a battle whose tier is unknown (0) passes only the open range.
    int lowestTier = 0;
    int highestTier = std::numeric_limits<int>::max();
    // Battles recorded at or after it; invalid: every date. A battle without a date passes only then.
    QDateTime since;

    bool accepts(const BattleSummary& battle) const;

    friend bool operator==(const BattleFilter&, const BattleFilter&) = default;
};

// A vehicle class a filter can ask for: its tag and the short name players know it by, {"heavyTank", "ТТ"}.
struct VehicleClassChoice
{
    QString tag;
    QString name;
};

// Every class, in the order players list them: light, medium, heavy, tank destroyer, artillery.
QList<VehicleClassChoice> vehicleClassChoices();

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

    void setFilter(const BattleFilter& filter);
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
};

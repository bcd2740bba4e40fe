#pragma once

#include "replay/shotevent.h"

#include <QAbstractTableModel>
#include <QList>

// A battle's damage events in clock order, one row each: time on the battle's clock (negative in the countdown),
// attacker, target, damage.
class DamageEventsModel final : public QAbstractTableModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DamageEventsModel)

public:
    enum Column
    {
        TimeColumn,
        AttackerColumn,
        TargetColumn,
        DamageColumn,
        ColumnCount,
    };

    explicit DamageEventsModel(QObject* parent = nullptr);

    // Sorted by clock; events of one clock keep their order. The time column counts from the battle's start, the moment
    // of the recording that BattleClock::start names.
    void setEvents(QList<ShotEvent> events, float battleStart = 0);
    // The recording's clock of a row; 0 for a row the model does not have.
    float clockOf(int row) const;
    // The last row at or before a moment of the recording; -1 before the first event.
    int rowAt(float clock) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<ShotEvent> m_events;
    float m_battleStart = 0;
};

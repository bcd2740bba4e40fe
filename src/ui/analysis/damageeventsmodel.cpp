/*
 * Holds a battle's shot events sorted by recording time and shows them as a four-column table,
 * with times counted from the battle's start. setEvents replaces and sorts the events inside a
 * model reset, and clockOf and rowAt turn rows into recording times and times back into rows.
 */
#include "ui/analysis/damageeventsmodel.h"

#include "gamewords/damageeventnames.h"
#include "report/battletimeline.h"
#include "ui/analysis/minimaptexts.h"

#include <algorithm>
#include <array>

namespace {

// Asked for each time, so that the titles are in the language installed at start, not before it.
std::array<QString, DamageEventsModel::ColumnCount> headers()
{
    return {MinimapTexts::timeColumn(), MinimapTexts::attackerColumn(), MinimapTexts::targetColumn(),
            MinimapTexts::damageColumn()};
}

} // namespace

DamageEventsModel::DamageEventsModel(QObject* parent)
    : QAbstractTableModel(parent)
{}

void DamageEventsModel::setEvents(QList<ShotEvent> events, float battleStart)
{
    beginResetModel();
    m_events = std::move(events);
    m_battleStart = battleStart;
    // A stable sort keeps the given order of events that share a timestamp; rowAt's binary search
    // relies on the events being sorted.
    std::stable_sort(m_events.begin(), m_events.end(),
                     [](const ShotEvent& left, const ShotEvent& right) { return left.timestamp < right.timestamp; });
    endResetModel();
}

float DamageEventsModel::clockOf(int row) const
{
    return row >= 0 && row < m_events.size() ? m_events.at(row).timestamp : 0.0f;
}

int DamageEventsModel::rowAt(float clock) const
{
    // upper_bound finds the first event later than the clock, and the row before it is the last at
    // or before: events at 5, 8, 8, 12 with clock 8 give 3, so row 2; clock 3 gives 0, so -1.
    const auto after = std::upper_bound(m_events.cbegin(), m_events.cend(), clock,
                                        [](float value, const ShotEvent& event) { return value < event.timestamp; });
    return int(after - m_events.cbegin()) - 1;
}

int DamageEventsModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: only the invisible root has rows and columns.
    return parent.isValid() ? 0 : int(m_events.size());
}

int DamageEventsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant DamageEventsModel::data(const QModelIndex& index, int role) const
{
    // Rejects indexes of another model or outside the rows and columns.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const ShotEvent& event = m_events.at(index.row());
    // Damage is right-aligned, so that the figures line up.
    if (role == Qt::TextAlignmentRole && index.column() == DamageColumn)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole)
        return {};
    switch (Column(index.column())) {
    case TimeColumn:
        // Events before m_battleStart come out negative, the countdown's times.
        return BattleTimeline::formatEventTime(event.timestamp - m_battleStart);
    case AttackerColumn:
        return DamageEventNames::shownAttacker(event);
    case TargetColumn:
        return DamageEventNames::shownTarget(event);
    case DamageColumn:
        return int(event.damage);
    case ColumnCount:
        break;
    }
    return {};
}

QVariant DamageEventsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return headers().at(std::size_t(section));
}

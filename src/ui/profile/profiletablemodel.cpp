#include "ui/profile/profiletablemodel.h"

#include "report/ratingcolours.h"

#include "ui/profile/profilestyles.h"

#include <QBrush>
#include <QColor>

namespace {

QVariant toneBrush(ProfileTables::Tone tone)
{
    switch (tone) {
    case ProfileTables::Tone::Better:
        return QBrush(QColor(ProfileStyles::better));
    case ProfileTables::Tone::Worse:
        return QBrush(QColor(ProfileStyles::worse));
    case ProfileTables::Tone::Plain:
        break;
    }
    return {};
}

} // namespace

void ProfileTableModel::setTable(const ProfileTables::Table& table)
{
    beginResetModel();
    m_table = table;
    endResetModel();
}

const ProfileTables::Table& ProfileTableModel::table() const
{
    return m_table;
}

int ProfileTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_table.rows.size());
}

int ProfileTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_table.headers.size());
}

QVariant ProfileTableModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ProfileTables::Row& row = m_table.rows.at(index.row());
    if (index.column() >= row.size())
        return {};
    const ProfileTables::Cell& cell = row.at(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return cell.text;
    case Qt::ToolTipRole:
        return cell.toolTip.isEmpty() ? QVariant() : QVariant(cell.toolTip);
    // A band colour fills the cell, with the type that reads on it.
    case Qt::ForegroundRole:
        return cell.colour.isEmpty() ? toneBrush(cell.tone) : QVariant(QBrush(QColor(typeColourOn(cell.colour))));
    case Qt::BackgroundRole:
        return cell.colour.isEmpty() ? QVariant() : QVariant(QBrush(QColor(cell.colour)));
    case Qt::TextAlignmentRole:
        return index.column() == 0 ? QVariant() : QVariant(int(Qt::AlignCenter));
    case sortRole:
        return cell.sortKey;
    default:
        return {};
    }
}

QVariant ProfileTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_table.headers.size())
        return {};
    return m_table.headers.at(section);
}

#pragma once

#include "report/profiletables.h"

#include <QAbstractTableModel>

// One of the profile's tables (ProfileTables) as a model: the cell's text to show, its tooltip and colour (a rating's
// band colour, else its tone's), and under sortRole the number or date it sorts by, so that a proxy sorting by that
// role puts 9 before 10. No Q_OBJECT: it has no signals or slots of its own.
class ProfileTableModel final : public QAbstractTableModel
{
public:
    static constexpr int sortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    void setTable(const ProfileTables::Table& table);
    const ProfileTables::Table& table() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    ProfileTables::Table m_table;
};

#pragma once

#include "fileoutput/wholefile.h"
#include "profile/playerprofile.h"

#include <QList>
#include <QString>
#include <QWidget>

class ProfileTableModel;
class QModelIndex;
class QSortFilterProxyModel;

// The player's vehicles as a sortable table, the most played first; a double click asks for the battles on a
// vehicle, and the table as shown can be written as CSV.
class ProfileVehiclesTab final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProfileVehiclesTab)

public:
    explicit ProfileVehiclesTab(QWidget* parent = nullptr);

    void showProfile(const PlayerProfile& profile);
    // Writes the table in the order shown, whole or not at all.
    WholeFile::WriteResult exportCsv(const QString& filePath) const;

signals:
    // A row was double-clicked; the vehicle's short name.
    void vehicleRequested(const QString& vehicleName);

private:
    void onRowActivated(const QModelIndex& index);
    void askAndExportCsv();

    ProfileTableModel* m_model = nullptr;
    QSortFilterProxyModel* m_proxy = nullptr;
    QString m_playerName;
    QList<ProfileBreakdown::VehicleRecord> m_vehicles;
};

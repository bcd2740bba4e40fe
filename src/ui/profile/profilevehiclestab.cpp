#include "ui/profile/profilevehiclestab.h"

#include "report/profiledocument.h"
#include "ui/profile/profilepagetexts.h"
#include "ui/profile/profilestyles.h"
#include "ui/profile/profiletablemodel.h"
#include "ui/profile/profilewidgets.h"
#include "ui/writeproblemtexts.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

using Texts = ProfilePageTexts;

namespace {

constexpr int battlesColumn = 3;

// The table's rows in the order the view shows them.
ProfileTables::Table inViewOrder(const ProfileTables::Table& table, const QSortFilterProxyModel& proxy)
{
    ProfileTables::Table ordered{table.headers, {}};
    for (int row = 0; row < proxy.rowCount(); ++row)
        ordered.rows.append(table.rows.at(proxy.mapToSource(proxy.index(row, 0)).row()));
    return ordered;
}

} // namespace

ProfileVehiclesTab::ProfileVehiclesTab(QWidget* parent)
    : QWidget(parent)
    , m_model(new ProfileTableModel(this))
{
    QVBoxLayout* layout = ProfileWidgets::tabLayout(this);
    QTableView* view =
        ProfileWidgets::tableView(m_model, QStringLiteral("vehiclesTable"), ProfileWidgets::Sorting::ByColumn, this);
    m_proxy = qobject_cast<QSortFilterProxyModel*>(view->model());
    view->sortByColumn(battlesColumn, Qt::DescendingOrder);
    connect(view, &QTableView::doubleClicked, this, &ProfileVehiclesTab::onRowActivated);
    layout->addWidget(view, 1);

    auto* footer = new QHBoxLayout;
    footer->addWidget(ProfileWidgets::label(Texts::vehiclesHint(), ProfileStyles::hintLabel, this));
    footer->addStretch();
    auto* exportButton = new QPushButton(Texts::exportCsvButton(), this);
    exportButton->setObjectName(QStringLiteral("exportCsvButton"));
    exportButton->setStyleSheet(ProfileStyles::button.toString());
    connect(exportButton, &QPushButton::clicked, this, &ProfileVehiclesTab::askAndExportCsv);
    footer->addWidget(exportButton);
    layout->addLayout(footer);
    showProfile(PlayerProfile());
}

void ProfileVehiclesTab::showProfile(const PlayerProfile& profile)
{
    m_playerName = profile.playerName;
    m_vehicles = profile.vehicles;
    m_model->setTable(ProfileTables::vehicleTable(m_vehicles));
}

void ProfileVehiclesTab::onRowActivated(const QModelIndex& index)
{
    const int row = m_proxy->mapToSource(index).row();
    if (row >= 0 && row < m_vehicles.size())
        emit vehicleRequested(m_vehicles.at(row).vehicleName);
}

WholeFile::WriteResult ProfileVehiclesTab::exportCsv(const QString& filePath) const
{
    return WholeFile::write(filePath, ProfileDocument::csv(inViewOrder(m_model->table(), *m_proxy)));
}

void ProfileVehiclesTab::askAndExportCsv()
{
    const QString offered = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                .filePath(Texts::csvFileName.arg(m_playerName));
    const QString filePath = QFileDialog::getSaveFileName(this, Texts::exportCsvCaption(), offered, Texts::csvFilter);
    if (filePath.isEmpty())
        return;
    if (const WholeFile::WriteResult written = exportCsv(filePath); !written)
        QMessageBox::warning(this, Texts::exportFailedTitle(),
                             WriteProblemTexts::withReason(Texts::exportFailed().arg(filePath), written));
}

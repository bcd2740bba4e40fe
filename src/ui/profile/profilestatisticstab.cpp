#include "ui/profile/profilestatisticstab.h"

#include "report/profiletables.h"
#include "ui/profile/profiletablemodel.h"
#include "ui/profile/profilewidgets.h"

#include <QTableView>
#include <QVBoxLayout>

ProfileStatisticsTab::ProfileStatisticsTab(QWidget* parent)
    : QWidget(parent)
    , m_model(new ProfileTableModel(this))
{
    ProfileWidgets::tabLayout(this)->addWidget(
        ProfileWidgets::tableView(m_model, QStringLiteral("statisticsTable"), ProfileWidgets::Sorting::Fixed, this));
    showProfile(PlayerProfile());
}

void ProfileStatisticsTab::showProfile(const PlayerProfile& profile)
{
    m_model->setTable(ProfileTables::classStatisticsTable(profile.overall));
}

/*
 * Shows the player's maps as a table in a model filled from ProfileTables::mapTable. The view
 * sorts by clicked column and starts on the battles column, descending. Below it, a hint is worded
 * with the minimum battle count that ProfileBreakdown uses for ranking maps.
 */
#include "ui/profile/profilemapstab.h"

#include "report/profiletables.h"
#include "ui/profile/profilepagetexts.h"
#include "ui/profile/profilestyles.h"
#include "ui/profile/profiletablemodel.h"
#include "ui/profile/profilewidgets.h"

#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int battlesColumn = 1;

} // namespace

ProfileMapsTab::ProfileMapsTab(QWidget* parent)
    : QWidget(parent)
    , m_model(new ProfileTableModel(this))
{
    QVBoxLayout* layout = ProfileWidgets::tabLayout(this);
    QTableView* view =
        ProfileWidgets::tableView(m_model, QStringLiteral("mapsTable"), ProfileWidgets::Sorting::ByColumn, this);
    // Descending, so the map with the most battles opens at the top.
    view->sortByColumn(battlesColumn, Qt::DescendingOrder);
    layout->addWidget(view, 1);
    layout->addWidget(ProfileWidgets::label(ProfilePageTexts::mapsHint(ProfileBreakdown::rankedMapBattles),
                                            ProfileStyles::hintLabel, this));
    // An empty profile fills the model, so the view has a table before the first player is shown.
    showProfile(PlayerProfile());
}

void ProfileMapsTab::showProfile(const PlayerProfile& profile)
{
    m_model->setTable(ProfileTables::mapTable(profile.maps));
}

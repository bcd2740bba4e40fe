#include "ui/profile/profilesessionstab.h"

#include "report/profiletables.h"
#include "ui/profile/profilepagetexts.h"
#include "ui/profile/profilestyles.h"
#include "ui/profile/profiletablemodel.h"
#include "ui/profile/profilewidgets.h"

#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

using Texts = ProfilePageTexts;

ProfileSessionsTab::ProfileSessionsTab(QWidget* parent)
    : QWidget(parent)
    , m_caption(ProfileWidgets::label(Texts::noSessions(), ProfileStyles::sectionLabel, this))
    , m_latestModel(new ProfileTableModel(this))
    , m_earlierModel(new ProfileTableModel(this))
{
    QVBoxLayout* layout = ProfileWidgets::tabLayout(this);
    m_caption->setObjectName(QStringLiteral("sessionCaption"));
    layout->addWidget(m_caption);
    QTableView* latest = ProfileWidgets::tableView(m_latestModel, QStringLiteral("latestSessionTable"),
                                                   ProfileWidgets::Sorting::Fixed, this);
    // A few rows: as tall as they are, the rest of the height for the earlier sessions.
    latest->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    latest->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    layout->addWidget(latest);
    layout->addWidget(ProfileWidgets::label(Texts::earlierSessions(), ProfileStyles::sectionLabel, this));
    layout->addWidget(ProfileWidgets::tableView(m_earlierModel, QStringLiteral("earlierSessionsTable"),
                                                ProfileWidgets::Sorting::Fixed, this),
                      1);
    showProfile(PlayerProfile());
}

void ProfileSessionsTab::showProfile(const PlayerProfile& profile)
{
    m_caption->setText(profile.sessions.isEmpty() ? Texts::noSessions() : ProfileTables::latestSessionCaption(profile));
    m_latestModel->setTable(ProfileTables::latestSessionTable(profile));
    m_earlierModel->setTable(ProfileTables::earlierSessionsTable(profile.sessions));
}

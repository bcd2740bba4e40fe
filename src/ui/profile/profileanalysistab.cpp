#include "ui/profile/profileanalysistab.h"

#include "gamedata/vehicleclassnames.h"
#include "profile/profileinsights.h"
#include "ui/profile/profilepagetexts.h"
#include "ui/profile/profilestyles.h"
#include "ui/profile/profilewidgets.h"

#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

using Texts = ProfilePageTexts;

namespace {

// The advice names classes by their keys; the player reads them in Ukrainian.
template <typename Figure> QMap<QString, Figure> withClassNames(const QMap<QString, Figure>& byClass)
{
    QMap<QString, Figure> named;
    for (auto it = byClass.cbegin(); it != byClass.cend(); ++it)
        named.insert(VehicleClassNames::fullName(it.key()), it.value());
    return named;
}

PlayerStats withClassNames(PlayerStats stats)
{
    stats.battlesByClass = withClassNames(stats.battlesByClass);
    stats.winsByClass = withClassNames(stats.winsByClass);
    stats.damageByClass = withClassNames(stats.damageByClass);
    stats.experienceByClass = withClassNames(stats.experienceByClass);
    return stats;
}

} // namespace

ProfileAnalysisTab::ProfileAnalysisTab(QWidget* parent)
    : QWidget(parent)
    , m_insights(ProfileWidgets::panel(QStringLiteral("insightsPanel"), this))
    , m_recommendations(ProfileWidgets::panel(QStringLiteral("recommendationsPanel"), this))
{
    QVBoxLayout* layout = ProfileWidgets::tabLayout(this);
    layout->addWidget(ProfileWidgets::label(Texts::insightsLabel(), ProfileStyles::sectionLabel, this));
    layout->addWidget(m_insights);
    layout->addWidget(ProfileWidgets::label(Texts::recommendationsLabel(), ProfileStyles::sectionLabel, this));
    layout->addWidget(m_recommendations);
    showProfile(PlayerProfile());
}

void ProfileAnalysisTab::showProfile(const PlayerProfile& profile)
{
    if (profile.overall.battlesPlayed() == 0) {
        m_insights->setHtml(Texts::noInsights());
        m_recommendations->setHtml(Texts::noRecommendations());
        return;
    }
    const PlayerStats named = withClassNames(profile.overall);
    m_insights->setHtml(ProfileInsights::insightsHtml(named));
    m_recommendations->setHtml(ProfileInsights::recommendationsHtml(named));
}

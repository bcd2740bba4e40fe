/*
 * Fills two rich-text panels from the profile's overall figures. ProfileInsights derives the
 * insights and the advice, and ProfileInsightTexts turns each into HTML.
 */
#include "ui/profile/profileanalysistab.h"

#include "profile/profileinsights.h"
#include "report/profileinsighttexts.h"
#include "ui/profile/profilepagetexts.h"
#include "ui/profile/profilestyles.h"
#include "ui/profile/profilewidgets.h"

#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

using Texts = ProfilePageTexts;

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
    // The panels show their empty texts before the page delivers a first profile.
    showProfile(PlayerProfile());
}

void ProfileAnalysisTab::showProfile(const PlayerProfile& profile)
{
    // With no battles, fixed texts are shown and ProfileInsights is not consulted.
    if (profile.overall.battlesPlayed() == 0) {
        m_insights->setHtml(Texts::noInsights());
        m_recommendations->setHtml(Texts::noRecommendations());
        return;
    }
    m_insights->setHtml(ProfileInsightTexts::insightsHtml(ProfileInsights::insights(profile.overall)));
    m_recommendations->setHtml(ProfileInsightTexts::adviceHtml(ProfileInsights::advice(profile.overall)));
}

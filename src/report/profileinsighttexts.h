#pragma once

#include "profile/profileinsights.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// The words of the profile's conclusions and advice (ProfileInsights), as the profile's analysis shows them: a headed
// HTML list each, in the language installed. Map names come from replay files and are escaped.
class ProfileInsightTexts final
{
    Q_DECLARE_TR_FUNCTIONS(ProfileInsightTexts)

public:
    // Heading, then the items inside one styled list.
    static QString insightsHtml(const QList<ProfileInsights::Insight>& insights);
    static QString adviceHtml(const QList<ProfileInsights::Advice>& advice);

    // One "<li>" item.
    static QString insightItem(const ProfileInsights::Insight& insight);
    // One "<li>" item; for a tier XI vehicle its hints, none where it has no hint of its own.
    static QString adviceItem(const ProfileInsights::Advice& advice);
};

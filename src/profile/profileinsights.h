#pragma once

#include "profile/playerstats.h"

#include <QString>
#include <QStringList>

// The rule-based conclusions and improvement advice for one player, as HTML.
// Pure functions of the record; map names are HTML-escaped, since they come from
// replay files.
namespace ProfileInsights {

// The "<li>" items of the conclusions, in display order.
QStringList insightItems(const PlayerStats& stats);

// The "<li>" items of the recommendations, in display order.
QStringList recommendationItems(const PlayerStats& stats);

// Heading, then the items inside one styled list.
QString insightsHtml(const PlayerStats& stats);
QString recommendationsHtml(const PlayerStats& stats);

} // namespace ProfileInsights

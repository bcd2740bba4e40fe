#pragma once

#include "profile/playerstats.h"

#include <QString>
#include <QStringList>

#include <optional>

// The rule-based conclusions and improvement advice for one player, as HTML.
// Pure functions of the record; map names are HTML-escaped, since they come from
// replay files.
namespace ProfileInsights {

// The best and the weakest key of one ranking (a class, a tier or a map), as the remarks name them; never the same key.
struct Extremes
{
    std::optional<QString> best;
    std::optional<QString> weakest;
};

Extremes classesByDamage(const PlayerStats& stats);
Extremes tiersByDamage(const PlayerStats& stats);
Extremes mapsByWinRate(const PlayerStats& stats);
Extremes mapsByDamage(const PlayerStats& stats);
// Whether the remarks praise his survival: by the verdicts every judgement shares, over enough battles.
bool praisesSurvival(const PlayerStats& stats);

// The "<li>" items of the conclusions, in display order.
QStringList insightItems(const PlayerStats& stats);

// The "<li>" items of the recommendations, in display order.
QStringList recommendationItems(const PlayerStats& stats);

// Heading, then the items inside one styled list.
QString insightsHtml(const PlayerStats& stats);
QString recommendationsHtml(const PlayerStats& stats);

} // namespace ProfileInsights

#pragma once

#include "analysis/battle/battleanalysis.h"
#include "pictures/reportmedium.h"
#include "replay/parsedreplay.h"
#include "report/reportimages.h"

#include <QString>
#include <QStringList>

#include <optional>

// The replay report: one HTML string with inline styles, laid out from the
// results of the three analysis stages. Pure; needs no window.
namespace ReportDocument {

// The whole document for one battle: general information, the four result cards, clan and team, combat, economy,
// key metrics, the comparison with the vehicle's average player, his part in the team's battle, the teams, the
// enemies, the battle map, behavior analysis, recommendations and the battle timeline. Texts that come from the replay
// file (names of player, server, map, clan and unknown vehicles) are HTML-escaped. The medium picks the look
// (ReportLook); the content is the same on both. A battle whose recorder has no metrics shows its figures at 0 and
// says that the key metrics are missing; one without an assessment leaves the behavior section empty. The comparison
// is left out where the recorder has no metrics or his vehicle no expected values.
//
// A battle whose recording ended before the results gets a line saying so, the general information from the first
// block, the cards of the recording (damage dealt and received, kills), clan and team, one line on why the other
// sections are missing, the battle map and the timeline.
QString buildHtml(const ParsedReplay& replay, const BattleAnalysis& analysis,
                  ReportMedium medium = ReportMedium::Screen);
// The same, with its pictures handed into `separate` rather than written into the HTML.
QString buildHtml(const ParsedReplay& replay, const BattleAnalysis& analysis, ReportMedium medium,
                  ReportImages& separate);

// Appends one result card: on screen the label with a colon, then the value in the colour; on paper one cell of
// the cards' row, the label over the value.
void appendStatCard(QString& html, const QString& label, const QString& value, const QString& colour,
                    ReportMedium medium = ReportMedium::Screen);

} // namespace ReportDocument

#pragma once

#include "replay/parsedreplay.h"
#include "report/reportmedium.h"

#include <QString>

// The battle timeline: one table row per damage event of a parsed replay's
// "shot_events", in stored order, coloured from the recording player's view.
namespace BattleTimeline {

// The timeline fragment of the report: a notice paragraph when the replay has
// no "shot_events" or an empty list, otherwise a style element and a table.
// Player names from the replay are HTML-escaped. The medium picks the style
// sheet. The header row is the table's <thead>, which a printed report repeats
// on every page the table runs over.
QString buildHtml(const ParsedReplay& replay, ReportMedium medium = ReportMedium::Screen);

// Minutes and seconds of an event time, rounded halves away from zero:
// 65.4 -> "01:05", 59.5 -> "01:00", 6000 -> "100:00".
QString formatEventTime(float seconds);

} // namespace BattleTimeline

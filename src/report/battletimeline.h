#pragma once

#include "pictures/reportmedium.h"
#include "replay/parsedreplay.h"

#include <QString>

// The battle timeline: one table row per damage event of a parsed replay's
// "shot_events", in stored order, coloured from the recording player's view, each
// at its time on the battle's clock (BattleClock).
namespace BattleTimeline {

// The timeline fragment of the report: a notice paragraph when the replay has
// no "shot_events" or an empty list, otherwise a style element and a table.
// Player names from the replay are HTML-escaped. The medium picks the style
// sheet. The header row is the table's <thead>, which a printed report repeats
// on every page the table runs over.
QString buildHtml(const ParsedReplay& replay, ReportMedium medium = ReportMedium::Screen);

// Minutes and seconds of a time of the battle's clock, cut to whole seconds as the
// game's clock and the results' length count them: 65.9 -> "01:05", 6000 ->
// "100:00". A moment of the countdown before the battle is negative, and reads as
// the seconds still to go: -4.2 -> "-00:05".
QString formatEventTime(float seconds);

} // namespace BattleTimeline

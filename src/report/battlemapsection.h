#pragma once

#include "analysis/positions/battletracks.h"
#include "pictures/reportmedium.h"
#include "replay/parsedreplay.h"
#include "report/reportimages.h"

#include <QString>

#include <optional>

// The report's section with the battle map: its heading and the picture, or one line on why there is none (an arena
// the list does not know; a battle without positions, as the store keeps it). The picture goes in as a PNG data URL,
// which QTextDocument shows itself, so the window's view and the PDF need nothing registered.
namespace BattleMapSection {

// The map's side on the page, in CSS pixels; it fits the printed page's width.
inline constexpr int shownPixels = 600;

// The pixels drawn for a medium: paper takes twice the shown size, for the printer's finer dots.
int drawnPixels(ReportMedium medium);

// The section for the replay's tracks (battleTracks of it, as the analysis keeps them).
QString html(const ParsedReplay& replay, const BattleTracks& tracks, ReportMedium medium = ReportMedium::Screen,
             ReportImages* separate = nullptr);

// Why a battle has no map to draw.
enum class MissingMap
{
    UnknownArena,
    NoPositions,    // the store keeps none: they are read from the file
    ReplayFileGone, // ... which is gone since
};

// Why the replay's tracks (battleTracks of it) give no map; nothing when they do.
std::optional<MissingMap> missingMap(const ParsedReplay& replay, const BattleTracks& tracks);

// What the section says for a missing map, in plain text.
QString noticeText(MissingMap reason, const QString& replayFilePath);

} // namespace BattleMapSection

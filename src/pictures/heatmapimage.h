#pragma once

#include "pictures/reportmedium.h"
#include "profile/mapheatmap.h"

#include <QColor>
#include <QImage>

// What a heatmap picture shows over the arena: where the player spent his time, where he was destroyed, or both.
struct HeatmapLayers
{
    bool timeSpent = true;
    bool destructions = true;
};

namespace HeatmapImage {

// The colour of a cell holding `share` (0..1) of the busiest cell's time: transparent for none, then from a cool
// translucent blue through cyan and yellow to an opaque red. The share is taken by its square root, so that places
// passed through a few times still show beside the one the player camped in.
QColor rampColour(double share);

} // namespace HeatmapImage

// The heatmap on its arena, square, sizePixels a side: the arena's ground (grid, letters, control points, both teams'
// bases), the cells' time as the ramp's colours blended smoothly from cell to cell, and a wreck's cross where the
// player was destroyed. A player fights from both sides of a map, so no side is his: team 1's bases are drawn in the
// friendly colour and team 2's in the enemy's, whichever side he was on. An empty image for a heatmap without an arena
// or a size below 1.
QImage drawMapHeatmap(const MapHeatmap& heatmap, HeatmapLayers layers, int sizePixels, ReportMedium medium);

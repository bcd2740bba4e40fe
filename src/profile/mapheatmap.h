#pragma once

#include "analysis/positions/storedpath.h"
#include "analysis/summary/battlefilter.h"
#include "analysis/summary/battlesummary.h"
#include "gamedata/arenatable.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QPointF>
#include <QString>

#include <optional>

// A map and kind of battle among a player's battles: what one heatmap covers. The kind is the stored path's, so a
// battle without a stored path has none ("") and falls under a choice of its own for its map.
struct HeatmapChoice
{
    QString mapTag;
    QString gameplay;
    int battles = 0;

    friend bool operator==(const HeatmapChoice&, const HeatmapChoice&) = default;
};

// Where a player spent his time on one map in one kind of battle over many battles, and where he was destroyed.
//
// The arena's square is cut into cellsPerSide × cellsPerSide cells, row 0 along the north edge and column 0 along
// the west edge, as the map is drawn. Each point of a stored path stands for the time until the next one, so a path
// of points at clocks 10, 11 and 13 puts 1 s in the first point's cell, 2 s in the second's and nothing in the last's.
// Points outside the square are left out.
struct MapHeatmap
{
    static constexpr int cellsPerSide = 64;

    QString mapTag;
    QString gameplay;
    // The arena of the newest battle with a stored path; none for an unknown kind of battle or arena, and then no
    // cells either.
    std::optional<ArenaGeometry> arena;
    QList<float> cellSeconds; // row by row, cellsPerSide² of them when there is an arena
    float busiestCellSeconds = 0;
    int battles = 0;
    int battlesWithoutPath = 0;  // no stored path, or one without the player's own points
    QList<QPointF> destructions; // world x (east) and z (north) where the player was destroyed

    int battlesWithPath() const { return battles - battlesWithoutPath; }
    float secondsAt(int column, int row) const;

    // The cell of a world point on a square, column and row; nothing outside it. The east and south edges belong to
    // the last column and row.
    static std::optional<QPoint> cellOf(const ArenaBox& box, double x, double z);
};

namespace MapHeatmaps {

// The named player's battles (an exact name) that pass the filter at `now`, as the profile counts them.
QList<BattleSummary> playerBattles(const QList<BattleSummary>& battles, const QString& playerName,
                                   const BattleFilter& filter, const QDateTime& now);

// One choice per map and kind of battle among the battles, the most played first, then by arena tag and kind.
// `paths` holds the stored paths by file path; a battle absent from it has none.
QList<HeatmapChoice> choices(const QList<BattleSummary>& battles, const QHash<QString, StoredPath>& paths);

// The heatmap of the battles on mapTag whose stored path is of `gameplay`, the arena looked up in `arenas`.
MapHeatmap build(const QList<BattleSummary>& battles, const QHash<QString, StoredPath>& paths, const QString& mapTag,
                 const QString& gameplay, const ArenaTable& arenas = ArenaTable::instance());

} // namespace MapHeatmaps

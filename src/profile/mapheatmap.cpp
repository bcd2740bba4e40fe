/*
 * Adds up a player's stored recorder paths on one map and gameplay into a fixed grid of seconds
 * per cell, plus the places he was destroyed. playerBattles filters the battle list, and choices
 * groups it into map/gameplay pairs with counts. build takes one pair's battles newest first,
 * finds the arena from the newest path's client version, and adds each path's time into
 * cellSeconds. Battles are matched to paths by file path. A battle without a stored path still
 * counts in battles but adds no time. cellOf and secondsAt map world points to cells and read them
 * back, row-major, with row 0 at the north edge.
 */
#include "profile/mapheatmap.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int cellsPerSide = MapHeatmap::cellsPerSide;

const StoredPath* pathOf(const BattleSummary& battle, const QHash<QString, StoredPath>& paths)
{
    // Paths are keyed by the battle's file path.
    const auto found = paths.constFind(battle.filePath);
    return found == paths.constEnd() ? nullptr : &found.value();
}

QString gameplayOf(const BattleSummary& battle, const QHash<QString, StoredPath>& paths)
{
    const StoredPath* path = pathOf(battle, paths);
    // A battle without a stored path gets an empty gameplay, so it groups under that.
    return path ? path->gameplay : QString();
}

int cellIndex(double share)
{
    // A share of 1 (the east or south edge) would give cellsPerSide and is clamped into the last
    // cell; negative shares clamp to 0.
    return std::clamp(int(std::floor(share * cellsPerSide)), 0, cellsPerSide - 1);
}

// The geometry the newest battle's client gives the map; older clients may have had another square, and their points
// outside this one are left out.
std::optional<ArenaGeometry> arenaOf(const QList<const StoredPath*>& newestFirst, const QString& mapTag,
                                     const QString& gameplay, const ArenaTable& arenas)
{
    // Without a gameplay or any path there is no arena, so build returns the heatmap without
    // cells.
    if (gameplay.isEmpty() || newestFirst.isEmpty())
        return std::nullopt;
    return arenas.find(mapTag, gameplay, ClientVersion::fromText(newestFirst.constFirst()->clientVersion));
}

void addPath(MapHeatmap& heatmap, const StoredPath& path)
{
    const ArenaBox& box = heatmap.arena->box;
    const QList<PathPoint>& points = path.recorder;
    float* cells = heatmap.cellSeconds.data();
    for (qsizetype index = 0; index + 1 < points.size(); ++index) {
        const PathPoint& point = points.at(index);
        // Each point's time lasts until the next point, so the last point adds nothing. Example:
        // points at 10 s and 12.5 s give the first point's cell 2.5 s.
        const float seconds = points.at(index + 1).clock - point.clock;
        // The negated test skips zero, negative and NaN gaps.
        if (!(seconds > 0))
            continue;
        if (const std::optional<QPoint> cell = MapHeatmap::cellOf(box, point.x, point.z))
            cells[cell->y() * cellsPerSide + cell->x()] += seconds;
    }
    for (const DestructionPlace& place : path.destructions) {
        // Only the recorder's own destructions are kept.
        if (place.recorder)
            heatmap.destructions.append(QPointF(place.x, place.z));
    }
}

} // namespace

float MapHeatmap::secondsAt(int column, int row) const
{
    // A heatmap that was never filled reads 0 everywhere, since its cellSeconds is empty.
    if (column < 0 || row < 0 || column >= cellsPerSide || row >= cellsPerSide || cellSeconds.isEmpty())
        return 0;
    return cellSeconds.at(row * cellsPerSide + column);
}

std::optional<QPoint> MapHeatmap::cellOf(const ArenaBox& box, double x, double z)
{
    // Points outside the box, and any point of a box with no width or depth, fall in no cell.
    if (!box.contains(x, z) || box.width() <= 0 || box.depth() <= 0)
        return std::nullopt;
    // Columns count from the west edge and rows from the north: z = maxZ gives row 0.
    return QPoint(cellIndex((x - box.minX) / box.width()), cellIndex((box.maxZ - z) / box.depth()));
}

namespace MapHeatmaps {

QList<BattleSummary> playerBattles(const QList<BattleSummary>& battles, const QString& playerName,
                                   const BattleFilter& filter, const QDateTime& now)
{
    // The start is computed once, so every battle is compared against the same moment.
    const QDateTime start = filter.start(now);
    QList<BattleSummary> chosen;
    for (const BattleSummary& battle : battles) {
        if (battle.playerName == playerName && filter.acceptsFrom(battle, start))
            chosen.append(battle);
    }
    return chosen;
}

QList<HeatmapChoice> choices(const QList<BattleSummary>& battles, const QHash<QString, StoredPath>& paths)
{
    QList<HeatmapChoice> found;
    // Maps each pair to its entry in found, so each pair gets one entry, counted as battles come.
    QHash<QPair<QString, QString>, qsizetype> indexOf;
    for (const BattleSummary& battle : battles) {
        const QPair<QString, QString> key(battle.mapTag, gameplayOf(battle, paths));
        qsizetype index = indexOf.value(key, -1);
        if (index < 0) {
            index = found.size();
            indexOf.insert(key, index);
            found.append(HeatmapChoice{key.first, key.second, 0});
        }
        ++found[index].battles;
    }
    // Most battles first; ties are ordered by map tag, then gameplay.
    std::sort(found.begin(), found.end(), [](const HeatmapChoice& left, const HeatmapChoice& right) {
        if (left.battles != right.battles)
            return left.battles > right.battles;
        if (left.mapTag != right.mapTag)
            return left.mapTag < right.mapTag;
        return left.gameplay < right.gameplay;
    });
    return found;
}

MapHeatmap build(const QList<BattleSummary>& battles, const QHash<QString, StoredPath>& paths, const QString& mapTag,
                 const QString& gameplay, const ArenaTable& arenas)
{
    MapHeatmap heatmap;
    heatmap.mapTag = mapTag;
    heatmap.gameplay = gameplay;

    QList<const BattleSummary*> chosen;
    for (const BattleSummary& battle : battles) {
        if (battle.mapTag == mapTag && gameplayOf(battle, paths) == gameplay)
            chosen.append(&battle);
    }
    // A stable sort newest first: battles recorded at the same moment keep their list order, so
    // the arena choice is repeatable.
    std::stable_sort(chosen.begin(), chosen.end(), [](const BattleSummary* left, const BattleSummary* right) {
        return left->recordedAt > right->recordedAt;
    });
    QList<const StoredPath*> newestFirst;
    for (const BattleSummary* battle : chosen) {
        const StoredPath* path = pathOf(*battle, paths);
        // A path with no recorder points counts as a battle without a path.
        if (path && !path->recorder.isEmpty())
            newestFirst.append(path);
    }
    heatmap.battles = int(chosen.size());
    heatmap.battlesWithoutPath = int(chosen.size() - newestFirst.size());
    heatmap.arena = arenaOf(newestFirst, mapTag, gameplay, arenas);
    if (!heatmap.arena)
        return heatmap;

    // Cells are allocated only once an arena is known, so secondsAt reads 0 for a heatmap without
    // one.
    heatmap.cellSeconds.fill(0.0f, qsizetype(cellsPerSide) * cellsPerSide);
    for (const StoredPath* path : newestFirst)
        addPath(heatmap, *path);
    // Scales the colour ramp. It stays 0 when no path put time inside the box, which cellImage
    // draws as an empty layer.
    heatmap.busiestCellSeconds = *std::max_element(heatmap.cellSeconds.cbegin(), heatmap.cellSeconds.cend());
    return heatmap;
}

} // namespace MapHeatmaps

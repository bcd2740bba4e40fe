#pragma once

#include "analysis/positions/battletracks.h"
#include "gamedata/vehicleclass.h"
#include "pictures/reportmedium.h"
#include "replay/shotevent.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>

#include <span>

class QPainter;

// The colours of the battle map on one medium. The teams are told apart as the game tells them: the recorder's own
// team green, the other red.
struct BattleMapLook
{
    QColor background;
    QColor grid;
    QColor gridLabel;
    QColor friendly;
    QColor enemy;
    QColor neutral;
    QColor outline; // around marks and bases, so that they stand out from whatever lies under them
    QColor wreck;   // the cross where a vehicle was destroyed
    QColor pathStart;
    QColor pathEnd;
    QColor damageDealt;
    QColor damageReceived;
};

const BattleMapLook& battleMapLook(ReportMedium medium);

// How a vehicle class is marked on the map, as the game's minimap marks them.
enum class MarkShape
{
    Diamond,
    Circle,
    Square,
    Triangle,
};

struct ClassMark
{
    VehicleClass vehicleClass;
    MarkShape shape;
    qreal scale; // of the map's common mark size
};

// One row per class, Unknown included.
std::span<const ClassMark> classMarks();
ClassMark classMark(VehicleClass vehicleClass);

namespace BattleMap {

// Where a world point (x east, y = world z north) lies on a square map of `sizePixels`: x from the box's minX..maxX
// to 0..size, z from maxZ at the top to minZ at the bottom. The box's centre -> (size / 2, size / 2).
QPointF imagePoint(const ArenaBox& box, QPointF world, int sizePixels);

// The x (and y) of grid line `index` (0..10) on the map: the middle of the pixel column (row) it is drawn in.
qreal gridLineOffset(int index, int sizePixels);

// The colour of a team on the map: the recorder's team friendly, the other enemy. A battle without a recorder (team
// 0) takes team 1 as his.
QColor teamColour(int team, int recorderTeam, const BattleMapLook& look);

// A vehicle's mark for its class, and the cross of a wreck, sized for a map of `sizePixels` as drawBattleMap draws
// them; centre in image pixels.
void drawVehicleMark(QPainter& painter, const ArenaBox& box, int sizePixels, const BattleMapLook& look,
                     VehicleClass vehicleClass, QPointF centre, const QColor& colour);
void drawWreckCross(QPainter& painter, const ArenaBox& box, int sizePixels, const BattleMapLook& look, QPointF centre);

// Where the recorder's track puts him at a clock: his last sample at or before it, his first before that; nothing
// for a track without samples.
std::optional<PositionSample> sampleAt(const VehicleTrack& track, float clock);

} // namespace BattleMap

// The arena alone, the ground every map of it is drawn on: its square with the minimap grid and its letters and
// numbers, both teams' bases and spawns (the recorder's team friendly), the neutral control points. An empty image for
// a size below 1.
QImage drawArenaBackground(const ArenaGeometry& arena, int recorderTeam, int sizePixels, ReportMedium medium);

// A picture of the battle on its arena, drawn by us from the tracks alone: the arena's square with the minimap grid
// and its letters and numbers, both teams' bases and spawns, the neutral control points, the recorder's path shaded
// from faint (start) to strong (end), every other vehicle's last known place with its class's mark and a cross where
// it was destroyed, and where the recorder dealt damage (a yellow dot) and took it (a red ring). An empty image for
// tracks without an arena or a size below 1.
//
// The letters need the fonts of a QGuiApplication; without one the grid is drawn without them.
QImage drawBattleMap(const BattleTracks& tracks, const QList<ShotEvent>& shotEvents, int sizePixels,
                     ReportMedium medium);

#pragma once

#include "analysis/positions/battletracks.h"
#include "pictures/battlemap.h"
#include "replay/shotevent.h"

#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

class QPainter;

// One vehicle as the minimap shows it at one clock.
struct MinimapVehicle
{
    quint32 entityId = 0;
    QString name;
    QString vehicleName;
    int team = 0;
    VehicleClass vehicleClass = VehicleClass::Unknown;
    bool recorder = false;
    bool destroyed = false; // a wreck, lying where the hit destroyed it
    QPointF place;          // world metres: x east, y = world z north
    float yaw = 0;          // radians, 0 facing north, pi/2 facing east
    float age = 0;          // seconds since the sample it is shown at; 0 for a wreck
};

// A damage event still flashing on the minimap.
struct MinimapFlash
{
    quint32 attackerId = 0;
    quint32 targetId = 0;
    int damage = 0;
    float age = 0; // seconds since the event
    // Where the frame shows either vehicle; nothing for one the frame does not show.
    std::optional<QPointF> attackerPlace;
    std::optional<QPointF> targetPlace;
};

// What the minimap shows at one clock of the battle.
struct MinimapFrame
{
    float clock = 0;
    QList<MinimapVehicle> vehicles; // in the tracks' order: the recorder first
    QList<MinimapFlash> flashes;    // in the events' order

    const MinimapVehicle* vehicle(quint32 entityId) const;
};

// The clocks a battle's tracks cover: the earliest sample to the latest sample or destruction.
struct RecordingSpan
{
    float first = 0;
    float last = 0;
};

namespace Minimap {

// A vehicle the recorder's client stopped following is shown at its last sample this long, then forgotten; the
// recorder himself never is.
inline constexpr float forgetAfterSeconds = 5;
// How long a damage event flashes.
inline constexpr float flashSeconds = 1;

// The frame at a clock. A vehicle shows at its last sample at or before the clock, unless that is older than
// forgetAfterSeconds; the recorder shows at his last sample, or his first before it. From its destroyedClock on, a
// vehicle is a wreck at its destroyedAt place for the rest of the battle. Events flash from their timestamp until
// flashSeconds later. Example: a sample at 10 s shows at 10..15 s and is gone at 15.5 s.
MinimapFrame frameAt(const BattleTracks& tracks, const QList<ShotEvent>& shotEvents, float clock);

// The span of the tracks; {0, 0} for tracks without samples.
RecordingSpan recordingSpan(const BattleTracks& tracks);

// The vehicle whose mark lies under an image point of a map of `sizePixels`: the nearest one within a mark's reach
// (never less than a few pixels, for a small map); nothing when no mark is near.
std::optional<MinimapVehicle> vehicleAt(const MinimapFrame& frame, const ArenaBox& box, int sizePixels,
                                        QPointF imagePoint);

} // namespace Minimap

// Draws a frame over a map of `sizePixels` whose ground (drawArenaBackground) is already painted: every vehicle with
// its class's mark in its team's colour and a stroke along its yaw, the recorder ringed, wrecks crossed, vehicles
// fading as their last sample ages, and each flashing event as a line from the attacker to a ring round the target,
// fading over its second.
void paintMinimapFrame(QPainter& painter, const MinimapFrame& frame, const ArenaBox& box, int sizePixels,
                       int recorderTeam, const BattleMapLook& look);

// The frame at a clock on its ground, as one square image; an empty image for tracks without an arena or a size
// below 1.
QImage drawMinimapImage(const BattleTracks& tracks, const QList<ShotEvent>& shotEvents, float clock, int sizePixels,
                        ReportMedium medium);

/*
 * Builds and paints the minimap at one clock of a battle. frameAt turns each track into a shown
 * vehicle (at its latest sample, as a wreck, or left out). It also turns each shot event from the
 * last flashSeconds into a flash, looking up attacker and target among the vehicles already
 * placed. paintMinimapFrame draws wrecks, then living vehicles, then flashes, through a Canvas
 * holding the painter, box, size and look. drawMinimapImage chains the arena ground, frameAt and
 * paintMinimapFrame. vehicleAt hit-tests an image point against a frame, and recordingSpan gives
 * the clock range the tracks cover.
 */
#include "pictures/minimapframe.h"

#include <QLineF>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

// Sizes as shares of the map's side, as the battle map takes them, so that a map of any size looks the same.
constexpr qreal markShare = 1.0 / 60;
// On a 600-pixel map these give a 12 px heading stroke, 1.5 px lines, an 8 px recorder ring and a
// flash ring of about 8.6 px.
constexpr qreal headingShare = 1.0 / 50;
constexpr qreal strokeShare = 1.0 / 400;
constexpr qreal recorderRingShare = 1.0 / 75;
constexpr qreal flashRingShare = 1.0 / 70;
// The floor of vehicleAt's reach, so that marks on a small map can still be hit.
constexpr qreal smallestReachPixels = 6;
// What is left of an aging vehicle just before it is forgotten.
constexpr qreal faintestOpacity = 0.3;

qreal share(int sizePixels, qreal fraction)
{
    // Never below one pixel: at 100 pixels a stroke's 0.25 becomes 1.
    return std::max(1.0, sizePixels * fraction);
}

QPointF worldPoint(const PositionSample& sample)
{
    // World z becomes the point's y, which imagePoint maps with north at the top.
    return QPointF(sample.x, sample.z);
}

// Where the frame shows a vehicle at the clock, or nothing when it is not shown.
std::optional<MinimapVehicle> shownVehicle(const VehicleTrack& track, float clock)
{
    MinimapVehicle vehicle;
    vehicle.entityId = track.entityId;
    vehicle.name = track.name;
    vehicle.vehicleName = track.vehicleName;
    vehicle.team = track.team;
    vehicle.vehicleClass = track.vehicleClass;
    vehicle.recorder = track.recorder;
    // A negative destroyedClock means the vehicle was never destroyed. Otherwise, from that clock
    // on it is a wreck, whatever its samples say.
    if (track.destroyedClock >= 0 && clock >= track.destroyedClock) {
        // A wreck whose place nobody saw is not shown anywhere.
        if (!track.destroyedAt)
            return std::nullopt;
        vehicle.destroyed = true;
        vehicle.place = worldPoint(*track.destroyedAt);
        vehicle.yaw = track.destroyedAt->yaw;
        return vehicle;
    }
    const std::optional<PositionSample> sample = BattleMap::sampleAt(track, clock);
    if (!sample)
        return std::nullopt;
    // sampleAt may return the first sample, which lies after the clock; its age is clamped to 0
    // rather than going negative.
    vehicle.age = std::max(0.0f, clock - sample->clock);
    // Other vehicles vanish when their only sample lies after the clock, or when it is older than
    // forgetAfterSeconds. Example: a sample at 10 s at clock 15.5 s is 5.5 s old and hidden. The
    // recorder is kept at any age.
    if (!track.recorder && (sample->clock > clock || vehicle.age > Minimap::forgetAfterSeconds))
        return std::nullopt;
    vehicle.place = worldPoint(*sample);
    vehicle.yaw = sample->yaw;
    return vehicle;
}

std::optional<QPointF> placeOf(const MinimapFrame& frame, quint32 entityId)
{
    // Nothing for a vehicle the frame leaves out, so a flash only gets the places of shown
    // vehicles.
    const MinimapVehicle* vehicle = frame.vehicle(entityId);
    return vehicle ? std::optional<QPointF>(vehicle->place) : std::nullopt;
}

// What one drawing needs, as the battle map's drawing has it.
struct Canvas
{
    // Holds references only: a Canvas must not outlive the painter, box and look it was built
    // from.
    QPainter& painter;
    const ArenaBox& box;
    int size;
    const BattleMapLook& look;

    QPointF point(QPointF world) const { return BattleMap::imagePoint(box, world, size); }
    // The leading :: picks the free function over this member of the same name.
    qreal share(qreal fraction) const { return ::share(size, fraction); }
};

qreal opacityOf(const MinimapVehicle& vehicle)
{
    // The recorder and wrecks never fade.
    if (vehicle.recorder || vehicle.destroyed)
        return 1;
    const qreal aged = std::clamp(qreal(vehicle.age) / Minimap::forgetAfterSeconds, 0.0, 1.0);
    // Falls linearly from 1 at age 0 to faintestOpacity at forgetAfterSeconds. Example: age 2.5 s
    // gives aged 0.5 and opacity 1 - 0.7 * 0.5 = 0.65.
    return 1 - (1 - faintestOpacity) * aged;
}

// Yaw 0 faces north, the image's up; pi/2 faces east, its right.
void drawHeading(const Canvas& canvas, const MinimapVehicle& vehicle, QPointF centre, const QColor& colour)
{
    const qreal length = canvas.share(headingShare);
    // Image y grows downward, so north is -cos. Yaw pi/2 gives (length, 0), pointing right.
    const QPointF tip = centre + QPointF(std::sin(vehicle.yaw) * length, -std::cos(vehicle.yaw) * length);
    canvas.painter.setPen(QPen(colour, canvas.share(strokeShare), Qt::SolidLine, Qt::RoundCap));
    canvas.painter.drawLine(centre, tip);
}

void drawVehicle(const Canvas& canvas, const MinimapVehicle& vehicle, int recorderTeam)
{
    const QPointF centre = canvas.point(vehicle.place);
    const QColor colour = BattleMap::teamColour(vehicle.team, recorderTeam, canvas.look);
    // The opacity stays set on the painter for the later draws; paintMinimapFrame's save and
    // restore keep it from leaking to the caller.
    canvas.painter.setOpacity(opacityOf(vehicle));
    // A wreck gets no heading stroke.
    if (!vehicle.destroyed)
        drawHeading(canvas, vehicle, centre, colour);
    BattleMap::drawVehicleMark(canvas.painter, canvas.box, canvas.size, canvas.look, vehicle.vehicleClass, centre,
                               colour);
    if (vehicle.destroyed)
        BattleMap::drawWreckCross(canvas.painter, canvas.box, canvas.size, canvas.look, centre);
    // An unfilled ring in the path's end colour marks the recorder on top of his class mark.
    if (vehicle.recorder) {
        const qreal radius = canvas.share(recorderRingShare);
        canvas.painter.setPen(QPen(canvas.look.pathEnd, canvas.share(strokeShare)));
        canvas.painter.setBrush(Qt::NoBrush);
        canvas.painter.drawEllipse(centre, radius, radius);
    }
}

// From the recorder's side, as the battle map colours his damage; a hit between others neutral.
QColor flashColour(const MinimapFlash& flash, const MinimapFrame& frame, const BattleMapLook& look)
{
    const auto isRecorder = [&frame](quint32 entityId) {
        const MinimapVehicle* vehicle = frame.vehicle(entityId);
        return vehicle && vehicle->recorder;
    };
    // The target is checked first, so a hit the recorder dealt to himself counts as damage
    // received.
    if (isRecorder(flash.targetId))
        return look.damageReceived;
    if (isRecorder(flash.attackerId))
        return look.damageDealt;
    return look.neutral;
}

// A line from the attacker when the frame shows him, and a ring round the target; both fade over the flash.
void drawFlash(const Canvas& canvas, const MinimapFlash& flash, const MinimapFrame& frame)
{
    if (!flash.targetPlace)
        return;
    // Opacity falls linearly from 1 at the event's timestamp to 0 at flashSeconds.
    canvas.painter.setOpacity(1 - std::clamp(qreal(flash.age) / Minimap::flashSeconds, 0.0, 1.0));
    const QPointF target = canvas.point(*flash.targetPlace);
    // A hit that did damage is drawn twice as thick and gets a ring; a hit without damage only
    // gets the line.
    const qreal width = canvas.share(flash.damage > 0 ? 2 * strokeShare : strokeShare);
    canvas.painter.setPen(QPen(flashColour(flash, frame, canvas.look), width, Qt::SolidLine, Qt::RoundCap));
    canvas.painter.setBrush(Qt::NoBrush);
    // Without a shown attacker there is no line, only the ring for a hit that did damage.
    if (flash.attackerPlace)
        canvas.painter.drawLine(canvas.point(*flash.attackerPlace), target);
    if (flash.damage > 0) {
        // The ring grows from its base radius to twice it over the flash. Example: at age 0.5 s it
        // is 1.5 times the base.
        const qreal radius = canvas.share(flashRingShare) * (1 + flash.age / Minimap::flashSeconds);
        canvas.painter.drawEllipse(target, radius, radius);
    }
}

} // namespace

const MinimapVehicle* MinimapFrame::vehicle(quint32 entityId) const
{
    // A linear search; with duplicate ids the first vehicle wins.
    const auto found = std::find_if(vehicles.cbegin(), vehicles.cend(),
                                    [entityId](const MinimapVehicle& vehicle) { return vehicle.entityId == entityId; });
    // The pointer points into frame.vehicles and stays valid only while that list is unchanged.
    return found == vehicles.cend() ? nullptr : &*found;
}

namespace Minimap {

MinimapFrame frameAt(const BattleTracks& tracks, const QList<ShotEvent>& shotEvents, float clock)
{
    MinimapFrame frame;
    frame.clock = clock;
    for (const VehicleTrack& track : tracks.vehicles) {
        // Vehicles keep the tracks' order, and paintMinimapFrame's reverse pass depends on it.
        if (const std::optional<MinimapVehicle> vehicle = shownVehicle(track, clock))
            frame.vehicles.append(*vehicle);
    }
    for (const ShotEvent& event : shotEvents) {
        const float age = clock - event.timestamp;
        // The window is [timestamp, timestamp + flashSeconds): an event at 10 s flashes for clocks
        // 10 up to just under 11.
        if (age < 0 || age >= flashSeconds)
            continue;
        MinimapFlash flash;
        flash.attackerId = event.attackerId;
        flash.targetId = event.targetId;
        flash.damage = event.damage;
        flash.age = age;
        // Places are looked up only after every vehicle is in the frame, so both ends of a hit can
        // be found.
        flash.attackerPlace = placeOf(frame, event.attackerId);
        flash.targetPlace = placeOf(frame, event.targetId);
        frame.flashes.append(flash);
    }
    return frame;
}

RecordingSpan recordingSpan(const BattleTracks& tracks)
{
    // Stays empty until the first clock is seen, so the first clock starts the span instead of
    // being min'd with 0.
    std::optional<RecordingSpan> span;
    const auto include = [&span](float clock) {
        span = span ? RecordingSpan{std::min(span->first, clock), std::max(span->last, clock)}
                    : RecordingSpan{clock, clock};
    };
    for (const VehicleTrack& track : tracks.vehicles) {
        // A track without samples adds nothing, not even its destroyedClock.
        if (track.samples.isEmpty())
            continue;
        include(track.samples.constFirst().clock);
        include(track.samples.constLast().clock);
        if (track.destroyedClock >= 0)
            include(track.destroyedClock);
    }
    // {0, 0} when no track has samples.
    return span.value_or(RecordingSpan{});
}

std::optional<MinimapVehicle> vehicleAt(const MinimapFrame& frame, const ArenaBox& box, int sizePixels,
                                        QPointF imagePoint)
{
    // Example: a 600-pixel map reaches 10 px, while a 200-pixel map's 3.3 px is raised to 6.
    const qreal reach = std::max(smallestReachPixels, share(sizePixels, markShare));
    std::optional<MinimapVehicle> nearest;
    // Starting at the reach shuts out anything farther away. The <= lets a later vehicle at the
    // same distance win.
    qreal nearestDistance = reach;
    for (const MinimapVehicle& vehicle : frame.vehicles) {
        const qreal distance = QLineF(BattleMap::imagePoint(box, vehicle.place, sizePixels), imagePoint).length();
        if (distance <= nearestDistance) {
            nearest = vehicle;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace Minimap

void paintMinimapFrame(QPainter& painter, const MinimapFrame& frame, const ArenaBox& box, int sizePixels,
                       int recorderTeam, const BattleMapLook& look)
{
    // save and restore undo the render hint, opacity, pen and brush the drawing sets.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const Canvas canvas{painter, box, sizePixels, look};
    // Wrecks first, the recorder last: the living and he stay on top.
    for (const MinimapVehicle& vehicle : frame.vehicles) {
        if (vehicle.destroyed)
            drawVehicle(canvas, vehicle, recorderTeam);
    }
    // The reverse pass draws the recorder, first in the list, last, so he lies on top.
    for (auto vehicle = frame.vehicles.crbegin(); vehicle != frame.vehicles.crend(); ++vehicle) {
        if (!vehicle->destroyed)
            drawVehicle(canvas, *vehicle, recorderTeam);
    }
    // Flashes come after all vehicles, so their lines and rings lie over the marks.
    for (const MinimapFlash& flash : frame.flashes)
        drawFlash(canvas, flash, frame);
    painter.restore();
}

QImage drawMinimapImage(const BattleTracks& tracks, const QList<ShotEvent>& shotEvents, float clock, int sizePixels,
                        ReportMedium medium)
{
    if (!tracks.arena || sizePixels < 1)
        return {};
    // The ground's bases take their colours from the recorder's team.
    QImage image = drawArenaBackground(*tracks.arena, tracks.recorderTeam(), sizePixels, medium);
    QPainter painter(&image);
    paintMinimapFrame(painter, Minimap::frameAt(tracks, shotEvents, clock), tracks.arena->box, sizePixels,
                      tracks.recorderTeam(), battleMapLook(medium));
    painter.end();
    return image;
}

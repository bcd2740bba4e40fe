// Times one frame of the minimap replay as the window's tab draws it on each tick of playing: working out the frame
// at a clock, then painting the arena's ground (drawn once) and the frame over it, with 30 vehicles on a 700 px map.
// A tick at 25 frames a second leaves 40 ms; the frame should take under 8 ms.

#include "analysis/positions/battletracks.h"
#include "benchsupport.h"
#include "pictures/battlemap.h"
#include "pictures/minimapframe.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>

namespace {

constexpr int mapPixels = 700;
constexpr int vehiclesPerTeam = 15;
constexpr int wreckCount = 6;
constexpr float battleSeconds = 420;
constexpr float sampleSeconds = 0.1f;
constexpr int frameCount = 500;
constexpr int repetitionCount = 5;
constexpr double frameLimitMilliseconds = 8;

const VehicleClass classes[] = {VehicleClass::Light, VehicleClass::Medium, VehicleClass::Heavy,
                                VehicleClass::TankDestroyer, VehicleClass::Artillery};

// A vehicle circling its own part of the arena for the whole battle, ten samples a second.
VehicleTrack circlingTrack(int index)
{
    VehicleTrack track;
    track.entityId = quint32(100 + index);
    track.name = QStringLiteral("player%1").arg(index);
    track.team = index < vehiclesPerTeam ? 1 : 2;
    track.vehicleClass = classes[index % std::size(classes)];
    track.recorder = index == 0;
    const float centreX = -400.0f + 800.0f * float(index % 6) / 5;
    const float centreZ = -400.0f + 800.0f * float(index / 6) / 4;
    for (float clock = 0; clock <= battleSeconds; clock += sampleSeconds) {
        const float angle = clock / 20 + float(index);
        track.samples.append(
            PositionSample{clock, centreX + 60 * std::cos(angle), centreZ + 60 * std::sin(angle), 0, angle});
    }
    if (index >= 2 * vehiclesPerTeam - wreckCount) {
        track.destroyedClock = 60.0f * float(index - 2 * vehiclesPerTeam + wreckCount);
        track.destroyedAt = BattleMap::sampleAt(track, track.destroyedClock);
    }
    return track;
}

BattleTracks battle()
{
    BattleTracks tracks;
    ArenaGeometry arena;
    arena.box = {-500, -500, 500, 500};
    arena.bases = {QList<QPointF>{{-400, -400}}, QList<QPointF>{{400, 400}}};
    tracks.arena = arena;
    for (int index = 0; index < 2 * vehiclesPerTeam; ++index)
        tracks.vehicles.append(circlingTrack(index));
    return tracks;
}

// A hit every two seconds between vehicles of both teams: a frame has one or two flashing.
QList<ShotEvent> shots()
{
    QList<ShotEvent> events;
    for (float clock = 1; clock < battleSeconds; clock += 2) {
        ShotEvent event;
        event.timestamp = clock;
        event.attackerId = quint32(100 + int(clock) % vehiclesPerTeam);
        event.targetId = quint32(100 + vehiclesPerTeam + int(clock) % vehiclesPerTeam);
        event.damage = 250;
        events.append(event);
    }
    return events;
}

} // namespace

int main(int argc, char* argv[])
{
    BenchSupport::drawOffScreenUnlessTold();
    QGuiApplication application(argc, argv);
    qInstallMessageHandler(BenchSupport::silenceLog);

    const BattleTracks tracks = battle();
    const QList<ShotEvent> events = shots();
    const BattleMapLook& look = battleMapLook(ReportMedium::Screen);
    const QImage ground = drawArenaBackground(*tracks.arena, tracks.recorderTeam(), mapPixels, ReportMedium::Screen);
    QImage canvas(mapPixels, mapPixels, QImage::Format_ARGB32_Premultiplied);

    int shownVehicles = 0;
    const auto clockOf = [](int frame) { return battleSeconds * float(frame) / frameCount; };
    const double computing = BenchSupport::bestMilliseconds(
        [&] {
            for (int frame = 0; frame < frameCount; ++frame)
                shownVehicles += int(Minimap::frameAt(tracks, events, clockOf(frame)).vehicles.size());
        },
        repetitionCount);
    const double drawing = BenchSupport::bestMilliseconds(
        [&] {
            for (int frame = 0; frame < frameCount; ++frame) {
                QPainter painter(&canvas);
                painter.drawImage(0, 0, ground);
                paintMinimapFrame(painter, Minimap::frameAt(tracks, events, clockOf(frame)), tracks.arena->box,
                                  mapPixels, tracks.recorderTeam(), look);
            }
        },
        repetitionCount);

    const double perFrame = drawing / frameCount;
    std::printf("%-36s %10s\n", "minimap, 30 vehicles, 700 px", "ms/frame");
    std::printf("%-36s %10.3f\n", "frame worked out", computing / frameCount);
    std::printf("%-36s %10.3f\n", "frame worked out and painted", perFrame);
    std::printf("%-36s %10.3f  %s\n", "limit", frameLimitMilliseconds,
                perFrame <= frameLimitMilliseconds ? "kept" : "EXCEEDED");
    std::printf("(%d vehicles shown over %d frames)\n", shownVehicles / repetitionCount, frameCount);
    return perFrame <= frameLimitMilliseconds ? 0 : 1;
}

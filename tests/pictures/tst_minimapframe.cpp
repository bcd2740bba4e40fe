/*
 * Tests the Minimap functions on a made-up battle. It has four vehicles sampled every two seconds
 * while moving east along rows of their own, and three shots. frameAt takes the tracks, the shots
 * and a clock, and returns the vehicles shown, the wrecks and the hit flashes. The rows step that
 * clock through sightings, losses, a destruction and hits. Other tests check recordingSpan, which
 * mark vehicleAt finds under an image point, and the colours paintMinimapFrame leaves on a filled
 * image.
 */
#include "pictures/minimapframe.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <cstdlib>

namespace {

constexpr int mapSize = 800;
// Antialiasing may move a channel by a step or two.
constexpr int colourTolerance = 6;

// These ids are shared by the tracks, the shots and the expected id lists.
enum Entity : quint32
{
    recorderId = 1,
    // seen from 10 s to 30 s, then lost from sight
    spottedId = 2,
    // seen from 5 s on, destroyed at 40 s
    destroyedId = 3,
    // the recorder's ally, seen from 50 s on
    lateId = 4,
};

PositionSample sampleAt(float clock, float x, float z, float yaw = 0)
{
    PositionSample sample;
    sample.clock = clock;
    sample.x = x;
    sample.z = z;
    sample.yaw = yaw;
    return sample;
}

// A sample every two seconds from `first` to `last`, moving east along a row.
QList<PositionSample> samplesFrom(float first, float last, float z)
{
    QList<PositionSample> samples;
    for (float clock = first; clock <= last; clock += 2)
        samples.append(sampleAt(clock, -400 + 4 * clock, z));
    return samples;
}

VehicleTrack track(quint32 entityId, int team, VehicleClass vehicleClass, QList<PositionSample> samples)
{
    VehicleTrack vehicle;
    vehicle.entityId = entityId;
    vehicle.name = QStringLiteral("player%1").arg(entityId);
    vehicle.team = team;
    vehicle.vehicleClass = vehicleClass;
    vehicle.samples = std::move(samples);
    return vehicle;
}

BattleTracks battle()
{
    BattleTracks tracks;
    ArenaGeometry arena;
    arena.box = {-500, -500, 500, 500};
    tracks.arena = arena;
    // The recorder is sampled from 2 s to 100 s on the row z = -300.
    VehicleTrack recorder = track(recorderId, 1, VehicleClass::Medium, samplesFrom(2, 100, -300));
    recorder.recorder = true;
    tracks.vehicles.append(recorder);
    tracks.vehicles.append(track(spottedId, 2, VehicleClass::Heavy, samplesFrom(10, 30, 0)));
    VehicleTrack destroyed = track(destroyedId, 2, VehicleClass::Light, samplesFrom(6, 40, 300));
    // The wreck's place is its sample at clock 40, x = -240 on the row z = 300.
    destroyed.destroyedClock = 40;
    destroyed.destroyedAt = destroyed.samples.constLast();
    tracks.vehicles.append(destroyed);
    tracks.vehicles.append(track(lateId, 1, VehicleClass::TankDestroyer, samplesFrom(50, 100, 150)));
    return tracks;
}

ShotEvent shot(float clock, quint32 attackerId, quint32 targetId, qint16 damage)
{
    ShotEvent event;
    event.timestamp = clock;
    event.attackerId = attackerId;
    event.targetId = targetId;
    event.damage = damage;
    return event;
}

// Attacker 99 has no track, so this hit comes from a vehicle the frame never shows.
const QList<ShotEvent> shots{shot(20, recorderId, spottedId, 300), shot(40, recorderId, destroyedId, 200),
                             shot(60, 99, recorderId, 150)};

QList<quint32> idsOf(const MinimapFrame& frame, bool wrecks)
{
    QList<quint32> ids;
    for (const MinimapVehicle& vehicle : frame.vehicles) {
        // Comparing the flag with wrecks picks either the living vehicles or the wrecks, in the
        // frame's own order.
        if (vehicle.destroyed == wrecks)
            ids.append(vehicle.entityId);
    }
    return ids;
}

bool near(QRgb pixel, const QColor& colour)
{
    return std::abs(qRed(pixel) - colour.red()) <= colourTolerance &&
           std::abs(qGreen(pixel) - colour.green()) <= colourTolerance &&
           std::abs(qBlue(pixel) - colour.blue()) <= colourTolerance;
}

// Whether any pixel within a pixel of the point has the colour: a point between pixels lights its neighbours too.
bool colourAround(const QImage& image, QPointF point, const QColor& colour)
{
    const QPoint centre = point.toPoint();
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint at = centre + QPoint(dx, dy);
            if (image.rect().contains(at) && near(image.pixel(at), colour))
                return true;
        }
    }
    return false;
}

} // namespace

class TestMinimapFrame final : public QObject
{
    Q_OBJECT

private slots:
    void stepsThroughTheBattle_data()
    {
        QTest::addColumn<float>("clock");
        QTest::addColumn<QList<quint32>>("alive");
        QTest::addColumn<QList<quint32>>("wrecks");
        QTest::addColumn<QList<quint32>>("flashTargets");

        using Ids = QList<quint32>;
        // The recorder appears even before its first sample at 2 s.
        QTest::newRow("recorder before his first sample") << 0.0f << Ids{recorderId} << Ids{} << Ids{};
        QTest::newRow("others as they are seen") << 12.0f << Ids{recorderId, spottedId, destroyedId} << Ids{} << Ids{};
        // The shot at 20 s flashes at 20.5 s but is gone at 21 s.
        QTest::newRow("a hit flashes") << 20.5f << Ids{recorderId, spottedId, destroyedId} << Ids{} << Ids{spottedId};
        QTest::newRow("a flash lasts a second") << 21.0f << Ids{recorderId, spottedId, destroyedId} << Ids{} << Ids{};
        // The spotted vehicle's last sample is at 30 s. It is still shown 4.5 s later but is gone
        // at 6 s.
        QTest::newRow("lost from sight, still shown")
            << 34.5f << Ids{recorderId, spottedId, destroyedId} << Ids{} << Ids{};
        QTest::newRow("lost from sight, forgotten") << 36.0f << Ids{recorderId, destroyedId} << Ids{} << Ids{};
        // At the fatal hit's clock, the vehicle is already a wreck and also the flash's target.
        QTest::newRow("wreck from the fatal hit") << 40.0f << Ids{recorderId} << Ids{destroyedId} << Ids{destroyedId};
        QTest::newRow("wreck stays to the end") << 100.0f << Ids{recorderId, lateId} << Ids{destroyedId} << Ids{};
        // The flash at 60.2 s comes from attacker 99, which the frame does not show.
        QTest::newRow("recorder hit by the unseen")
            << 60.2f << Ids{recorderId, lateId} << Ids{destroyedId} << Ids{recorderId};
    }

    void stepsThroughTheBattle()
    {
        QFETCH(float, clock);
        QFETCH(QList<quint32>, alive);
        QFETCH(QList<quint32>, wrecks);
        QFETCH(QList<quint32>, flashTargets);

        const MinimapFrame frame = Minimap::frameAt(battle(), shots, clock);
        QCOMPARE(frame.clock, clock);
        QCOMPARE(idsOf(frame, false), alive);
        QCOMPARE(idsOf(frame, true), wrecks);
        QList<quint32> targets;
        for (const MinimapFlash& flash : frame.flashes) {
            targets.append(flash.targetId);
            // Places come from the frame: a vehicle it does not show has none.
            QCOMPARE(flash.attackerPlace.has_value(), frame.vehicle(flash.attackerId) != nullptr);
            // The target is assumed to be in the frame, and its flash place must equal its mark's
            // place.
            QVERIFY(flash.targetPlace == frame.vehicle(flash.targetId)->place);
        }
        QCOMPARE(targets, flashTargets);
    }

    // A vehicle lost from sight stays at its last sample, aging; a wreck lies where the fatal hit found it.
    void placesAreTheLastSampleSeen()
    {
        const MinimapFrame frame = Minimap::frameAt(battle(), shots, 33);
        const MinimapVehicle* spotted = frame.vehicle(spottedId);
        QVERIFY(spotted);
        // The last sample seen was at 30 s, at x = -280, so at 33 s its age is 3 s.
        QCOMPARE(spotted->place, QPointF(-400 + 4 * 30, 0));
        QCOMPARE(spotted->age, 3.0f);
        QCOMPARE(spotted->name, QStringLiteral("player2"));

        const MinimapFrame later = Minimap::frameAt(battle(), shots, 70);
        // The place is destroyedAt (x = -240), not a later sample.
        QCOMPARE(later.vehicle(destroyedId)->place, QPointF(-400 + 4 * 40, 300));
    }

    void spanCoversEveryTrack()
    {
        const RecordingSpan span = Minimap::recordingSpan(battle());
        // The span runs from the earliest first sample (the recorder's, at 2 s) to the latest last
        // one (100 s).
        QCOMPARE(span.first, 2.0f);
        QCOMPARE(span.last, 100.0f);
        // With no tracks, the span ends at 0.
        QCOMPARE(Minimap::recordingSpan(BattleTracks{}).last, 0.0f);
    }

    void pointFindsTheVehicleUnderIt()
    {
        const BattleTracks tracks = battle();
        const MinimapFrame frame = Minimap::frameAt(tracks, shots, 12);
        const QPointF spotted = BattleMap::imagePoint(tracks.arena->box, frame.vehicle(spottedId)->place, mapSize);

        const std::optional<MinimapVehicle> hit =
            Minimap::vehicleAt(frame, tracks.arena->box, mapSize, spotted + QPointF(2, -2));
        QVERIFY(hit);
        QCOMPARE(hit->entityId, quint32(spottedId));
        QVERIFY(!Minimap::vehicleAt(frame, tracks.arena->box, mapSize, spotted + QPointF(30, 30)));
    }

    // Marks in their teams' colours, the wreck crossed, nothing where a forgotten vehicle was.
    void paintsTheFrameOverTheGround()
    {
        const BattleTracks tracks = battle();
        const BattleMapLook& look = battleMapLook(ReportMedium::Screen);
        const ArenaBox& box = tracks.arena->box;
        QImage image(mapSize, mapSize, QImage::Format_RGB32);
        // Filling with the background stands in for the ground drawing, so only the frame's own
        // colours differ from it.
        image.fill(look.background);
        QPainter painter(&image);
        const MinimapFrame frame = Minimap::frameAt(tracks, shots, 50);
        paintMinimapFrame(painter, frame, box, mapSize, tracks.recorderTeam(), look);
        // The painter is ended before the pixels are read, so the drawing is finished.
        painter.end();

        const auto shows = [&](QPointF world, const QColor& colour) {
            return colourAround(image, BattleMap::imagePoint(box, world, mapSize), colour);
        };
        QVERIFY(shows(frame.vehicle(recorderId)->place, look.friendly));
        QVERIFY(shows(frame.vehicle(lateId)->place, look.friendly));
        QVERIFY(shows(frame.vehicle(destroyedId)->place, look.wreck));
        QVERIFY(!shows(frame.vehicle(destroyedId)->place, look.friendly));
        const QPointF forgotten(-400 + 4 * 30, 0);
        // At 50 s, the spotted vehicle, last sampled at 30 s, has been forgotten, so no enemy mark
        // remains at its last place.
        QVERIFY(!shows(forgotten, look.enemy));
    }
};

QTEST_MAIN(TestMinimapFrame)
#include "tst_minimapframe.moc"

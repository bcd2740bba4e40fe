/*
 * Checks drawBattleMap by reading pixels of the drawn image. Expected places come from
 * BattleMap::imagePoint, and expected colours come from battleMapLook for the medium, each channel
 * compared within a small tolerance. initTestCase parses one real replay into tracks that the
 * grid, base and path tests share. The tests of marks, wrecks, damage and a missing arena use the
 * small square arena built by everyClass() instead. Tests whose data function calls addMedia run
 * once for the screen look and once for the print look.
 */
#include "analysis/positions/battletracks.h"
#include "gamedata/arenagrid.h"
#include "pictures/battlemap.h"
#include "replay/replayparser.h"

#include <QDir>
#include <QImage>
#include <QTest>
#include <QVector3D>

#include <algorithm>

#include <cstdlib>

// QTest columns and QFETCH need a registered metatype, so ReportMedium can be a column type only
// after this.
Q_DECLARE_METATYPE(ReportMedium)

namespace {

// The maps are square, mapSize pixels on each side.
constexpr int mapSize = 800;
// Antialiasing and the blending of a colour ramp may move a channel by a step or two.
constexpr int colourTolerance = 6;

// The name is resolved against VARNHOLT_REPLAYS_DIR in realReplay.
const QString caucasus = QStringLiteral("1-1_19_0_2-37_caucasus-NA-full.wotreplay");

ParsedReplay realReplay(const QString& name)
{
    // value() takes the replay out of the parse result, so the tests assume parsing succeeded.
    return ReplayParser().parseReplay(QDir(QStringLiteral(VARNHOLT_REPLAYS_DIR)).filePath(name)).value();
}

bool near(QRgb pixel, const QColor& colour)
{
    // Each channel is compared separately and alpha is ignored. For example, pixel (104, 197, 55)
    // matches colour (100, 200, 50).
    return std::abs(qRed(pixel) - colour.red()) <= colourTolerance &&
           std::abs(qGreen(pixel) - colour.green()) <= colourTolerance &&
           std::abs(qBlue(pixel) - colour.blue()) <= colourTolerance;
}

// Whether any pixel within a pixel of the point has the colour: a point between pixels lights its neighbours too.
bool colourAround(const QImage& image, QPointF point, const QColor& colour)
{
    // toPoint() rounds each coordinate to the nearest integer.
    const QPoint centre = point.toPoint();
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint at = centre + QPoint(dx, dy);
            // The bounds check matters because the box's far edge maps to mapSize, one past the
            // last pixel.
            if (image.rect().contains(at) && near(image.pixel(at), colour))
                return true;
        }
    }
    return false;
}

// How far along the path's colour ramp each pixel within a pixel of the point lies, 0 at the start's colour and 1
// at the end's; pixels off the ramp are left out.
QList<double> rampSharesAround(const QImage& image, QPointF point, const BattleMapLook& look)
{
    const QVector3D start(look.pathStart.red(), look.pathStart.green(), look.pathStart.blue());
    const QVector3D end(look.pathEnd.red(), look.pathEnd.green(), look.pathEnd.blue());
    const QVector3D ramp = end - start;
    QList<double> shares;
    const QPoint centre = point.toPoint();
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const QRgb pixel = image.pixel(centre + QPoint(dx, dy));
            const QVector3D colour(qRed(pixel), qGreen(pixel), qBlue(pixel));
            // The pixel is projected onto the line from start to end: share = (colour -
            // start)·ramp / |ramp|². A pixel halfway between the two colours gives 0.5.
            const double share = QVector3D::dotProduct(colour - start, ramp) / ramp.lengthSquared();
            // Only pixels within tolerance of their nearest point on that line are kept, so
            // background or grid pixels, which would give meaningless shares, drop out.
            if ((start + float(share) * ramp - colour).length() <= colourTolerance)
                shares.append(share);
        }
    }
    return shares;
}

QPointF worldOf(const PositionSample& sample)
{
    // Only the ground plane is drawn, so height (y) is dropped and world z becomes the second
    // coordinate.
    return QPointF(sample.x, sample.z);
}

PositionSample sampleAt(float clock, float x, float z)
{
    PositionSample sample;
    sample.clock = clock;
    sample.x = x;
    sample.z = z;
    return sample;
}

ArenaGeometry squareArena()
{
    ArenaGeometry arena;
    arena.mapTag = QStringLiteral("test_square");
    arena.gameplay = QStringLiteral("ctf");
    // The box is 1000 world units a side, so on an 800-pixel map one unit is 0.8 pixels.
    arena.box = {-500, -500, 500, 500};
    // Each team has one base, in opposite corners of the box.
    arena.bases = {QList<QPointF>{{-400, -400}}, QList<QPointF>{{400, 400}}};
    return arena;
}

VehicleTrack track(quint32 entityId, int team, VehicleClass vehicleClass, QList<PositionSample> samples)
{
    VehicleTrack vehicle;
    vehicle.entityId = entityId;
    vehicle.team = team;
    vehicle.vehicleClass = vehicleClass;
    vehicle.samples = std::move(samples);
    return vehicle;
}

// The recorder of team 1 crossing the arena, and one vehicle of each class, of either team, on a row of its own.
BattleTracks everyClass()
{
    BattleTracks tracks;
    tracks.arena = squareArena();
    // Two samples a minute apart give the recorder a straight path from (-300, 0) to (300, 0).
    VehicleTrack recorder = track(1, 1, VehicleClass::Heavy, {sampleAt(0, -300, 0), sampleAt(60, 300, 0)});
    recorder.recorder = true;
    tracks.vehicles.append(recorder);
    quint32 entityId = 10;
    for (const ClassMark& mark : classMarks()) {
        // Each class gets its own column, 130 units apart from x = -350. For example, the third
        // class (entity 12) sits at x = -90. Team 1 is on the row z = 200, and team 2 is mirrored
        // at z = -200 with its id raised by 100.
        const float x = -350.0f + 130.0f * float(entityId - 10);
        tracks.vehicles.append(track(entityId, 1, mark.vehicleClass, {sampleAt(0, x, 200)}));
        tracks.vehicles.append(track(entityId + 100, 2, mark.vehicleClass, {sampleAt(0, x, -200)}));
        ++entityId;
    }
    return tracks;
}

} // namespace

class TestBattleMap final : public QObject
{
    Q_OBJECT

private:
    // Filled once in initTestCase and then only read by the tests.
    ParsedReplay m_caucasus;
    BattleTracks m_caucasusTracks;

    QImage caucasusMap(ReportMedium medium) const
    {
        // When the replay has no shot events, the map is drawn with an empty list.
        return drawBattleMap(m_caucasusTracks, m_caucasus.shotEvents.value_or(QList<ShotEvent>()), mapSize, medium);
    }

    static void addMedia()
    {
        QTest::addColumn<ReportMedium>("medium");
        QTest::newRow("screen") << ReportMedium::Screen;
        QTest::newRow("print") << ReportMedium::Print;
    }

private slots:
    void initTestCase()
    {
        m_caucasus = realReplay(caucasus);
        m_caucasusTracks = battleTracks(m_caucasus);
        // The tests below dereference the arena and the recorder and use the first and last
        // samples, so each of those must exist.
        QVERIFY(m_caucasusTracks.arena);
        QVERIFY(m_caucasusTracks.recorder());
        QVERIFY(m_caucasusTracks.recorder()->samples.size() > 1);
    }

    void gridLinesRunAcrossTheArena_data() { addMedia(); }

    void gridLinesRunAcrossTheArena()
    {
        QFETCH(ReportMedium, medium);
        const QImage map = caucasusMap(medium);
        QCOMPARE(map.size(), QSize(mapSize, mapSize));
        const QColor grid = battleMapLook(medium).grid;
        for (int index = 0; index <= ArenaGrid::squaresPerSide; ++index) {
            const int line = int(BattleMap::gridLineOffset(index, mapSize));
            // The expected offsets are tenths of the image, clamped to the last pixel: index 10
            // gives 800, drawn at 799. This matches only while squaresPerSide is 10.
            QCOMPARE(line, std::min(mapSize - 1, mapSize * index / 10));
            int vertical = 0;
            int horizontal = 0;
            for (int along = 0; along < mapSize; ++along) {
                vertical += near(map.pixel(line, along), grid) ? 1 : 0;
                horizontal += near(map.pixel(along, line), grid) ? 1 : 0;
            }
            // Marks, the path and the letters cross some of each line.
            QVERIFY2(vertical > mapSize * 3 / 4, qPrintable(QStringLiteral("column line %1").arg(index)));
            QVERIFY2(horizontal > mapSize * 3 / 4, qPrintable(QStringLiteral("row line %1").arg(index)));
        }
    }

    void basesAreInTheirTeamsColours_data() { addMedia(); }

    void basesAreInTheirTeamsColours()
    {
        QFETCH(ReportMedium, medium);
        const QImage map = caucasusMap(medium);
        const BattleMapLook& look = battleMapLook(medium);
        const int recorderTeam = m_caucasusTracks.recorderTeam();
        // Teams are indexed as teamIndex + 1 below, so the recorder must be in team 1 or team 2
        // for one side to get the friendly colour.
        QVERIFY(recorderTeam == 1 || recorderTeam == 2);
        const ArenaGeometry& arena = *m_caucasusTracks.arena;
        for (int teamIndex = 0; teamIndex < 2; ++teamIndex) {
            const QColor colour = teamIndex + 1 == recorderTeam ? look.friendly : look.enemy;
            QVERIFY(!arena.bases.at(teamIndex).isEmpty());
            for (const QPointF& base : arena.bases.at(teamIndex)) {
                const QPointF at = BattleMap::imagePoint(arena.box, base, mapSize);
                QVERIFY2(colourAround(map, at, colour), qPrintable(QStringLiteral("team %1").arg(teamIndex + 1)));
            }
        }
    }

    void pathRunsFromFaintToStrong_data() { addMedia(); }

    void pathRunsFromFaintToStrong()
    {
        QFETCH(ReportMedium, medium);
        const QImage map = caucasusMap(medium);
        const BattleMapLook& look = battleMapLook(medium);
        const VehicleTrack& recorder = *m_caucasusTracks.recorder();
        const ArenaBox& box = m_caucasusTracks.arena->box;
        // The first minutes of a battle cross the start more than once: a little way along the ramp is the start.
        const auto start =
            rampSharesAround(map, BattleMap::imagePoint(box, worldOf(recorder.samples.constFirst()), mapSize), look);
        QVERIFY(!start.isEmpty());
        // The lowest share near the first sample decides the start, since later passes over that
        // spot lie further along the ramp.
        QVERIFY(*std::min_element(start.cbegin(), start.cend()) < 0.25);
        const auto end =
            rampSharesAround(map, BattleMap::imagePoint(box, worldOf(recorder.samples.constLast()), mapSize), look);
        QVERIFY(!end.isEmpty());
        // Near the last sample, at least one pixel must be almost at the end colour.
        QVERIFY(*std::max_element(end.cbegin(), end.cend()) > 0.95);
    }

    void imagePointMapsTheBoxOntoTheSquare_data()
    {
        QTest::addColumn<QPointF>("world");
        QTest::addColumn<QPointF>("expected");
        // The image's y axis runs against world z, so the north-west corner (-500, 500) lands at
        // (0, 0), and (0, 250) lands at (400, 200).
        QTest::newRow("north-west corner") << QPointF(-500, 500) << QPointF(0, 0);
        QTest::newRow("south-east corner") << QPointF(500, -500) << QPointF(mapSize, mapSize);
        QTest::newRow("centre") << QPointF(0, 0) << QPointF(mapSize / 2, mapSize / 2);
        QTest::newRow("north of the centre") << QPointF(0, 250) << QPointF(mapSize / 2, mapSize / 4);
    }

    void imagePointMapsTheBoxOntoTheSquare()
    {
        QFETCH(QPointF, world);
        QFETCH(QPointF, expected);
        QCOMPARE(BattleMap::imagePoint(squareArena().box, world, mapSize), expected);
    }

    void everyClassIsMarkedInItsTeamsColour_data() { addMedia(); }

    void everyClassIsMarkedInItsTeamsColour()
    {
        QFETCH(ReportMedium, medium);
        const BattleTracks tracks = everyClass();
        const QImage map = drawBattleMap(tracks, {}, mapSize, medium);
        QCOMPARE(map.size(), QSize(mapSize, mapSize));
        const BattleMapLook& look = battleMapLook(medium);
        for (const VehicleTrack& vehicle : tracks.vehicles) {
            // The recorder is left out because the test only checks the other vehicles' marks.
            if (vehicle.recorder)
                continue;
            const QPointF at = BattleMap::imagePoint(tracks.arena->box, worldOf(vehicle.samples.constLast()), mapSize);
            // everyClass() puts the recorder in team 1, so team 1 takes the friendly colour.
            const QColor colour = vehicle.team == 1 ? look.friendly : look.enemy;
            QVERIFY2(colourAround(map, at, colour), qPrintable(vehicleClassTag(vehicle.vehicleClass)));
        }
    }

    void destroyedVehicleGetsACross()
    {
        BattleTracks tracks = everyClass();
        // Index 0 is the recorder, so index 1 is the team-1 vehicle of the first class (entity
        // 10).
        VehicleTrack& wreck = tracks.vehicles[1];
        wreck.destroyedAt = wreck.samples.constLast();
        wreck.destroyedClock = 0;
        const QImage map = drawBattleMap(tracks, {}, mapSize, ReportMedium::Screen);
        const QPointF at = BattleMap::imagePoint(tracks.arena->box, worldOf(*wreck.destroyedAt), mapSize);
        QVERIFY(colourAround(map, at, battleMapLook(ReportMedium::Screen).wreck));
    }

    void damageDealtAndTakenAreMarkedOnThePath()
    {
        BattleTracks tracks = everyClass();
        ShotEvent dealt;
        dealt.timestamp = 0;
        // The recorder deals damage at clock 0, when it is at (-300, 0), and takes it back at
        // clock 60 at (300, 0). Each mark should therefore sit on the path where the recorder was
        // at that moment.
        dealt.attackerId = 1;
        dealt.targetId = 110;
        dealt.damage = 300;
        ShotEvent taken = dealt;
        taken.timestamp = 60;
        taken.attackerId = 110;
        taken.targetId = 1;
        const QImage map = drawBattleMap(tracks, {dealt, taken}, mapSize, ReportMedium::Screen);
        const BattleMapLook& look = battleMapLook(ReportMedium::Screen);
        const ArenaBox& box = tracks.arena->box;
        QVERIFY(colourAround(map, BattleMap::imagePoint(box, QPointF(-300, 0), mapSize), look.damageDealt));
        // A ring: its colour lies a radius away from the place.
        const QPointF ringTop = BattleMap::imagePoint(box, QPointF(300, 0), mapSize) - QPointF(0, mapSize / 200.0);
        QVERIFY(colourAround(map, ringTop, look.damageReceived));
    }

    void noArenaDrawsNothing()
    {
        BattleTracks tracks = everyClass();
        tracks.arena.reset();
        // Without an arena there is no box to map onto, and drawBattleMap returns a null image.
        QVERIFY(drawBattleMap(tracks, {}, mapSize, ReportMedium::Screen).isNull());
    }
};

QTEST_MAIN(TestBattleMap)
#include "tst_battlemap.moc"

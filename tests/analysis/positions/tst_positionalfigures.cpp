#include "analysis/positions/positionalfigures.h"
#include "replay/replayparser.h"

#include <QDir>
#include <QTest>

namespace {

using Figure = double (*)(const PositionalFigures&);

// A square arena 1 km across, team 1's base 400 m south of the centre and team 2's 400 m north: the thirds' borders
// lie at z = -133.3 and z = 133.3, the grid's squares are 100 m.
ArenaGeometry squareArena()
{
    ArenaGeometry arena;
    arena.box = {-500, -500, 500, 500};
    arena.bases[0] = {QPointF(0, -400)};
    arena.bases[1] = {QPointF(0, 400)};
    return arena;
}

PositionSample at(float clock, float x, float z, float height = 0)
{
    return {clock, x, z, height, 0};
}

VehicleTrack vehicle(int team, const QList<PositionSample>& samples, float destroyedClock = -1)
{
    VehicleTrack track;
    track.team = team;
    track.samples = samples;
    track.destroyedClock = destroyedClock;
    return track;
}

// The recorder of team 1 drives 100 m north from his base in 10 s, stands 10 s, is placed 400 m further within 1 s,
// drives another 100 m in 10 s and is destroyed 10 s later; a sample after that is the wreck's. An ally is known at
// his first two samples (50 m and 60 m away), an enemy at his first (20 m, destroyed at 5 s) and another at his
// last (60 m).
BattleTracks drive()
{
    VehicleTrack recorder = vehicle(1,
                                    {at(0, 0, -400, 10), at(10, 0, -300, 20), at(20, 0, -300, 20), at(21, 0, 100, 30),
                                     at(31, 0, 200, 40), at(50, 0, 200, 40)},
                                    41);
    recorder.recorder = true;
    recorder.destroyedAt = at(31, 0, 200, 40);
    BattleTracks tracks;
    tracks.arena = squareArena();
    tracks.vehicles = {
        recorder,
        vehicle(1, {at(0, 0, -350), at(10, 60, -300)}),
        vehicle(2, {at(0, 0, -380)}, 5),
        vehicle(2, {at(30, 0, 260)}),
    };
    return tracks;
}

PositionalFigures figuresOf(const BattleTracks& tracks)
{
    const std::optional<PositionalFigures> figures = positionalFigures(tracks);
    if (!figures)
        qFatal("no figures");
    return *figures;
}

} // namespace

Q_DECLARE_METATYPE(Figure)
Q_DECLARE_METATYPE(BattleTracks)

class TestPositionalFigures final : public QObject
{
    Q_OBJECT

private slots:
    void figuresOfADrive_data()
    {
        QTest::addColumn<Figure>("figure");
        QTest::addColumn<double>("expected");

        // Alive 41 s: 10 + 10 + 1 + 10 s between samples, 10 s from the last to the destruction.
        const double alive = 41;
        QTest::newRow("alive time") << Figure([](const PositionalFigures& f) { return f.aliveSeconds; }) << alive;
        QTest::newRow("distance without the jump")
            << Figure([](const PositionalFigures& f) { return f.distanceDriven; }) << 200.0;
        QTest::newRow("average speed, km/h")
            << Figure([](const PositionalFigures& f) { return f.averageSpeed; }) << 200 / alive * 3.6;
        QTest::newRow("near own base: 0 m and 100 m away")
            << Figure([](const PositionalFigures& f) { return f.nearOwnBase; }) << 100 * 21 / alive;
        QTest::newRow("own third") << Figure([](const PositionalFigures& f) { return f.thirds->own; })
                                   << 100 * 21 / alive;
        QTest::newRow("middle third") << Figure([](const PositionalFigures& f) { return f.thirds->middle; })
                                      << 100 * 10 / alive;
        QTest::newRow("enemy third") << Figure([](const PositionalFigures& f) { return f.thirds->enemy; })
                                     << 100 * 10 / alive;
        QTest::newRow("nearest ally") << Figure([](const PositionalFigures& f) { return *f.distanceToAllies; }) << 55.0;
        QTest::newRow("nearest enemy") << Figure([](const PositionalFigures& f) { return *f.distanceToEnemies; })
                                       << 40.0;
        QTest::newRow("average z, weighted by time")
            << Figure([](const PositionalFigures& f) { return f.averagePosition.z; })
            << (-400 * 10 - 300 * 11 + 100 * 10 + 200 * 10) / alive;
        QTest::newRow("average height") << Figure([](const PositionalFigures& f) { return f.averagePosition.height; })
                                        << (10 * 10 + 20 * 11 + 30 * 10 + 40 * 10) / alive;
    }

    void figuresOfADrive()
    {
        QFETCH(Figure, figure);
        QFETCH(double, expected);
        const double actual = figure(figuresOf(drive()));
        QVERIFY2(qAbs(actual - expected) < 1e-4, qPrintable(QStringLiteral("%1 != %2").arg(actual).arg(expected)));
    }

    // 11 s in J6 against 10 s in K6, E6 and D6 each; destroyed in D6.
    void squaresOfADrive()
    {
        const PositionalFigures figures = figuresOf(drive());
        QCOMPARE(figures.preferredZone, std::optional(GridSquare{8, 5}));
        QVERIFY(figures.destroyedAt);
        QCOMPARE(figures.destroyedAt->square, std::optional(GridSquare{3, 5}));
        QCOMPARE(figures.destroyedAt->z, 200.0);
        QCOMPARE(figures.averagePosition.square, std::optional(GridSquare{6, 5}));
    }

    // A survivor's time ends at his last sample; nobody else is ever known.
    void survivorAlone()
    {
        BattleTracks tracks = drive();
        tracks.vehicles.resize(1);
        VehicleTrack& recorder = tracks.vehicles.first();
        recorder.destroyedClock = -1;
        recorder.destroyedAt.reset();
        const PositionalFigures figures = figuresOf(tracks);
        QCOMPARE(figures.aliveSeconds, 50.0);
        QCOMPARE(figures.distanceDriven, 200.0);
        QVERIFY(!figures.destroyedAt);
        QVERIFY(!figures.distanceToAllies);
        QVERIFY(!figures.distanceToEnemies);
    }

    // A kind of battle the list describes by its box alone: his team's start is where he and his ally stood at the
    // opening, 375 m south, the enemy's as far north; the drive's places fall in the same thirds and near the same
    // starts as on the listed arena.
    void startsFromTheBattle()
    {
        BattleTracks tracks = drive();
        tracks.arena->bases = {};
        const PositionalFigures figures = figuresOf(tracks);
        const double alive = 41;
        QVERIFY(figures.thirds);
        QCOMPARE(figures.thirds->own, 100 * 21 / alive);
        QCOMPARE(figures.thirds->middle, 100 * 10 / alive);
        QCOMPARE(figures.thirds->enemy, 100 * 10 / alive);
        QCOMPARE(figures.nearOwnBase, 100 * 21 / alive);
    }

    // An arena the list does not know: what needs its grid is left out, the rest stands.
    void unknownArena()
    {
        BattleTracks tracks = drive();
        tracks.arena.reset();
        const PositionalFigures figures = figuresOf(tracks);
        QCOMPARE(figures.distanceDriven, 200.0);
        QCOMPARE(figures.aliveSeconds, 41.0);
        QCOMPARE(figures.nearOwnBase, 100 * 21 / 41.0);
        QCOMPARE(*figures.distanceToAllies, 55.0);
        QVERIFY(!figures.thirds);
        QVERIFY(!figures.preferredZone);
        QVERIFY(!figures.averagePosition.square);
        QCOMPARE(figures.destroyedAt->z, 200.0);
        QVERIFY(!figures.destroyedAt->square);
    }

    // He starts a kilometre north of the box, where the list's arena cannot be (31 s), is placed anew inside its north
    // edge and drives 80 m in 10 s to 30 m beyond it, where he stands 20 s until he is destroyed. The places just
    // outside count in the edge square nearest them, A6 (30 s); those far outside in none, though they are his time.
    void placesOutsideTheBox()
    {
        BattleTracks tracks = drive();
        VehicleTrack& recorder = tracks.vehicles.first();
        recorder.samples = {at(0, 0, 1500), at(30, 0, 1500), at(31, 0, 450), at(41, 0, 530)};
        recorder.destroyedClock = 61;
        recorder.destroyedAt = at(41, 0, 530);
        const PositionalFigures figures = figuresOf(tracks);
        QCOMPARE(figures.aliveSeconds, 61.0);
        QCOMPARE(figures.distanceDriven, 80.0);
        QCOMPARE(figures.preferredZone, std::optional(GridSquare{0, 5}));
        QCOMPARE(figures.averagePosition.z, (1500 * 31 + 450 * 10 + 530 * 20) / 61.0);
        QVERIFY(!figures.averagePosition.square);
        QCOMPARE(figures.destroyedAt->square, std::optional(GridSquare{0, 5}));
    }

    void nothingToMeasure_data()
    {
        QTest::addColumn<BattleTracks>("tracks");
        BattleTracks noSamples = drive();
        noSamples.vehicles.first().samples.clear();
        QTest::newRow("recorder without samples") << noSamples;
        BattleTracks noRecorder = drive();
        noRecorder.vehicles.removeFirst();
        QTest::newRow("no recorder") << noRecorder;
    }

    void nothingToMeasure()
    {
        QFETCH(BattleTracks, tracks);
        QVERIFY(!positionalFigures(tracks));
    }

    // The 1.19 battle on Mountain Pass: the recorder drove, his shares add up, his places are squares of the grid.
    void realBattle()
    {
        const ParsedReplay replay =
            ReplayParser()
                .parseReplay(QDir(QStringLiteral(VARNHOLT_REPLAYS_DIR))
                                 .filePath(QStringLiteral("1-1_19_0_2-37_caucasus-NA-full.wotreplay")))
                .value();
        const std::optional<PositionalFigures> figures = positionalFigures(battleTracks(replay));
        QVERIFY(figures);
        QVERIFY(figures->distanceDriven > 100);
        QVERIFY(figures->averageSpeed > 1 && figures->averageSpeed < 80);
        QVERIFY(figures->thirds);
        QCOMPARE_LE(qAbs(figures->thirds->own + figures->thirds->middle + figures->thirds->enemy - 100), 0.01);
        QVERIFY(figures->nearOwnBase >= 0 && figures->nearOwnBase <= 100);
        QVERIFY(figures->preferredZone);
        QVERIFY(!ArenaGrid::squareName(*figures->preferredZone).isEmpty());
        QVERIFY(figures->averagePosition.square);
        QVERIFY(figures->distanceToAllies && *figures->distanceToAllies > 0);
        QVERIFY(figures->distanceToEnemies && *figures->distanceToEnemies > 0);
        qDebug() << "driven" << figures->distanceDriven << "m, speed" << figures->averageSpeed << "km/h, alive"
                 << figures->aliveSeconds << "s, base" << figures->nearOwnBase << "% thirds" << figures->thirds->own
                 << figures->thirds->middle << figures->thirds->enemy << "allies" << *figures->distanceToAllies
                 << "enemies" << *figures->distanceToEnemies << "zone"
                 << ArenaGrid::squareName(*figures->preferredZone);
    }
};

QTEST_GUILESS_MAIN(TestPositionalFigures)
#include "tst_positionalfigures.moc"

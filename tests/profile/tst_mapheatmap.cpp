/*
 * Checks how MapHeatmaps spreads a player's stored paths over a grid of cells on an arena square,
 * which arena row it picks, which battles it counts, how it orders map and kind choices, and how
 * it filters a player's battles. Every build reads the same arena table, parsed once from the CSV
 * text below against its version list. Helpers make bare battle summaries, stored paths found by
 * the battle's file path, and paths that stand still at one place.
 */
#include "profile/mapheatmap.h"

#include <QTest>

#include <numeric>

using namespace Qt::StringLiterals;

namespace {

const QString versionsCsv = u"order,version\n1,1.0.0\n2,1.1.0\n"_s;

// A square of 640 m from 0 to 640 on both axes, so that a cell is 10 m a side; from 1.1.0 on the square moved 1000 m
// east, which only a battle of that client sees.
const QString arenasCsv = u"map,gameplay,first_version,last_version,min_x,min_z,max_x,max_z,team1_bases,team2_bases,"
                          "team1_spawns,team2_spawns,control_points\n"
                          "02_malinovka,ctf,1.0.0,1.0.0,0,0,640,640,100 100,500 500,,,\n"
                          "02_malinovka,ctf,1.1.0,1.1.0,1000,0,1640,640,1100 100,1500 500,,,\n"
                          "02_malinovka,domination,1.0.0,1.1.0,0,0,640,640,,,,,320 320\n"
                          "11_murovanka,ctf,1.0.0,1.1.0,0,0,640,640,100 100,500 500,,,\n"_s;

const ArenaTable& arenas()
{
    static const ArenaTable table = ArenaTable::fromCsv(arenasCsv, versionsCsv);
    return table;
}

// The day sets the recording time, so a larger day is a newer battle.
BattleSummary battleOn(const QString& file, const QString& mapTag, int day = 1)
{
    BattleSummary battle;
    battle.filePath = file;
    battle.playerName = u"Tester"_s;
    battle.mapTag = mapTag;
    battle.recordedAt = QDateTime(QDate(2026, 3, day), QTime(20, 0));
    return battle;
}

StoredPath pathOf(const QString& gameplay, const QList<PathPoint>& points, const QList<DestructionPlace>& places = {},
                  const QString& version = u"1.0.0"_s)
{
    return StoredPath{gameplay, version, points, places};
}

// A point a second from clock 0 at one place.
QList<PathPoint> standing(float x, float z, int seconds)
{
    QList<PathPoint> points;
    // Clocks 0 to seconds inclusive give seconds + 1 points; as the last holds nothing,
    // standing(5, 635, 30) puts exactly 30 seconds in one cell.
    for (int clock = 0; clock <= seconds; ++clock)
        points.append(PathPoint{float(clock), x, z});
    return points;
}

float totalSeconds(const MapHeatmap& heatmap)
{
    return std::accumulate(heatmap.cellSeconds.cbegin(), heatmap.cellSeconds.cend(), 0.0f);
}

} // namespace

Q_DECLARE_METATYPE(QList<PathPoint>)

class TestMapHeatmap final : public QObject
{
    Q_OBJECT

private slots:
    // Where one path's time lands: each point holds the time until the next.
    void timeLandsInCells_data()
    {
        QTest::addColumn<QList<PathPoint>>("points");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<float>("seconds");
        QTest::addColumn<float>("total");

        // As the rows show, the column is x / 10 rounded down and the row is (640 − z) / 10
        // rounded down, counting from the north edge: x 5, z 635 give column 0, row 0.
        QTest::newRow("standing in the north-west corner") << standing(5, 635, 30) << 0 << 0 << 30.0f << 30.0f;
        // x 640 and z 0 sit on the far edges and land in the last column and row, 63, instead of
        // falling outside.
        QTest::newRow("south-east corner, edges included") << standing(640, 0, 12) << 63 << 63 << 12.0f << 12.0f;
        // The point at clock 10 holds 1 s in cell (0, 63); those at 11 and 14 hold 3 s and 6 s,
        // both in cell (32, 31) since z 325 and 325.5 share row 31; the point at 20 holds nothing,
        // giving 9 there and 10 in all.
        QTest::newRow("a gap belongs to the point before it")
            << QList<PathPoint>{{10, 5, 5}, {11, 325, 325}, {14, 325, 325.5f}, {20, 5, 5}} << 32 << 31 << 9.0f << 10.0f;
        QTest::newRow("the last point holds nothing")
            << QList<PathPoint>{{0, 5, 5}, {4, 635, 635}} << 63 << 0 << 0.0f << 4.0f;
        // The points outside the square lose their 3 s and 4 s, leaving only the 2 s held from
        // clock 3.
        QTest::newRow("outside the square left out")
            << QList<PathPoint>{{0, -5, 5}, {3, 5, 5}, {5, 5, 700}, {9, 5, 5}} << 0 << 63 << 2.0f << 2.0f;
        // Going from clock 8 back to 6 adds nothing; only 6 to 7 adds 1 s.
        QTest::newRow("a clock going back adds nothing")
            << QList<PathPoint>{{8, 5, 5}, {6, 5, 5}, {7, 5, 5}} << 0 << 63 << 1.0f << 1.0f;
    }

    void timeLandsInCells()
    {
        QFETCH(QList<PathPoint>, points);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(float, seconds);
        QFETCH(float, total);

        const QList<BattleSummary> battles{battleOn(u"a"_s, u"02_malinovka"_s)};
        const QHash<QString, StoredPath> paths{{u"a"_s, pathOf(u"ctf"_s, points)}};
        const MapHeatmap heatmap = MapHeatmaps::build(battles, paths, u"02_malinovka"_s, u"ctf"_s, arenas());

        QVERIFY(heatmap.arena);
        QCOMPARE(heatmap.cellSeconds.size(), MapHeatmap::cellsPerSide * MapHeatmap::cellsPerSide);
        QCOMPARE(heatmap.secondsAt(column, row), seconds);
        QCOMPARE(totalSeconds(heatmap), total);
    }

    // Battles of the map and kind are summed; those of another map or kind, or without the player's points, are not.
    void sumsTheChoicesBattles()
    {
        const QList<BattleSummary> battles{
            battleOn(u"camping"_s, u"02_malinovka"_s, 1),   battleOn(u"destroyed"_s, u"02_malinovka"_s, 2),
            battleOn(u"no-points"_s, u"02_malinovka"_s, 3), battleOn(u"never-stored"_s, u"02_malinovka"_s, 4),
            battleOn(u"encounter"_s, u"02_malinovka"_s, 5), battleOn(u"other-map"_s, u"11_murovanka"_s, 6),
        };
        const DestructionPlace player{40, 105, 535, 1, VehicleClass::Heavy, true};
        const DestructionPlace enemy{50, 300, 300, 2, VehicleClass::Light, false};
        const QHash<QString, StoredPath> paths{
            {u"camping"_s, pathOf(u"ctf"_s, standing(105, 535, 100))},
            {u"destroyed"_s, pathOf(u"ctf"_s, standing(105, 535, 40), {enemy, player})},
            {u"no-points"_s, pathOf(u"ctf"_s, {}, {enemy})},
            {u"encounter"_s, pathOf(u"domination"_s, standing(105, 535, 70))},
            {u"other-map"_s, pathOf(u"ctf"_s, standing(105, 535, 70))},
        };

        const MapHeatmap heatmap = MapHeatmaps::build(battles, paths, u"02_malinovka"_s, u"ctf"_s, arenas());

        // camping, destroyed and no-points are this map's ctf battles; encounter is domination,
        // other-map lies elsewhere, and never-stored has no stored kind, so none of those count.
        QCOMPARE(heatmap.battles, 3);
        // no-points has a stored path but no points, so it is the battle without a path.
        QCOMPARE(heatmap.battlesWithoutPath, 1);
        QCOMPARE(heatmap.battlesWithPath(), 2);
        // x 105 and z 535 fall in cell (10, 10), where 100 s of camping and 40 s before
        // destruction add up to 140.
        QCOMPARE(heatmap.secondsAt(10, 10), 140.0f);
        QCOMPARE(heatmap.busiestCellSeconds, 140.0f);
        QCOMPARE(totalSeconds(heatmap), 140.0f);
        // Only the player's own destruction is marked; the enemy's place is left out.
        QCOMPARE(heatmap.destructions, QList<QPointF>{QPointF(105, 535)});
        QCOMPARE(heatmap.arena->bases[0], QList<QPointF>{QPointF(100, 100)});
    }

    // The newest battle's client picks the square; an older client's points outside it are left out.
    void newestBattlePicksTheArena()
    {
        const QList<BattleSummary> battles{battleOn(u"old"_s, u"02_malinovka"_s, 1),
                                           battleOn(u"new"_s, u"02_malinovka"_s, 9)};
        const QHash<QString, StoredPath> paths{
            {u"old"_s, pathOf(u"ctf"_s, standing(5, 635, 10), {}, u"1.0.0"_s)},
            {u"new"_s, pathOf(u"ctf"_s, standing(1005, 635, 20), {}, u"1.1.0"_s)},
        };

        const MapHeatmap heatmap = MapHeatmaps::build(battles, paths, u"02_malinovka"_s, u"ctf"_s, arenas());

        QVERIFY(heatmap.arena);
        QCOMPARE(heatmap.arena->box, (ArenaBox{1000, 0, 1640, 640}));
        // x 1005 is 5 m into the moved square, so the new battle's 20 s land in column 0; the old
        // battle's points at x 5 now lie outside and add nothing.
        QCOMPARE(heatmap.secondsAt(0, 0), 20.0f);
        QCOMPARE(totalSeconds(heatmap), 20.0f);
        // The old battle still counts as one with a path although none of its points landed.
        QCOMPARE(heatmap.battlesWithPath(), 2);
    }

    // Without a known kind of battle or arena there is nothing to draw on, but the battles are still counted.
    void noArenaNoCells_data()
    {
        QTest::addColumn<QString>("mapTag");
        QTest::addColumn<QString>("gameplay");
        QTest::addColumn<int>("battles");
        QTest::addColumn<int>("withoutPath");

        // never-stored has no kind, so it counts under the empty kind as a battle without a path,
        // and no arena row has that kind.
        QTest::newRow("unknown kind of battle") << u"02_malinovka"_s << QString() << 1 << 1;
        // The battle on this map has its points, so none is without a path, yet no row describes
        // the map.
        QTest::newRow("arena not in the table") << u"99_nowhere"_s << u"ctf"_s << 1 << 0;
    }

    void noArenaNoCells()
    {
        QFETCH(QString, mapTag);
        QFETCH(QString, gameplay);
        QFETCH(int, battles);
        QFETCH(int, withoutPath);

        const QList<BattleSummary> stored{battleOn(u"nowhere"_s, u"99_nowhere"_s),
                                          battleOn(u"never-stored"_s, u"02_malinovka"_s)};
        const QHash<QString, StoredPath> paths{{u"nowhere"_s, pathOf(u"ctf"_s, standing(5, 5, 10))}};

        const MapHeatmap heatmap = MapHeatmaps::build(stored, paths, mapTag, gameplay, arenas());

        QVERIFY(!heatmap.arena);
        QVERIFY(heatmap.cellSeconds.isEmpty());
        QCOMPARE(heatmap.battles, battles);
        QCOMPARE(heatmap.battlesWithoutPath, withoutPath);
    }

    // Most played first; among equals by the arena's tag, then the kind; a battle without a stored path under "".
    void choicesMostPlayedFirst()
    {
        QList<BattleSummary> battles{
            battleOn(u"m1"_s, u"11_murovanka"_s, 1),   battleOn(u"m2"_s, u"11_murovanka"_s, 2),
            battleOn(u"d1"_s, u"02_malinovka"_s, 3),   battleOn(u"c1"_s, u"02_malinovka"_s, 4),
            battleOn(u"c2"_s, u"02_malinovka"_s, 5),   battleOn(u"c3"_s, u"02_malinovka"_s, 6),
            battleOn(u"gone"_s, u"11_murovanka"_s, 7),
        };
        const QHash<QString, StoredPath> paths{
            {u"m1"_s, pathOf(u"ctf"_s, {})}, {u"m2"_s, pathOf(u"ctf"_s, {})}, {u"d1"_s, pathOf(u"domination"_s, {})},
            {u"c1"_s, pathOf(u"ctf"_s, {})}, {u"c2"_s, pathOf(u"ctf"_s, {})}, {u"c3"_s, pathOf(u"ctf"_s, {})},
        };

        const QList<HeatmapChoice> expected{
            {u"02_malinovka"_s, u"ctf"_s, 3},
            {u"11_murovanka"_s, u"ctf"_s, 2},
            {u"02_malinovka"_s, u"domination"_s, 1},
            {u"11_murovanka"_s, QString(), 1},
        };
        // Paths without points still count toward a choice; the two choices played once are
        // ordered by map tag, and gone, with no stored path, lands under the empty kind.
        QCOMPARE(MapHeatmaps::choices(battles, paths), expected);
    }

    void playerBattlesFollowTheFilter()
    {
        BattleSummary other = battleOn(u"other"_s, u"02_malinovka"_s);
        other.playerName = u"tester"_s;
        BattleSummary light = battleOn(u"light"_s, u"02_malinovka"_s);
        light.vehicleClass = u"lightTank"_s;
        BattleSummary heavy = battleOn(u"heavy"_s, u"02_malinovka"_s);
        heavy.vehicleClass = u"heavyTank"_s;
        BattleFilter filter;
        filter.vehicleClass = u"heavyTank"_s;

        const QList<BattleSummary> chosen =
            MapHeatmaps::playerBattles({other, light, heavy}, u"Tester"_s, filter, QDateTime::currentDateTime());

        // other differs from the player only in letter case and is left out, so names match
        // exactly; light is left out by its class.
        QCOMPARE(chosen, QList<BattleSummary>{heavy});
    }
};

QTEST_GUILESS_MAIN(TestMapHeatmap)
#include "tst_mapheatmap.moc"

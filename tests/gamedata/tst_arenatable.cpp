#include "gamedata/arenatable.h"

#include <QFile>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString versionsCsv = u"order,version\n"
                            "1,0.7.0\n2,0.9.12\n3,0.9.13\n4,1.0.0\n5,1.1.0_CT\n6,1.1.0\n7,1.2.0\n"_s;

const QString arenaHeader = u"map,gameplay,first_version,last_version,min_x,min_z,max_x,max_z,team1_bases,team2_bases,"
                            "team1_spawns,team2_spawns,control_points\n"_s;

// Standard battles on a box that shrank with 1.1.0 (its test client still had the old one), and encounter battles
// from 0.9.13 on; 0.7.0 knew the box alone.
const QString arenasCsv =
    arenaHeader + u"05_prohorovka,ctf,0.7.0,0.7.0,-1000,-1000,1000,1000,,,,,\n"
                  "05_prohorovka,ctf,0.9.12,1.1.0_CT,-500,-500,500,500,-300 200,300 -200,,,\n"
                  "05_prohorovka,ctf,1.1.0,1.2.0,-400,-400,400,400,-300 200,300 -200,,,\n"
                  "05_prohorovka,domination,0.9.13,1.2.0,-500,-500,500,500,,,-350 250;-250 350,350 -250,0.5 -1.25\n"_s;

QString resourceText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

class TestArenaTable final : public QObject
{
    Q_OBJECT

private slots:
    void fixtureReads()
    {
        const ArenaTable table = ArenaTable::fromCsv(arenasCsv, versionsCsv);
        QCOMPARE(table.errors(), QStringList());
        QCOMPARE(table.size(), 4);
    }

    // The row a battle uses, told by the west edge of its box; NaN where there is none.
    void lookup_data()
    {
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("gameplay");
        QTest::addColumn<QString>("version");
        QTest::addColumn<double>("minX");
        const double none = qQNaN();
        QTest::newRow("exact version") << u"05_prohorovka"_s << u"ctf"_s << u"0.9.13"_s << -500.0;
        QTest::newRow("last version of a run") << u"05_prohorovka"_s << u"ctf"_s << u"1.0.0"_s << -500.0;
        QTest::newRow("first version of a run") << u"05_prohorovka"_s << u"ctf"_s << u"1.1.0"_s << -400.0;
        QTest::newRow("closest below") << u"05_prohorovka"_s << u"ctf"_s << u"1.0.7.2"_s << -500.0;
        QTest::newRow("missing parts count as 0") << u"05_prohorovka"_s << u"ctf"_s << u"1.1.0.0"_s << -400.0;
        QTest::newRow("test client before its release") << u"05_prohorovka"_s << u"ctf"_s << u"1.1.0_CT"_s << -500.0;
        QTest::newRow("newer than every listed") << u"05_prohorovka"_s << u"ctf"_s << u"1.30.0.0"_s << -400.0;
        QTest::newRow("older than 0.9.12") << u"05_prohorovka"_s << u"ctf"_s << u"0.9.8.1"_s << -500.0;
        QTest::newRow("kind before its first version") << u"05_prohorovka"_s << u"domination"_s << u"0.9.12"_s << none;
        QTest::newRow("other kind") << u"05_prohorovka"_s << u"domination"_s << u"1.1.0_CT"_s << -500.0;
        QTest::newRow("unknown map") << u"99_nowhere"_s << u"ctf"_s << u"1.0.0"_s << none;
        QTest::newRow("unknown kind") << u"05_prohorovka"_s << u"assault"_s << u"1.0.0"_s << none;
        QTest::newRow("no version takes the newest") << u"05_prohorovka"_s << u"ctf"_s << QString() << -400.0;
    }

    void lookup()
    {
        QFETCH(QString, map);
        QFETCH(QString, gameplay);
        QFETCH(QString, version);
        QFETCH(double, minX);
        const ArenaTable table = ArenaTable::fromCsv(arenasCsv, versionsCsv);
        const std::optional<ArenaGeometry> arena = table.find(map, gameplay, ClientVersion::fromText(version));
        QCOMPARE(arena.has_value(), !qIsNaN(minX));
        if (arena) {
            QCOMPARE(arena->box.minX, minX);
            QCOMPARE(arena->mapTag, map);
            QCOMPARE(arena->gameplay, gameplay);
        }
    }

    void geometryKeepsTeamsAndPoints()
    {
        const ArenaTable table = ArenaTable::fromCsv(arenasCsv, versionsCsv);
        const std::optional<ArenaGeometry> encounter =
            table.find(u"05_prohorovka"_s, u"domination"_s, GameVersion::fromText(u"1.0.0"));
        QVERIFY(encounter);
        QCOMPARE(encounter->box, (ArenaBox{-500, -500, 500, 500}));
        QCOMPARE(encounter->bases[0], QList<QPointF>());
        QCOMPARE(encounter->spawns[0], (QList<QPointF>{{-350, 250}, {-250, 350}}));
        QCOMPARE(encounter->spawns[1], QList<QPointF>{QPointF(350, -250)});
        QCOMPARE(encounter->controlPoints, QList<QPointF>{QPointF(0.5, -1.25)});

        const std::optional<ArenaGeometry> standard =
            table.find(u"05_prohorovka"_s, u"ctf"_s, GameVersion::fromText(u"1.0.0"));
        QVERIFY(standard);
        QCOMPARE(standard->bases[0], QList<QPointF>{QPointF(-300, 200)});
        QCOMPARE(standard->bases[1], QList<QPointF>{QPointF(300, -200)});
        QVERIFY(standard->spawns[0].isEmpty() && standard->controlPoints.isEmpty());
    }

    void malformedRowIsLeftOut_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("error");
        QTest::newRow("box upside down") << u"m,ctf,0.9.12,1.0.0,500,-500,-500,500,,,,,"_s
                                         << u"line 2: the box's minimum should lie below its maximum"_s;
        QTest::newRow("not a number") << u"m,ctf,0.9.12,1.0.0,west,-500,500,500,,,,,"_s
                                      << u"line 2: column 5 (min_x) should be a decimal, not \"west\""_s;
        QTest::newRow("half a point")
            << u"m,ctf,0.9.12,1.0.0,-500,-500,500,500,1 2;3,,,,"_s
            << u"line 2: column 9 (team1_bases) should be \"x z\" pairs separated by \";\", not \"1 2;3\""_s;
        QTest::newRow("no kind") << u"m,,0.9.12,1.0.0,-500,-500,500,500,,,,,"_s
                                 << u"line 2: column 2 (gameplay) should be a value, not \"\""_s;
        QTest::newRow("versions reversed") << u"m,ctf,1.0.0,0.9.12,-500,-500,500,500,,,,,"_s
                                           << u"line 2: the last version should not come before the first"_s;
        QTest::newRow("unlisted version") << u"m,ctf,0.9.12,1.0.1,-500,-500,500,500,,,,,"_s
                                          << u"m ctf: its versions should be listed client versions"_s;
        QTest::newRow("missing column") << u"m,ctf,0.9.12,1.0.0,-500,-500,500,500,,,,"_s
                                        << u"line 2: 12 fields instead of 13"_s;
    }

    void malformedRowIsLeftOut()
    {
        QFETCH(QString, row);
        QFETCH(QString, error);
        const ArenaTable table = ArenaTable::fromCsv(arenaHeader + row + u'\n', versionsCsv);
        QCOMPARE(table.errors(), QStringList{error});
        QCOMPARE(table.size(), 0);
        QVERIFY(!table.find(u"m"_s, u"ctf"_s, GameVersion::fromText(u"0.9.12")));
    }

    void overlappingRowIsLeftOut()
    {
        const ArenaTable table =
            ArenaTable::fromCsv(arenasCsv + u"05_prohorovka,ctf,1.2.0,1.2.0,-1,-1,1,1,,,,,\n"_s, versionsCsv);
        QCOMPARE(table.errors(), QStringList{u"05_prohorovka ctf: two rows share a version"_s});
        QCOMPARE(table.find(u"05_prohorovka"_s, u"ctf"_s, GameVersion::fromText(u"1.2.0"))->box.minX, -400.0);
    }

    void versionsOutOfOrderAreRefused()
    {
        const ArenaTable table = ArenaTable::fromCsv(arenaHeader, u"order,version\n1,0.9.12\n2,0.9.12_CT\n"_s);
        QCOMPARE(table.errors(), QStringList{u"version 0.9.12 (order 2) is out of order"_s});
    }

    // Every row of the compiled-in table reads.
    void builtInTableIsWellFormed()
    {
        const ArenaTable table = ArenaTable::fromCsv(resourceText(u":/gamedata/arenas.csv"_s),
                                                     resourceText(u":/gamedata/arena-versions.csv"_s));
        QCOMPARE(table.errors(), QStringList());
        QVERIFY(table.size() > 0);
        QCOMPARE(ArenaTable::instance().size(), table.size());
    }

    // A map of every era: the values are the client's own.
    void builtInTableHoldsTheClientsGeometry()
    {
        const std::optional<ArenaGeometry> karelia =
            ArenaTable::instance().find(u"01_karelia"_s, u"assault"_s, ClientVersion::fromText(u"1.26.0.0_CT"));
        QVERIFY(karelia);
        QCOMPARE(karelia->box, (ArenaBox{-500, -500, 500, 500}));
        QCOMPARE(karelia->bases[0], QList<QPointF>{QPointF(-278.75323, 213.26573)});
        QCOMPARE(karelia->spawns[1].size(), 3);

        const std::optional<ArenaGeometry> olderKarelia =
            ArenaTable::instance().find(u"01_karelia"_s, u"assault"_s, GameVersion::fromText(u"1.25.1.1"));
        QVERIFY(olderKarelia);
        QCOMPARE(olderKarelia->bases[0], QList<QPointF>{QPointF(-278.80505, 213.26526)});
    }
};

QTEST_GUILESS_MAIN(TestArenaTable)
#include "tst_arenatable.moc"

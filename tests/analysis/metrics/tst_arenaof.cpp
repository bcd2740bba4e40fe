#include "analysis/metrics/replayidentity.h"
#include "replay/replayparser.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

ParsedReplay replayOf(const QString& mapName, const QString& gameplayId, const QString& version)
{
    QVariantMap json{{u"mapName"_s, mapName}, {u"clientVersionFromXml"_s, version}};
    if (!gameplayId.isNull())
        json.insert(u"gameplayID"_s, gameplayId);
    return ParsedReplay::fromJson(json);
}

} // namespace

class TestArenaOf final : public QObject
{
    Q_OBJECT

private slots:
    // Which row a battle's map, kind and version reach, told by the first team's first base.
    void arenaOfBattle_data()
    {
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("gameplayId");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("gameplay");
        QTest::addColumn<bool>("found");
        QTest::newRow("standard without a kind") << u"10_hills"_s << QString() << u"0.9.15.1"_s << u"ctf"_s << true;
        QTest::newRow("empty kind is standard") << u"10_hills"_s << u""_s << u"1.9.1.2"_s << u"ctf"_s << true;
        QTest::newRow("assault") << u"01_karelia"_s << u"assault"_s << u" v.1.26.0.0_CT #1"_s << u"assault"_s << true;
        QTest::newRow("unknown kind") << u"10_hills"_s << u"no_such_kind"_s << u"1.9.1.2"_s << u"no_such_kind"_s
                                      << false;
        QTest::newRow("unknown map") << u"999_nowhere"_s << u"ctf"_s << u"1.9.1.2"_s << u"ctf"_s << false;
    }

    void arenaOfBattle()
    {
        QFETCH(QString, map);
        QFETCH(QString, gameplayId);
        QFETCH(QString, version);
        QFETCH(bool, found);
        const ParsedReplay replay = replayOf(map, gameplayId, version);
        QTEST(ReplayIdentity::gameplay(replay), "gameplay");
        const std::optional<ArenaGeometry> arena = ReplayIdentity::arenaOf(replay);
        QCOMPARE(arena.has_value(), found);
        if (arena)
            QCOMPARE(arena->mapTag, map);
    }

    // The test client of 1.26.0.0 moved Karelia's assault base; its release kept the move.
    void testClientTakesItsOwnRow()
    {
        const std::optional<ArenaGeometry> beforeTest =
            ReplayIdentity::arenaOf(replayOf(u"01_karelia"_s, u"assault"_s, u"1.25.1.1"_s));
        const std::optional<ArenaGeometry> test =
            ReplayIdentity::arenaOf(replayOf(u"01_karelia"_s, u"assault"_s, u"1.26.0.0_CT"_s));
        QVERIFY(beforeTest && test);
        QCOMPARE(beforeTest->bases[0], QList<QPointF>{QPointF(-278.80505, 213.26526)});
        QCOMPARE(test->bases[0], QList<QPointF>{QPointF(-278.75323, 213.26573)});
    }

    // Every real replay whose battle stream could be read, from the client whose arena definitions the table starts
    // with on, finds its arena; the older ones too, through that client's rows.
    void everyRealReplayFindsItsArena()
    {
        const QDir folder(QStringLiteral(VARNHOLT_REPLAYS_DIR));
        const QStringList files = folder.entryList({u"*.wotreplay"_s}, QDir::Files);
        QVERIFY(!files.isEmpty());
        const ReplayParser parser;
        int withStream = 0;
        for (const QString& file : files) {
            const ParsedReplay replay = parser.parseReplay(folder.filePath(file)).value();
            if (!replay.shotEvents)
                continue;
            ++withStream;
            const std::optional<ArenaGeometry> arena = ReplayIdentity::arenaOf(replay);
            QVERIFY2(arena, qPrintable(file));
            QCOMPARE(arena->mapTag, replay.mapTag);
            QVERIFY2(!arena->bases[0].isEmpty() || !arena->spawns[0].isEmpty(), qPrintable(file));
        }
        QVERIFY(withStream > 0);
    }
};

QTEST_GUILESS_MAIN(TestArenaOf)
#include "tst_arenaof.moc"

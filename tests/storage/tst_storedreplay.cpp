#include "replay/replayparser.h"
#include "storage/jsonvariantwriter.h"
#include "storage/storedreplay.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QStringList realReplays()
{
    const QDir folder(QStringLiteral(VARNHOLT_REPLAYS_DIR));
    QStringList paths;
    for (const QString& name : folder.entryList({u"*.wotreplay"_s}, QDir::Files, QDir::Name))
        paths << folder.filePath(name);
    return paths;
}

// What the store keeps of a replay: all but its positions.
ParsedReplay withoutPositions(ParsedReplay replay)
{
    replay.positions.reset();
    return replay;
}

} // namespace

class TestStoredReplay final : public QObject
{
    Q_OBJECT

private slots:
    void realReplaysComeBackAsTheyWere_data()
    {
        QTest::addColumn<QString>("path");
        for (const QString& path : realReplays())
            QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
    }

    // Every typed field, the damage events with their critical hits and unknown vehicles, the stream's times and the
    // blocks come back, without the positions.
    void realReplaysComeBackAsTheyWere()
    {
        QFETCH(QString, path);
        const std::optional<ParsedReplay> read = ReplayParser().parseReplay(path);
        QVERIFY(read);
        const std::optional<ParsedReplay> stored = StoredReplay::decode(StoredReplay::encode(*read));
        QVERIFY(stored);
        QVERIFY(!stored->positions);
        QVERIFY(*stored == withoutPositions(*read));
        QCOMPARE(stored->toJson(), read->toJson());
    }

    // Values a replay rarely has: nothing where an optional is empty, an empty list against none, odd numbers.
    void edgeValuesComeBack()
    {
        ParsedReplay replay;
        replay.filePath = u"C:/Games/replays/ünïcode ✓.wotreplay"_s;
        replay.playerId = 0;
        replay.shotEvents = QList<ShotEvent>();
        ShotEvent fall;
        fall.attackerKnown = false;
        fall.criticalHits = CriticalHit::Fire | CriticalHit::LoaderInjured;
        fall.cause = DamageCause::World;
        fall.damage = -1;
        BattleResults results;
        results.arenaUniqueId = std::numeric_limits<quint64>::max();
        results.recorder = PersonalResults{};
        results.recorder->repairCost = 0.5;
        results.players.insert(7, {u"alias"_s, QString(), QString(), 2});
        replay.results = results;
        replay.streamTimes = StreamTimes{{{12.5f, ArenaPeriod::Battle}}, 300.25f};
        // A null as the replay's JSON gives it.
        replay.blocks = {{u"null"_s, QVariant::fromValue(nullptr)},
                         {u"nested"_s, QVariantMap{{u"list"_s, QVariantList{1, u"ї"_s, true, 2.5}}}}};
        const std::optional<ParsedReplay> stored = StoredReplay::decode(StoredReplay::encode(replay));
        QVERIFY(stored);
        QVERIFY(*stored == replay);
    }

    // Battles stored by earlier versions keep their replay as compressed JSON: they are read as they were.
    void earlierJsonFormIsRead()
    {
        const std::optional<ParsedReplay> read = ReplayParser().parseReplay(realReplays().constFirst());
        QVERIFY(read);
        const QByteArray earlier = qCompress(JsonVariantWriter::compact(read->toJson()));
        const std::optional<ParsedReplay> stored = StoredReplay::decode(earlier);
        QVERIFY(stored);
        QVERIFY(*stored == withoutPositions(ParsedReplay::fromJson(read->toJson())));
    }

    // The first binary form, which kept text in UTF-16 and the blocks as Qt's variants, as a store kept the Ensk
    // battle.
    void firstBinaryFormIsRead()
    {
        QFile kept(QStringLiteral(VARNHOLT_SOURCE_DIR "/tests/data/storage/replay-format-1.bin"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        std::optional<ParsedReplay> stored = StoredReplay::decode(kept.readAll());
        QVERIFY(stored);
        const std::optional<ParsedReplay> read = ReplayParser().parseReplay(
            QDir(QStringLiteral(VARNHOLT_REPLAYS_DIR)).filePath(u"1-0_9_8_1-06_ensk-EU-full.wotreplay"_s));
        QVERIFY(read);
        QVERIFY(stored->filePath.endsWith(u"1-0_9_8_1-06_ensk-EU-full.wotreplay"_s));
        stored->filePath = read->filePath;
        QVERIFY(*stored == withoutPositions(*read));
    }

    void damagedBytesReadAsNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const std::optional<ParsedReplay> read = ReplayParser().parseReplay(realReplays().constFirst());
        const QByteArray good = StoredReplay::encode(read.value_or(ParsedReplay()));
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("only the mark") << good.left(5);
        QTest::newRow("cut in half") << good.left(good.size() / 2);
        QByteArray flipped = good;
        flipped[flipped.size() - 10] = char(flipped.at(flipped.size() - 10) ^ 0x5a);
        QTest::newRow("a byte changed") << flipped;
        QByteArray newer = good;
        newer[4] = char(99);
        QTest::newRow("a newer format") << newer;
        QTest::newRow("not a replay") << QByteArray("VhRp\x01not compressed at all", 24);
        // A payload that compresses well but declares a list longer than the bytes that follow.
        QByteArray huge;
        QDataStream stream(&huge, QIODevice::WriteOnly);
        stream << QString() << QString() << false << QString() << QString() << QString() << QString() << QString()
               << false << QString() << QString() << QString() << quint32(0x7fffffff);
        QTest::newRow("a count beyond the bytes") << QByteArray("VhRp\x01", 5) + qCompress(huge);
    }

    void damagedBytesReadAsNothing()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!StoredReplay::decode(bytes));
    }
};

QTEST_GUILESS_MAIN(TestStoredReplay)
#include "tst_storedreplay.moc"

/*
 * Tests storedPathOf, the encoder and the decoder of stored paths. storedPathOf turns a parsed
 * replay into a StoredPath: its gameplay and client version, the recorder's samples thinned to
 * about one a second up to his destruction, and each destroyed vehicle's place, team and recorder
 * flag. encodeStoredPath and decodeStoredPath must round-trip a path exactly, and decoding must
 * turn every malformed input into nullopt. The helpers build a two-vehicle battle: the recorder
 * driving east, and an enemy known by one sample.
 */
#include "analysis/positions/storedpath.h"
#include "common/samplebattles.h"
#include "replay/shotevent.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using SampleBattles::vehicle;

// A shot whose critical hits mark the target destroyed; the destruction clocks expected below are
// these events' timestamps.
ShotEvent destruction(quint32 targetId, float clock)
{
    ShotEvent event;
    event.timestamp = clock;
    event.targetId = targetId;
    event.criticalHits = CriticalHit::Destroyed;
    return event;
}

// The recorder (entity 1) sampled every 0.1 s from 0 to `until` s, driving east at 5 m/s.
QList<PositionSample> drivingEast(float until)
{
    QList<PositionSample> samples;
    // The count truncates, so the last sample falls on a whole tenth: 60.05 s gives 600 tenths and
    // a last clock of 60.0 s, and 20.5 s gives 205 and 20.5 s.
    for (int tenth = 0; tenth <= int(until * 10); ++tenth) {
        // Dividing the integer count, rather than adding 0.1 each step, gives clocks that compare
        // exactly with literals such as 42.3f: 423 / 10 rounds to the same float.
        const float clock = float(tenth) / 10.0f;
        samples.append({clock, 5.0f * clock, 100.0f, 0.0f, 0.0f});
    }
    return samples;
}

ParsedReplay battle(const QList<PositionSample>& recorderSamples, const QList<ShotEvent>& events)
{
    ParsedReplay replay;
    replay.playerName = u"Гравець"_s;
    replay.gameplayId = u"domination"_s;
    // This field, not any other version field, is what the path's clientVersion must carry.
    replay.clientVersionFromXml = u"1.24.1.0"_s;
    replay.vehicles = {vehicle(1, 1, u"Гравець"_s), vehicle(2, 2, u"Ворог"_s)};
    replay.shotEvents = events;
    VehiclePositions positions;
    positions.byEntity.insert(1, recorderSamples);
    // The enemy's only sample, at 30 s, is the place his destruction at 30 s is expected to keep.
    positions.byEntity.insert(2, {{30.0f, -250.0f, 310.0f, 0.0f, 0.0f}});
    replay.positions = positions;
    return replay;
}

// A hand-made path with fractional clocks, negative coordinates, a repeated place and destructions
// of both flag values and three classes; it serves the round trip and is the valid encoding the
// malformed rows are cut from.
StoredPath samplePath()
{
    StoredPath path;
    path.gameplay = u"ctf"_s;
    path.clientVersion = u"World of Tanks v.1.19.0.2 #76"_s;
    path.recorder = {
        {0.0f, -412.3f, 398.7f}, {1.0f, -410.0f, 395.2f}, {2.1f, -405.5f, 390.0f}, {2.5f, -405.5f, 390.0f}};
    path.destructions = {{95.4f, 12.5f, -300.1f, 2, VehicleClass::TankDestroyer, false},
                         {310.0f, -405.5f, 390.0f, 1, VehicleClass::Heavy, true},
                         {402.2f, 0.0f, 0.0f, 1, VehicleClass::Unknown, false}};
    return path;
}

} // namespace

class TestStoredPath final : public QObject
{
    Q_OBJECT

private slots:
    // Samples ten a second become about one a second, from the first sample to the last before his destruction.
    void recorderPathIsThinnedToAPointASecond_data()
    {
        QTest::addColumn<float>("recordedUntil");
        QTest::addColumn<float>("destroyedAt"); // -1: survived
        QTest::addColumn<float>("lastClock");
        QTest::newRow("survived") << 60.05f << -1.0f << 60.0f;
        // Destroyed at 42.35 s, between the samples at 42.3 s and 42.4 s, so the path must end at
        // 42.3 s.
        QTest::newRow("destroyed") << 60.0f << 42.35f << 42.3f;
        QTest::newRow("last sample between seconds") << 20.5f << -1.0f << 20.5f;
    }

    void recorderPathIsThinnedToAPointASecond()
    {
        QFETCH(float, recordedUntil);
        QFETCH(float, destroyedAt);
        QFETCH(float, lastClock);
        QList<ShotEvent> events{destruction(2, 30.0f)};
        if (destroyedAt >= 0)
            events.append(destruction(1, destroyedAt));
        const StoredPath path = storedPathOf(battle(drivingEast(recordedUntil), events));

        QCOMPARE(path.gameplay, u"domination"_s);
        QCOMPARE(path.clientVersion, u"1.24.1.0"_s);
        QCOMPARE(path.recorder.first(), (PathPoint{0.0f, 0.0f, 100.0f}));
        QCOMPARE(path.recorder.last().clock, lastClock);
        QCOMPARE(path.recorder.last().x, 5.0f * lastClock);
        // Thinning to about a second: a last clock of 42.3 s allows 42 to 44 points.
        const qsizetype seconds = qsizetype(lastClock);
        QVERIFY2(path.recorder.size() >= seconds && path.recorder.size() <= seconds + 2,
                 qPrintable(QString::number(path.recorder.size())));
        // The final step is left out because the last point may come sooner than a second after
        // the one before it, as 20.5 s does after 20 s.
        for (qsizetype i = 1; i + 1 < path.recorder.size(); ++i) {
            const float step = path.recorder.at(i).clock - path.recorder.at(i - 1).clock;
            QVERIFY2(step > 0.9f && step < 1.15f, qPrintable(QString::number(step)));
        }
    }

    // Each destroyed vehicle at its last known place, with its team and whether it was the recorder.
    void destructionsKeepTheirPlaceAndTeam()
    {
        const StoredPath path =
            storedPathOf(battle(drivingEast(60.0f), {destruction(2, 30.0f), destruction(1, 42.35f)}));
        QCOMPARE(path.destructions.size(), 2);
        // The recorder's entry comes first although his destruction is later; its clock is the
        // event's 42.35 s, but its place is his last sample before it, x = 5 × 42.3 = 211.5 m.
        QCOMPARE(path.destructions.at(0),
                 (DestructionPlace{42.35f, 5.0f * 42.3f, 100.0f, 1, VehicleClass::Unknown, true}));
        QCOMPARE(path.destructions.at(1), (DestructionPlace{30.0f, -250.0f, 310.0f, 2, VehicleClass::Unknown, false}));
    }

    void replayWithoutPositionsHasAnEmptyPath()
    {
        ParsedReplay replay = battle(drivingEast(10.0f), {});
        replay.positions.reset();
        QVERIFY(storedPathOf(replay).isEmpty());
    }

    // Clocks and places to a tenth come back as they were; a long battle stays small.
    void encodedPathComesBackWhole()
    {
        const StoredPath path = samplePath();
        QCOMPARE(decodeStoredPath(encodeStoredPath(path)), path);
        QCOMPARE(decodeStoredPath(encodeStoredPath(StoredPath{})), StoredPath{});

        // Thirty minutes at ten samples a second thins to about 1,800 points; under 16 KiB leaves
        // roughly nine bytes a point.
        const StoredPath long_ = storedPathOf(battle(drivingEast(1800.0f), {destruction(2, 30.0f)}));
        const QByteArray bytes = encodeStoredPath(long_);
        QVERIFY2(bytes.size() < 16 * 1024, qPrintable(QString::number(bytes.size())));
        QCOMPARE(decodeStoredPath(bytes), long_);
    }

    void malformedBytesGiveNothing_data()
    {
        const QByteArray valid = encodeStoredPath(samplePath());
        QTest::addColumn<QByteArray>("bytes");
        // Every row must decode to nullopt rather than to a partial path.
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("other format") << QByteArray(1, char(2)) + valid.mid(1);
        QTest::newRow("truncated by one") << valid.chopped(1);
        QTest::newRow("cut in the middle") << valid.left(valid.size() / 2);
        // A valid encoding plus one extra byte must fail too, so the decoder has to use up its
        // input exactly.
        QTest::newRow("trailing byte") << valid + QByteArray(1, '\0');
        // 2 << 20 is 2 MiB of bytes.
        QTest::newRow("oversized") << QByteArray(2 << 20, '\x01');
        QTest::newRow("huge point count") << QByteArray::fromHex("01000000ffffffff0f");
        QTest::newRow("huge text length") << QByteArray::fromHex("01ffffffff0f");
        QTest::newRow("endless number") << QByteArray::fromHex("0100000001ffffffffffffffffffffff01");
        QTest::newRow("coordinate out of range") << QByteArray::fromHex("01000001"
                                                                        "00"
                                                                        "feffffff0f"
                                                                        "00"
                                                                        "00");
        QTest::newRow("unknown vehicle class") << QByteArray::fromHex("010000000100000000"
                                                                      "18");
        QTest::newRow("unused flag bits") << QByteArray::fromHex("010000000100000000"
                                                                 "c1");
        QTest::newRow("garbage") << QByteArray("\x01\x05\xff\xfe\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80", 15);
    }

    void malformedBytesGiveNothing()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(decodeStoredPath(bytes), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestStoredPath)
#include "tst_storedpath.moc"

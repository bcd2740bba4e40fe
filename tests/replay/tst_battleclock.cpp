/*
 * Tests how a replay's battle start, end and length are found. Synthetic packets are shaped like
 * arena period updates: a pickled tuple, usually zlib-compressed, becomes the update's string
 * argument inside an entity message. These packets are fed to readStreamTimes, which must return
 * only believable period changes. battleClock then combines those stream times with the results'
 * duration, and each case names the source that gave the start and the length. Real replays from
 * the replays folder are held to the same rules, and a JSON round trip must keep both the stream
 * times and the clock.
 */
#include "common/replayfixture.h"
#include "replay/arenaperiods.h"
#include "replay/battleclock.h"
#include "replay/replayparser.h"

#include <QDir>
#include <QTest>
#include <QtEndian>

#include <cmath>

using namespace ReplayFixture;

namespace {

// These are the packet type, entity ids, method index and update kind the synthetic packets use.
// vehicle is also handed to readStreamTimes as a vehicle id, so calls addressed to it must be
// ignored.
constexpr quint32 methodCall = 8;
constexpr quint32 avatar = 900;
constexpr quint32 vehicle = 100;
constexpr qint32 arenaMethod = 65;
constexpr quint8 periodUpdate = 3;

QDir replaysFolder()
{
    return QDir(QStringLiteral(VARNHOLT_REPLAYS_DIR));
}

// A period update's tuple as the game pickles it: (period, end time, length, []).
QByteArray periodPickle(int period, double endTime, int length)
{
    // The period follows K as one byte, the end time follows G as eight big-endian bytes, and the
    // length follows M as two little-endian bytes. This layout puts the G at index 5.
    QByteArray pickle("\x80\x02(K", 4);
    pickle.append(char(period));
    pickle.append('G');
    char time[8];
    qToBigEndian(endTime, time);
    pickle.append(time, 8);
    pickle.append('M');
    char seconds[2];
    qToLittleEndian<quint16>(quint16(length), seconds);
    pickle.append(seconds, 2);
    pickle.append("]q\x01t.", 5);
    return pickle;
}

// The arguments of an arena update: the kind, then the string with its length in front.
QByteArray updateArguments(quint8 kind, const QByteArray& string)
{
    QByteArray arguments(1, char(kind));
    // Strings up to 254 bytes take one length byte. Longer ones take 0xFF and then the low three
    // bytes of the little-endian length, so 322 bytes become FF 42 01 00.
    if (string.size() < 255) {
        arguments.append(char(string.size()));
    } else {
        arguments.append(char(0xFF));
        char length[4];
        qToLittleEndian<quint32>(quint32(string.size()), length);
        arguments.append(length, 3);
    }
    return arguments + string;
}

QByteArray compressed(const QByteArray& bytes)
{
    return qCompress(bytes).mid(4); // a zlib stream, without qCompress's size in front
}

QByteArray periodCall(float clock, int period, quint32 entity = avatar, bool compress = true)
{
    // The end time is 80000 plus the packet's clock, and the length is 900 for period 3 and 30 for
    // any other period.
    const QByteArray pickle = periodPickle(period, 80000.0 + clock, period == 3 ? 900 : 30);
    return gamePacket(
        methodCall, clock,
        entityMessage(entity, arenaMethod, updateArguments(periodUpdate, compress ? compressed(pickle) : pickle)));
}

QByteArray otherPacket(float clock)
{
    // A packet of another type carrying 45 zero bytes; it is placed between period calls to check
    // that it is skipped.
    return gamePacket(10, clock, QByteArray(45, '\0'));
}

QList<ArenaPeriodChange> changes(std::initializer_list<std::pair<float, ArenaPeriod>> list)
{
    QList<ArenaPeriodChange> result;
    for (const auto& [clock, period] : list)
        result.append({clock, period});
    return result;
}

// A replay whose stream was not read.
ParsedReplay replayWithoutStream(std::optional<int> duration)
{
    ParsedReplay replay;
    // Without a duration no results object exists at all, so battleClock must fall back to the
    // stream or to nothing.
    if (duration) {
        replay.results = BattleResults();
        replay.results->durationSeconds = duration;
    }
    return replay;
}

ParsedReplay replayWith(const StreamTimes& times, std::optional<int> duration)
{
    ParsedReplay replay = replayWithoutStream(duration);
    // Setting streamTimes marks the stream as read. An empty change list therefore differs from no
    // stream at all, as the "announces nothing" row shows.
    replay.streamTimes = times;
    return replay;
}

StreamTimes timesOf(QList<ArenaPeriodChange> periodChanges, float recordingEnd)
{
    return {std::move(periodChanges), recordingEnd};
}

} // namespace

class TestBattleClock final : public QObject
{
    Q_OBJECT

private slots:
    void readsPeriodChanges_data();
    void readsPeriodChanges();
    void clockOfAReplay_data();
    void clockOfAReplay();
    void realReplays_data();
    void realReplays();
    void streamTimesSurviveTheJsonForm();
};

void TestBattleClock::readsPeriodChanges_data()
{
    QTest::addColumn<QByteArray>("packets");
    QTest::addColumn<QList<ArenaPeriodChange>>("expected");

    // otherPacket(20) sits between two period calls to check that other packets are passed over
    // without breaking the sequence.
    const QByteArray fourPeriods =
        periodCall(0, 1) + periodCall(2.3f, 2) + otherPacket(20) + periodCall(32.3f, 3) + periodCall(350, 4);
    QTest::newRow("the four periods, compressed") << fourPeriods
                                                  << changes({{0, ArenaPeriod::Waiting},
                                                              {2.3f, ArenaPeriod::Prebattle},
                                                              {32.3f, ArenaPeriod::Battle},
                                                              {350, ArenaPeriod::AfterBattle}});
    QTest::newRow("a pickle as it is") << periodCall(1, 2, avatar, false) + periodCall(31, 3, avatar, false)
                                       << changes({{1, ArenaPeriod::Prebattle}, {31, ArenaPeriod::Battle}});
    QByteArray longString = periodPickle(3, 80000, 900);
    longString.append(QByteArray(300, 'x')); // the reader stops after the numbers it needs
    QTest::newRow("a string with a three-byte length")
        << gamePacket(methodCall, 31, entityMessage(avatar, arenaMethod, updateArguments(periodUpdate, longString)))
        << changes({{31, ArenaPeriod::Battle}});
    QTest::newRow("calls on a vehicle are not the arena's")
        << periodCall(2, 2, vehicle) + periodCall(32, 3, vehicle) << QList<ArenaPeriodChange>();
    // A return to period 2 after period 3 makes the whole stream's changes untrusted, so not even
    // the first two are kept.
    QTest::newRow("periods that go back are not believed")
        << periodCall(2, 2) + periodCall(32, 3) + periodCall(40, 2) << QList<ArenaPeriodChange>();
    // A trailing "x" after the string leaves arguments unread, and the update is rejected.
    QTest::newRow("a string that does not fill the arguments")
        << gamePacket(methodCall, 32,
                      entityMessage(avatar, arenaMethod,
                                    updateArguments(periodUpdate, compressed(periodPickle(3, 1, 900))) + "x"))
        << QList<ArenaPeriodChange>();
    QByteArray noEndTime = periodPickle(3, 1, 900);
    noEndTime[5] = 'K'; // the end time an integer: another update's tuple
    QTest::newRow("a tuple without a float end time")
        << gamePacket(methodCall, 32, entityMessage(avatar, arenaMethod, updateArguments(periodUpdate, noEndTime)))
        << QList<ArenaPeriodChange>();
    // Period 5 is dropped on its own: the earlier Prebattle change at clock 2 survives.
    QTest::newRow("a period beyond the four")
        << periodCall(2, 2) + periodCall(32, 5) << changes({{2, ArenaPeriod::Prebattle}});
    QTest::newRow("damaged compression")
        << gamePacket(methodCall, 32,
                      entityMessage(avatar, arenaMethod, updateArguments(periodUpdate, "\x78\x9c\x01\x02\x03")))
        << QList<ArenaPeriodChange>();
}

// Synthetic calls in the shape the real streams have.
void TestBattleClock::readsPeriodChanges()
{
    QFETCH(QByteArray, packets);
    QFETCH(QList<ArenaPeriodChange>, expected);
    // {vehicle} lists the entity ids whose calls are not taken as the arena's.
    const StreamTimes times = readStreamTimes(packets, {vehicle});
    QCOMPARE(times.periodChanges, expected);
}

void TestBattleClock::clockOfAReplay_data()
{
    QTest::addColumn<ParsedReplay>("replay");
    QTest::addColumn<BattleClock>("expected");

    const QList<ArenaPeriodChange> wholeBattle = changes({{0, ArenaPeriod::Waiting},
                                                          {2.3f, ArenaPeriod::Prebattle},
                                                          {32.3f, ArenaPeriod::Battle},
                                                          {350.1f, ArenaPeriod::AfterBattle}});
    // With the full stream, the start is the Battle change at 32.3 and the end is the AfterBattle
    // change at 350.1, while the results' 317 gives the length.
    QTest::newRow("stream and results: the results' length")
        << replayWith(timesOf(wholeBattle, 357), 317)
        << BattleClock{32.3f, ClockSource::ArenaPeriods, 350.1f, 317, ClockSource::BattleResults};
    // Without results the length comes from the periods: 350.1 - 32.3 = 317.8, kept as 317.
    QTest::newRow("stream without results: the battle period")
        << replayWith(timesOf(wholeBattle, 357), std::nullopt)
        << BattleClock{32.3f, ClockSource::ArenaPeriods, 350.1f, 317, ClockSource::ArenaPeriods};
    // With no AfterBattle change the end is unknown, and the length runs to the recording's end:
    // 441.9 - 32.3 = 409.6, kept as 409.
    QTest::newRow("a recording that stopped in the battle")
        << replayWith(timesOf(wholeBattle.first(3), 441.9f), std::nullopt)
        << BattleClock{32.3f, ClockSource::ArenaPeriods, std::nullopt, 409, ClockSource::RecordingEnd};
    // The start is counted back from the AfterBattle change using the results' length: 300 - 420 =
    // -120, marked as coming from the results.
    QTest::newRow("a recording that began in the battle: counted back from its end")
        << replayWith(timesOf(changes({{0, ArenaPeriod::Battle}, {300, ArenaPeriod::AfterBattle}}), 305), 420)
        << BattleClock{-120, ClockSource::BattleResults, 300, 420, ClockSource::BattleResults};
    // With no changes the end is the recording's end, 357, and the start is 357 - 317 = 40.
    QTest::newRow("a stream that announces nothing: counted back from the recording's end")
        << replayWith(timesOf({}, 357), 317)
        << BattleClock{40, ClockSource::BattleResults, 357, 317, ClockSource::BattleResults};
    // Results alone give a length, but no start and no end.
    QTest::newRow("results without a stream: the length alone")
        << replayWithoutStream(317) << BattleClock{0, ClockSource::None, std::nullopt, 317, ClockSource::BattleResults};
    QTest::newRow("neither") << replayWithoutStream(std::nullopt) << BattleClock{};
}

void TestBattleClock::clockOfAReplay()
{
    QFETCH(ParsedReplay, replay);
    QFETCH(BattleClock, expected);
    const BattleClock clock = battleClock(replay);
    // The fields are compared one by one, so a failure names the field that differs.
    QCOMPARE(clock.start, expected.start);
    QCOMPARE(clock.startSource, expected.startSource);
    QCOMPARE(clock.end, expected.end);
    QCOMPARE(clock.lengthSeconds, expected.lengthSeconds);
    QCOMPARE(clock.lengthSource, expected.lengthSource);
}

void TestBattleClock::realReplays_data()
{
    QTest::addColumn<QString>("path");
    const QStringList files = replaysFolder().entryList({"*.wotreplay"}, QDir::Files, QDir::Name);
    // An empty folder fails the data function instead of leaving the test with no rows.
    QVERIFY(!files.isEmpty());
    for (const QString& name : files)
        QTest::newRow(qPrintable(name)) << replaysFolder().filePath(name);
}

// Every version at hand announces the periods; where the results tell the battle's length, the stream's battle period
// is as long, within a second, and the battle starts at the countdown's end, whenever the recording began.
void TestBattleClock::realReplays()
{
    QFETCH(QString, path);
    const ParsedReplay replay = ReplayParser().parseReplay(path).value();
    QVERIFY(replay.streamTimes);
    const StreamTimes& times = *replay.streamTimes;
    const BattleClock clock = battleClock(replay);
    QCOMPARE(clock.startSource, ClockSource::ArenaPeriods);

    const auto countdown =
        std::find_if(times.periodChanges.cbegin(), times.periodChanges.cend(),
                     [](const ArenaPeriodChange& change) { return change.period == ArenaPeriod::Prebattle; });
    QVERIFY(countdown != times.periodChanges.cend());
    // The Battle period must begin after the countdown's Prebattle change, at most 30.5 seconds
    // later, and before the recording ended.
    QVERIFY(clock.start > countdown->clock);
    QVERIFY(clock.start <= countdown->clock + 30.5f);
    QVERIFY(clock.start < times.recordingEnd);

    if (replay.results) {
        QVERIFY(clock.end);
        QCOMPARE(clock.lengthSource, ClockSource::BattleResults);
        QCOMPARE(clock.lengthSeconds.value(), replay.results->durationSeconds.value());
        // The results cut the server's length to whole seconds; the client hears of each period a moment late.
        const float streamLength = *clock.end - clock.start;
        // The results' whole seconds plus half a second must lie within one second of the length
        // measured from the stream.
        QVERIFY2(std::abs(streamLength - (float(*clock.lengthSeconds) + 0.5f)) <= 1.0f,
                 qPrintable(QString::number(streamLength)));
    } else {
        // The recording stopped before the battle's end.
        QCOMPARE(clock.lengthSource, ClockSource::RecordingEnd);
        // Without results, the length is the floor of the recording's end minus the start, as in
        // the stopped-recording row.
        QCOMPARE(clock.lengthSeconds.value(), int(std::floor(times.recordingEnd - clock.start)));
    }
}

void TestBattleClock::streamTimesSurviveTheJsonForm()
{
    const ParsedReplay replay =
        ReplayParser().parseReplay(replaysFolder().filePath("1-1_19_0_2-37_caucasus-NA-full.wotreplay")).value();
    // toJson followed by fromJson must give back equal stream times, and therefore an equal clock.
    const ParsedReplay read = ParsedReplay::fromJson(replay.toJson());
    QCOMPARE(read.streamTimes, replay.streamTimes);
    QCOMPARE(battleClock(read), battleClock(replay));
}

QTEST_GUILESS_MAIN(TestBattleClock)
#include "tst_battleclock.moc"

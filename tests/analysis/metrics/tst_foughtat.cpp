/*
 * Tests ReplayIdentity::foughtAt, which reads the recorder's local clock from the replay's
 * "dateTime" text. Where the results give an arena creation time, it attaches the UTC offset
 * implied by the gap between the two times. replayOf builds a replay from just those two inputs; a
 * row without arenaCreateTime has no results at all. The synthetic rows cover whole, half and
 * missing offsets, and the real files check that each recording begins less than two minutes after
 * its arena.
 */
#include "analysis/metrics/replayidentity.h"
#include "replay/replayparser.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

ParsedReplay replayOf(const QString& dateTime, std::optional<qint64> arenaCreateTime)
{
    QVariantMap json{{u"dateTime"_s, dateTime}};
    // The empty "personal" is added along with "common" so that the replay has results to carry
    // the creation time.
    if (arenaCreateTime) {
        json.insert(u"personal"_s, QVariantMap());
        json.insert(u"common"_s, QVariantMap{{u"arenaCreateTime"_s, *arenaCreateTime}});
    }
    return ParsedReplay::fromJson(json);
}

} // namespace

// When a battle was fought: the recorder's clock, with his offset from UTC where the results' arena creation time
// tells it.
class TestFoughtAt final : public QObject
{
    Q_OBJECT

private slots:
    void offsetFromTheArenasCreation_data()
    {
        QTest::addColumn<QString>("dateTime");
        QTest::addColumn<std::optional<qint64>>("arenaCreateTime");
        QTest::addColumn<QString>("iso");

        // 2022-12-23 08:20:13 UTC.
        const std::optional<qint64> created = 1671783613;
        // 00:20:18 local against 08:20:13 UTC: an offset of -8 h leaves 5 s between the arena and
        // the recording.
        QTest::newRow("eight hours behind UTC")
            << u"23.12.2022 00:20:18"_s << created << u"2022-12-23T00:20:18-08:00"_s;
        // 13:51:02 is 5 h 30 min 49 s after 08:20:13; the +05:30 offset leaves 49 s.
        QTest::newRow("five and a half hours ahead")
            << u"23.12.2022 13:51:02"_s << created << u"2022-12-23T13:51:02+05:30"_s;
        // 09:21:15 is 1 h 1 min 2 s after the arena; +01:00 leaves a delay of 62 s, which is still
        // accepted.
        QTest::newRow("the recording a minute after the arena")
            << u"23.12.2022 09:21:15"_s << created << u"2022-12-23T09:21:15+01:00"_s;
        QTest::newRow("no results: no offset")
            << u"22.10.2022 23:08:07"_s << std::optional<qint64>() << u"2022-10-22T23:08:07"_s;
        // The recording falls 3 h 22 min 30 s after the arena, and the expected result is the
        // clock time with no offset at all.
        QTest::newRow("a recorder's clock set wrong: no offset")
            << u"23.12.2022 11:42:43"_s << created << u"2022-12-23T11:42:43"_s;
        // Exactly 16 h ahead, beyond the +14 h of the farthest real zone.
        QTest::newRow("beyond any zone: no offset") << u"24.12.2022 00:20:13"_s << created << u"2022-12-24T00:20:13"_s;
        // An empty date gives an invalid QDateTime, which is compared here as an empty string.
        QTest::newRow("no date") << QString() << created << QString();
    }

    void offsetFromTheArenasCreation()
    {
        QFETCH(QString, dateTime);
        QFETCH(std::optional<qint64>, arenaCreateTime);
        const QDateTime foughtAt = ReplayIdentity::foughtAt(replayOf(dateTime, arenaCreateTime));
        // QTEST compares against the row's "iso" column without fetching it first.
        QTEST(foughtAt.isValid() ? foughtAt.toString(Qt::ISODate) : QString(), "iso");
        // The time shown is the recorder's, as the battle table shows it.
        if (foughtAt.isValid())
            QCOMPARE(foughtAt.time(), ReplayIdentity::recordedAt(replayOf(dateTime, std::nullopt)).time());
    }

    // Every real battle with results tells a zone: the recordings began in Asia, Europe and America.
    void realReplaysTellTheirZone_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("offsetHours");
        // The two EU rows show that the offset follows daylight saving: +2 in summer, +1 in
        // winter.
        QTest::newRow("ASIA") << u"1-0_9_12_0-36_fishing_bay-ASIA-full"_s << 8;
        QTest::newRow("EU, summer") << u"1-0_9_15_1-10_hills-EU-full"_s << 2;
        QTest::newRow("EU, winter") << u"1-1_14_1_2-29_el_hallouf-EU-full"_s << 1;
        QTest::newRow("NA, east") << u"1-1_0_0_2-04_himmelsdorf-NA-full"_s << -4;
        QTest::newRow("NA, west") << u"1-1_19_0_2-37_caucasus-NA-full"_s << -8;
    }

    void realReplaysTellTheirZone()
    {
        QFETCH(QString, file);
        QFETCH(int, offsetHours);
        const ParsedReplay replay =
            ReplayParser()
                .parseReplay(QDir(QStringLiteral(VARNHOLT_REPLAYS_DIR)).filePath(file + u".wotreplay"_s))
                .value();
        const QDateTime foughtAt = ReplayIdentity::foughtAt(replay);
        // An offset spec, rather than local time or UTC, shows that the offset was taken from the
        // results.
        QCOMPARE(foughtAt.timeSpec(), Qt::OffsetFromUTC);
        QCOMPARE(foughtAt.offsetFromUtc(), offsetHours * 3600);
        // The recording begins a little after the arena is made.
        const qint64 delay = foughtAt.toSecsSinceEpoch() - replay.results->arenaCreateTime.value();
        QVERIFY2(delay >= 0 && delay < 120, qPrintable(QString::number(delay)));
    }
};

QTEST_GUILESS_MAIN(TestFoughtAt)
#include "tst_foughtat.moc"

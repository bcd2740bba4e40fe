/*
 * Checks summarizeBattle on replay files parsed from the directory given by VARNHOLT_REPLAYS_DIR,
 * and on small maps passed through ParsedReplay::fromJson. From each replay it checks result,
 * damage, kills, vehicle, tier, survival, time, players, battle identity, type, length, WN8 and
 * grade. For the tier VII files it also runs calculateMetrics and battleWn8Of, to show that the
 * grade follows the WN8 band. The map-based tests show which source the summary prefers when the
 * header and the results both carry a figure, and what it falls back to.
 */
#include "analysis/metrics/metricscalculator.h"
#include "analysis/rating/battlerating.h"
#include "analysis/summary/summarizebattle.h"
#include "replay/replayparser.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

ParsedReplay parsedReplay(const QString& name)
{
    // Takes value() of the parse result, so each test expects its named file to parse.
    return ReplayParser().parseReplay(QDir(QStringLiteral(VARNHOLT_REPLAYS_DIR)).filePath(name)).value();
}

} // namespace

class TestBattleSummary : public QObject
{
    Q_OBJECT

private slots:
    // Tier VII battles are graded by their WN8 band; by hand from the expected values of data/wn8-expected.csv:
    // E-25 (989.494 damage, 1.426 spots, 1.218 kills), 892 damage, 3 spots, 1 kill -> 1,268, "good";
    // G.W. Panther (1105.174, 0.042, 0.948), 1,962 damage, 0 spots, 1 kill -> 2,544 and more, "unicum".
    void lowTierGradeFollowsWn8_data()
    {
        // The grade column holds an int, and summary grades are cast to int before comparing.
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("lowestWn8");
        QTest::addColumn<double>("highestWn8");
        QTest::addColumn<int>("grade");
        // A WN8 between 1267 and 1269 brackets the hand value of 1268, which lies in the good band
        // and gives the Decent grade. The second row's unicum-band WN8 gives Reference.
        QTest::newRow("0.9.8 E-25") << u"1-0_9_8_1-06_ensk-EU-full.wotreplay"_s << 1267.0 << 1269.0
                                    << int(PerformanceGrade::Decent);
        QTest::newRow("1.6 G.W. Panther") << u"1-1_6_0_7-95_lost_city_ctf-EU-full.wotreplay"_s << 2543.0 << 2900.0
                                          << int(PerformanceGrade::Reference);
    }

    void lowTierGradeFollowsWn8()
    {
        QFETCH(QString, file);
        QFETCH(double, lowestWn8);
        QFETCH(double, highestWn8);
        QFETCH(int, grade);
        const ParsedReplay replay = parsedReplay(file);
        // Metrics must exist and show tier 7 before the WN8 band is checked.
        const std::optional<BattleMetrics> metrics = calculateMetrics(replay);
        QVERIFY(metrics);
        QCOMPARE(metrics->vehicle.tier, 7);
        const std::optional<double> wn8 = battleWn8Of(*metrics);
        QVERIFY(wn8);
        QVERIFY2(*wn8 >= lowestWn8 && *wn8 <= highestWn8, qPrintable(QString::number(*wn8)));
        // grade.value() needs a grade, which realBattles shows only non-partial battles have.
        QCOMPARE(int(summarizeBattle(replay).grade.value()), grade);
    }

    void realBattles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("damage");
        QTest::addColumn<int>("kills");
        QTest::addColumn<QString>("vehicleTag");
        QTest::addColumn<int>("tier");
        QTest::addColumn<bool>("survived");
        QTest::addColumn<QDateTime>("recordedAt");
        QTest::addColumn<QString>("gameplay");
        QTest::addColumn<std::optional<int>>("lengthSeconds");
        QTest::addColumn<std::optional<int>>("wn8");

        QTest::newRow("1.19 caucasus") << "1-1_19_0_2-37_caucasus-NA-full.wotreplay" << int(BattleResult::Win) << 3175
                                       << 3 << "usa:A66_M103" << 9 << true
                                       << QDateTime(QDate(2022, 12, 23), QTime(0, 20, 18)) << u"ctf"_s
                                       << std::optional(317) << std::optional(4746);
        QTest::newRow("1.11 czech, an encounter battle")
            << "1-1_11_1_0-114_czech-NA-full.wotreplay" << int(BattleResult::Loss) << 5977 << 2 << "germany:G56_E-100"
            << 10 << false << QDateTime(QDate(2021, 1, 27), QTime(7, 9, 3)) << u"domination"_s << std::optional(619)
            << std::optional(6890);
        // The recording stopped in the battle: what it holds is not the battle's length.
        QTest::newRow("without results") << "1-1_18_1_1-115_sweden-NA.wotreplay" << int(BattleResult::Partial) << 4208
                                         << 2 << "poland:Pl15_60TP_Lewandowskiego" << 10 << false
                                         << QDateTime(QDate(2022, 10, 22), QTime(23, 8, 7)) << u"ctf"_s
                                         << std::optional<int>() << std::optional<int>();
    }

    void realBattles()
    {
        QFETCH(QString, file);
        QFETCH(int, result);
        QFETCH(int, damage);
        QFETCH(int, kills);
        QFETCH(QString, vehicleTag);
        QFETCH(int, tier);
        QFETCH(bool, survived);
        QFETCH(QDateTime, recordedAt);
        const ParsedReplay replay = parsedReplay(file);
        const BattleSummary summary = summarizeBattle(replay);
        // filePath, playerName and mapTag are copied from the parsed replay unchanged.
        QCOMPARE(summary.filePath, replay.filePath);
        QCOMPARE(int(summary.result), result);
        QCOMPARE(summary.damage, damage);
        QCOMPARE(summary.kills, kills);
        QCOMPARE(summary.vehicleTag, vehicleTag);
        QVERIFY(!summary.vehicleName.isEmpty());
        QVERIFY(!summary.mapTag.isEmpty());
        QCOMPARE(summary.tier, tier);
        QCOMPARE(summary.survived, survived);
        QCOMPARE(summary.recordedAt, recordedAt);
        QCOMPARE(summary.playerName, replay.playerName);
        QCOMPARE(summary.mapTag, replay.mapTag);
        // The unsigned 64-bit id comes from the replay's arenaUniqueID block. Both it and the
        // grade are present exactly when the result is not Partial.
        QCOMPARE(summary.arenaUniqueId, replay.blocks.value(u"arenaUniqueID"_s).toULongLong());
        QCOMPARE(summary.arenaUniqueId != 0, summary.result != BattleResult::Partial);
        QCOMPARE(summary.grade.has_value(), summary.result != BattleResult::Partial);
        // All three files give battle type 1.
        QCOMPARE(summary.battleType, 1);
        QTEST(summary.gameplay, "gameplay");
        // lengthSeconds is empty for the partial recording, whose recorded span is not the
        // battle's length.
        QTEST(summary.lengthSeconds, "lengthSeconds");
        QFETCH(std::optional<int>, wn8);
        // WN8 is rounded with qRound before comparing, so 4746 accepts any value within half a
        // point of it; a partial battle has none.
        QCOMPARE(summary.wn8 ? std::optional(qRound(*summary.wn8)) : std::nullopt, wn8);
    }

    void battleTypeFromTheHeaderElseTheResults_data()
    {
        QTest::addColumn<QVariantMap>("replay");
        QTest::addColumn<int>("battleType");
        const QVariantMap ranked{{u"bonusType"_s, 22}};
        // The header's battleType of 24 wins over the results' bonusType of 22. Without a header
        // value, 22 from common.bonusType is used, and 0 when neither exists.
        QTest::newRow("header") << QVariantMap{{u"battleType"_s, 24}, {u"common"_s, ranked}} << 24;
        QTest::newRow("results only") << QVariantMap{{u"common"_s, ranked}, {u"personal"_s, QVariantMap()}} << 22;
        QTest::newRow("neither") << QVariantMap{{u"playerName"_s, u"P"_s}} << 0;
    }

    void battleTypeFromTheHeaderElseTheResults()
    {
        QFETCH(QVariantMap, replay);
        QFETCH(int, battleType);
        QCOMPARE(summarizeBattle(ParsedReplay::fromJson(replay)).battleType, battleType);
    }

    // What WN8 and the efficiency rating need later, without the replay: the vehicle id as the results give it, else
    // as the vehicle list knows the tag (T-34: 1), and the capture points.
    void ratingFiguresFromTheResults_data()
    {
        QTest::addColumn<QVariantMap>("personal");
        QTest::addColumn<uint>("typeCompDescr");
        // accountDBID 7 matches the replay's playerID 7, which is how the entry under key "1" is
        // taken as the player's own.
        const QVariantMap figures{{u"accountDBID"_s, 7}, {u"capturePoints"_s, 40}, {u"droppedCapturePoints"_s, 9}};
        QVariantMap withId = figures;
        withId.insert(u"typeCompDescr"_s, 33);
        // An id in the results is used as it stands (33); without one, the T-34 tag gives 1.
        QTest::newRow("the results' id") << withId << 33u;
        QTest::newRow("the tag's id") << figures << 1u;
    }

    void ratingFiguresFromTheResults()
    {
        QFETCH(QVariantMap, personal);
        QFETCH(uint, typeCompDescr);
        const QVariantMap replay{{u"playerName"_s, u"P"_s},
                                 {u"playerID"_s, 7},
                                 {u"playerVehicle"_s, u"ussr-R04_T-34"_s},
                                 {u"personal"_s, QVariantMap{{u"1"_s, personal}}},
                                 {u"common"_s, QVariantMap{{u"winnerTeam"_s, 1}}}};
        const BattleSummary summary = summarizeBattle(ParsedReplay::fromJson(replay));
        QCOMPARE(summary.typeCompDescr, typeCompDescr);
        // Capture and dropped capture points come straight from the player's results entry.
        QCOMPARE(summary.capturePoints, 40);
        QCOMPARE(summary.droppedCapturePoints, 9);
    }

    void resultFromTheWinningTeam_data()
    {
        QTest::addColumn<int>("winnerTeam");
        QTest::addColumn<int>("result");
        QTest::newRow("own team") << 1 << int(BattleResult::Win);
        QTest::newRow("other team") << 2 << int(BattleResult::Loss);
        QTest::newRow("draw") << 0 << int(BattleResult::Draw);
    }

    void resultFromTheWinningTeam()
    {
        QFETCH(int, winnerTeam);
        QFETCH(int, result);
        // The entry has xp 2700 and originalXP 900; the summary takes 900.
        const QVariantMap personal{
            {u"1"_s, QVariantMap{{u"accountDBID"_s, 7}, {u"team"_s, 1}, {u"xp"_s, 2700}, {u"originalXP"_s, 900}}}};
        const QVariantMap replay{{u"playerName"_s, u"P"_s},
                                 {u"playerID"_s, 7},
                                 {u"playerVehicle"_s, u"ussr-R45_IS-7"_s},
                                 {u"personal"_s, personal},
                                 {u"common"_s, QVariantMap{{u"winnerTeam"_s, winnerTeam}}}};
        // winnerTeam is compared with the entry's team 1: equal gives Win, another team gives
        // Loss, and 0 gives Draw.
        const BattleSummary summary = summarizeBattle(ParsedReplay::fromJson(replay));
        QCOMPARE(int(summary.result), result);
        QCOMPARE(summary.xp, 900);
        QCOMPARE(summary.team, 1);
        // Survival holds even though the entry has no death data, and recordedAt stays invalid
        // because the map gives no date.
        QVERIFY(summary.survived);
        QVERIFY(!summary.recordedAt.isValid());
    }
};

QTEST_GUILESS_MAIN(TestBattleSummary)
#include "tst_battlesummary.moc"

#include "analysis/metrics/battleratios.h"
#include "analysis/metrics/metricscalculator.h"
#include "replay/replayparser.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr quint64 playerId = 42;

QVariantMap playerEntry(quint64 accountId, QVariantMap fields = {})
{
    fields.insert(u"accountDBID"_s, accountId);
    return fields;
}

QVariantMap replayWith(const QVariantMap& personal, const QString& vehicleTag = u"ussr-R45_IS-7"_s)
{
    return {{u"personal"_s, personal}, {u"playerID"_s, playerId}, {u"playerVehicle"_s, vehicleTag}};
}

QVariantMap replayOfPlayer(const QVariantMap& fields)
{
    return replayWith({{u"1234"_s, playerEntry(playerId, fields)}});
}

// A replay as it comes back from JSON, where every number is a double.
QVariantMap replayFromJson(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object().toVariantMap();
}

const QByteArray fullReplayJson = R"({
    "playerID": 42,
    "playerVehicle": "germany-G92_VK7201",
    "personal": {
        "avatar": {"accountDBID": 42, "damageDealt": 99999},
        "5137": {
            "accountDBID": 42, "damageDealt": 2750, "damageAssistedRadio": 400, "damageAssistedTrack": 150,
            "damageBlockedByArmor": 1200, "kills": 3, "shots": 9, "directHits": 7, "piercings": 5, "xp": 1100,
            "credits": 45000, "spotted": 2, "potentialDamageReceived": 6000, "originalCredits": 30000,
            "originalXP": 900, "freeXP": 55, "team": 2, "health": 640, "deathReason": 3, "markOfMastery": 2,
            "marksOnGun": 1, "isFirstBlood": true, "achievements": [1, 2, 3, 4]
        }
    }
})";

} // namespace

class TestMetricsCalculator final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void missingInput_data();
    void missingInput();
    void playerNotFound_data();
    void playerNotFound();
    void firstMatchingEntryWins();
    void recorderInOtherLayouts_data();
    void recorderInOtherLayouts();
    void fullEntry_data();
    void fullEntry();
    void derivedValues_data();
    void derivedValues();
    void achievementsCount_data();
    void achievementsCount();
    void realReplay_data();
    void realReplay();
    void realReplayWithoutResults();
    void battleRatios_data();
    void battleRatios();
    void percentText_data();
    void percentText();
    void roundedRatiosKeepTheirTexts_data();
    void roundedRatiosKeepTheirTexts();

private:
    MetricsCalculator calculator;
};

void TestMetricsCalculator::initTestCase()
{
    // A comma-decimal locale shows any percentage text that follows the locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestMetricsCalculator::missingInput_data()
{
    QTest::addColumn<QVariantMap>("replay");
    const QVariantMap personal{{u"1"_s, playerEntry(playerId, {{u"damageDealt"_s, 500}})}};
    QTest::newRow("empty replay") << QVariantMap();
    QTest::newRow("no personal") << QVariantMap{{u"playerID"_s, playerId}, {u"playerVehicle"_s, u"IS-7"_s}};
    QTest::newRow("no playerID") << QVariantMap{{u"personal"_s, personal}, {u"playerVehicle"_s, u"IS-7"_s}};
}

void TestMetricsCalculator::missingInput()
{
    QFETCH(QVariantMap, replay);
    QVERIFY(calculator.calculateMetrics(replay).isEmpty());
}

// 0.9.7 writes "personal" flat; one real 1.0.2 file has "playerID" 0 beside a single vehicle entry.
void TestMetricsCalculator::recorderInOtherLayouts_data()
{
    QTest::addColumn<QVariantMap>("replay");
    QVariantMap flat = playerEntry(playerId, {{u"damageDealt"_s, 900}, {u"typeCompDescr"_s, 7169}});
    QTest::newRow("flat") << replayWith(flat);
    QVariantMap withoutId = replayWith(
        {{u"7169"_s, playerEntry(0, {{u"damageDealt"_s, 900}})}, {u"avatar"_s, QVariantMap{{u"accountDBID"_s, 0}}}});
    withoutId.insert(u"playerID"_s, 0);
    QTest::newRow("playerID 0, one vehicle") << withoutId;
}

void TestMetricsCalculator::recorderInOtherLayouts()
{
    QFETCH(QVariantMap, replay);
    QCOMPARE(calculator.calculateMetrics(replay).value(u"totalDamageDealt"_s), QVariant(900.0));
}

void TestMetricsCalculator::playerNotFound_data()
{
    QTest::addColumn<QVariantMap>("personal");
    QTest::newRow("only avatar") << QVariantMap{
        {u"avatar"_s, playerEntry(playerId, {{u"damageDealt"_s, 700}, {u"shots"_s, 4}})}};
    QTest::newRow("empty") << QVariantMap();
    QTest::newRow("other players only") << QVariantMap{{u"1"_s, playerEntry(7, {{u"damageDealt"_s, 700}})},
                                                       {u"2"_s, QVariantMap{{u"damageDealt"_s, 300}}}};
}

void TestMetricsCalculator::playerNotFound()
{
    QFETCH(QVariantMap, personal);
    const QVariantMap metrics = calculator.calculateMetrics(replayWith(personal));

    QCOMPARE(metrics.size(), 32);
    QCOMPARE(metrics.value(u"cleanVehicleName"_s), QVariant(u"IS-7"_s));
    QCOMPARE(metrics.value(u"vehicleTier"_s), QVariant(10));
    QCOMPARE(metrics.value(u"vehicleType"_s), QVariant(u"heavyTank"_s));
    QCOMPARE(metrics.value(u"totalDamageDealt"_s), QVariant(0.0));
    QCOMPARE(metrics.value(u"shots"_s), QVariant(0.0));
    QCOMPARE(metrics.value(u"deathReason"_s), QVariant(-1));
    QCOMPARE(metrics.value(u"isFirstBlood"_s), QVariant(false));
    QCOMPARE(metrics.value(u"accuracy"_s), QVariant(u"0.00%"_s));
    QCOMPARE(metrics.value(u"penetrationRatio"_s), QVariant(u"0.00%"_s));
    QCOMPARE(metrics.value(u"avgDmgPerPen"_s), QVariant(0));
    QCOMPARE(metrics.value(u"combinedContribution"_s), QVariant(0));
}

void TestMetricsCalculator::firstMatchingEntryWins()
{
    // "avatar" sorts before "b" and "c"; it must be passed over, and only the first match counts.
    const QVariantMap personal{
        {u"c"_s, playerEntry(playerId, {{u"damageDealt"_s, 700}, {u"kills"_s, 1}})},
        {u"avatar"_s, playerEntry(playerId, {{u"damageDealt"_s, 1}})},
        {u"b"_s, playerEntry(playerId, {{u"damageDealt"_s, 500}})},
        {u"a"_s, playerEntry(7, {{u"damageDealt"_s, 9}})},
    };
    const QVariantMap metrics = calculator.calculateMetrics(replayWith(personal));
    QCOMPARE(metrics.value(u"totalDamageDealt"_s), QVariant(500.0));
    QCOMPARE(metrics.value(u"kills"_s), QVariant(0.0));
}

void TestMetricsCalculator::fullEntry_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");
    const auto row = [](const QString& key, const QVariant& expected) {
        QTest::newRow(qPrintable(key)) << key << expected;
    };
    row(u"cleanVehicleName"_s, u"VK 72.01 K"_s);
    row(u"vehicleFullName"_s, u"VK 72.01 (K)"_s);
    row(u"vehicleTier"_s, 10);
    row(u"vehicleType"_s, u"heavyTank"_s);
    row(u"vehicleTag"_s, u"germany:G92_VK7201"_s);
    row(u"vehiclePremium"_s, true);
    row(u"vehicleIdentifiedBy"_s, u"tag"_s);
    row(u"totalDamageDealt"_s, 2750.0);
    row(u"damageAssisted"_s, 550.0);
    row(u"damageBlockedByArmor"_s, 1200.0);
    row(u"kills"_s, 3.0);
    row(u"xp"_s, 1100.0);
    row(u"credits"_s, 45000.0);
    row(u"spotted"_s, 2.0);
    row(u"shots"_s, 9.0);
    row(u"hits"_s, 7.0);
    row(u"piercings"_s, 5.0);
    row(u"potentialDamageReceived"_s, 6000.0);
    row(u"originalCredits"_s, 30000.0);
    row(u"originalXP"_s, 900.0);
    row(u"freeXP"_s, 55.0);
    row(u"team"_s, 2);
    row(u"health"_s, 640);
    row(u"deathReason"_s, 3);
    row(u"markOfMastery"_s, 2);
    row(u"marksOnGun"_s, 1);
    row(u"isFirstBlood"_s, true);
    row(u"achievementsCount"_s, 4);
    row(u"accuracy"_s, u"77.78%"_s);
    row(u"penetrationRatio"_s, u"71.43%"_s);
    row(u"avgDmgPerPen"_s, 550);
    row(u"combinedContribution"_s, 4500);
}

void TestMetricsCalculator::fullEntry()
{
    QFETCH(QString, key);
    QFETCH(QVariant, expected);
    const QVariantMap metrics = calculator.calculateMetrics(replayFromJson(fullReplayJson));

    QCOMPARE(metrics.size(), 32);
    QVERIFY(metrics.contains(key));
    QCOMPARE(metrics.value(key).metaType(), expected.metaType());
    QCOMPARE(metrics.value(key), expected);
}

void TestMetricsCalculator::derivedValues_data()
{
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<QString>("accuracy");
    QTest::addColumn<QString>("penetrationRatio");
    QTest::addColumn<int>("avgDmgPerPen");
    QTest::addColumn<int>("combinedContribution");
    const auto fields = [](double shots, double hits, double piercings, double damage) {
        return QVariantMap{
            {u"shots"_s, shots}, {u"directHits"_s, hits}, {u"piercings"_s, piercings}, {u"damageDealt"_s, damage}};
    };

    QTest::newRow("7 of 9") << fields(9, 7, 7, 0) << u"77.78%"_s << u"100.00%"_s << 0 << 0;
    QTest::newRow("every shot hits") << fields(10, 10, 0, 0) << u"100.00%"_s << u"0.00%"_s << 0 << 0;
    QTest::newRow("1 of 3 hits pierces") << fields(3, 3, 1, 0) << u"100.00%"_s << u"33.33%"_s << 0 << 0;
    QTest::newRow("no shots") << fields(0, 0, 0, 0) << u"0.00%"_s << u"0.00%"_s << 0 << 0;
    QTest::newRow("negative shots") << fields(-1, 5, 0, 0) << u"0.00%"_s << u"0.00%"_s << 0 << 0;
    QTest::newRow("damage without piercings") << fields(4, 2, 0, 500) << u"50.00%"_s << u"0.00%"_s << 0 << 500;
    QTest::newRow("900 over 2") << fields(2, 2, 2, 900) << u"100.00%"_s << u"100.00%"_s << 450 << 900;
    QTest::newRow("901 over 2 rounds up") << fields(2, 2, 2, 901) << u"100.00%"_s << u"100.00%"_s << 451 << 901;
    QTest::newRow("half point rounds up") << fields(0, 0, 0, 100.5) << u"0.00%"_s << u"0.00%"_s << 0 << 101;

    QVariantMap withSupport = fields(0, 0, 0, 1000);
    withSupport.insert(u"damageAssistedRadio"_s, 300);
    withSupport.insert(u"damageAssistedTrack"_s, 200);
    withSupport.insert(u"damageBlockedByArmor"_s, 450.5);
    QTest::newRow("contribution sums all three") << withSupport << u"0.00%"_s << u"0.00%"_s << 0 << 1951;
    QTest::newRow("grouping never used") << fields(2000, 1500, 1000, 1234567) << u"75.00%"_s << u"66.67%"_s << 1235
                                         << 1234567;
}

void TestMetricsCalculator::derivedValues()
{
    QFETCH(QVariantMap, fields);
    QFETCH(QString, accuracy);
    QFETCH(QString, penetrationRatio);
    QFETCH(int, avgDmgPerPen);
    QFETCH(int, combinedContribution);
    const QVariantMap metrics = calculator.calculateMetrics(replayOfPlayer(fields));

    QCOMPARE(metrics.value(u"accuracy"_s).toString(), accuracy);
    QCOMPARE(metrics.value(u"penetrationRatio"_s).toString(), penetrationRatio);
    QCOMPARE(metrics.value(u"avgDmgPerPen"_s).toInt(), avgDmgPerPen);
    QCOMPARE(metrics.value(u"combinedContribution"_s).toInt(), combinedContribution);
}

void TestMetricsCalculator::achievementsCount_data()
{
    QTest::addColumn<QVariant>("achievements");
    QTest::addColumn<int>("count");
    QTest::newRow("list of 4") << QVariant(QVariantList{1, 2, 3, 4}) << 4;
    QTest::newRow("empty list") << QVariant(QVariantList()) << 0;
    QTest::newRow("missing") << QVariant() << 0;
    QTest::newRow("number") << QVariant(5) << 0;
    QTest::newRow("string list") << QVariant(QStringList{u"a"_s, u"b"_s}) << 2;
    QTest::newRow("text is not a list of characters") << QVariant(u"12345"_s) << 0;
    QTest::newRow("map") << QVariant(QVariantMap{{u"a"_s, 1}, {u"b"_s, 2}}) << 0;
}

void TestMetricsCalculator::achievementsCount()
{
    QFETCH(QVariant, achievements);
    QFETCH(int, count);
    QVariantMap fields;
    if (achievements.isValid())
        fields.insert(u"achievements"_s, achievements);
    const QVariantMap metrics = calculator.calculateMetrics(replayOfPlayer(fields));
    QCOMPARE(metrics.value(u"achievementsCount"_s), QVariant(count));
}

void TestMetricsCalculator::realReplay_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QVariantMap>("expected");
    // Figures read by hand from the player's entry in the battle results block of each file.
    QTest::newRow("el hallouf, 60TP") << u"1-1_14_1_2-29_el_hallouf-EU-full.wotreplay"_s
                                      << QVariantMap{{u"cleanVehicleName"_s, u"60TP"_s},
                                                     {u"vehicleFullName"_s, u"60TP Lewandowskiego"_s},
                                                     {u"vehicleTier"_s, 10},
                                                     {u"vehicleType"_s, u"heavyTank"_s},
                                                     {u"totalDamageDealt"_s, 6555.0},
                                                     {u"kills"_s, 2.0},
                                                     {u"shots"_s, 16.0},
                                                     {u"hits"_s, 16.0},
                                                     {u"piercings"_s, 9.0},
                                                     {u"team"_s, 1},
                                                     {u"health"_s, 411},
                                                     {u"deathReason"_s, -1},
                                                     {u"isFirstBlood"_s, false},
                                                     {u"accuracy"_s, u"100.00%"_s},
                                                     {u"penetrationRatio"_s, u"56.25%"_s},
                                                     {u"avgDmgPerPen"_s, 728},
                                                     {u"combinedContribution"_s, 10754}};
    QTest::newRow("caucasus, M103") << u"1-1_19_0_2-37_caucasus-NA-full.wotreplay"_s
                                    << QVariantMap{{u"cleanVehicleName"_s, u"M103"_s},
                                                   {u"vehicleTier"_s, 9},
                                                   {u"vehicleType"_s, u"heavyTank"_s},
                                                   {u"totalDamageDealt"_s, 3175.0},
                                                   {u"damageAssisted"_s, 107.0},
                                                   {u"kills"_s, 3.0},
                                                   {u"shots"_s, 14.0},
                                                   {u"hits"_s, 12.0},
                                                   {u"piercings"_s, 9.0},
                                                   {u"team"_s, 2},
                                                   {u"isFirstBlood"_s, true},
                                                   {u"achievementsCount"_s, 3},
                                                   {u"accuracy"_s, u"85.71%"_s},
                                                   {u"penetrationRatio"_s, u"75.00%"_s},
                                                   {u"avgDmgPerPen"_s, 353},
                                                   {u"combinedContribution"_s, 4032}};
}

void TestMetricsCalculator::realReplay()
{
    QFETCH(QString, fileName);
    QFETCH(QVariantMap, expected);
    const ReplayParser parser;
    const QVariantMap replay = parser.parseReplay(QStringLiteral(VARNHOLT_REPLAYS_DIR) + u'/' + fileName);
    QVERIFY(replay.contains(u"personal"_s));

    const QVariantMap metrics = calculator.calculateMetrics(replay);
    QCOMPARE(metrics.size(), 32);
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(metrics.value(it.key()), it.value());
}

void TestMetricsCalculator::realReplayWithoutResults()
{
    const ReplayParser parser;
    const QVariantMap replay =
        parser.parseReplay(QStringLiteral(VARNHOLT_REPLAYS_DIR) + u"/1-1_18_1_1-115_sweden-NA.wotreplay"_s);
    QVERIFY(replay.contains(u"playerID"_s));
    QVERIFY(calculator.calculateMetrics(replay).isEmpty());
}

void TestMetricsCalculator::battleRatios_data()
{
    QTest::addColumn<double>("part");
    QTest::addColumn<double>("whole");
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("text");

    QTest::newRow("7 of 9") << 7.0 << 9.0 << 77.78 << u"77.78%"_s;
    QTest::newRow("10 of 10") << 10.0 << 10.0 << 100.0 << u"100.00%"_s;
    QTest::newRow("1 of 3") << 1.0 << 3.0 << 33.33 << u"33.33%"_s;
    QTest::newRow("2 of 3 rounds up") << 2.0 << 3.0 << 66.67 << u"66.67%"_s;
    QTest::newRow("0 of 5") << 0.0 << 5.0 << 0.0 << u"0.00%"_s;
    QTest::newRow("0 shots") << 0.0 << 0.0 << 0.0 << u"0.00%"_s;
    QTest::newRow("hits without shots") << 5.0 << 0.0 << 0.0 << u"0.00%"_s;
    QTest::newRow("negative divisor") << 5.0 << -1.0 << 0.0 << u"0.00%"_s;
    QTest::newRow("half of 1 of 32 goes up") << 1.0 << 32.0 << 3.13 << u"3.13%"_s;
    QTest::newRow("half of 3 of 32 goes up") << 3.0 << 32.0 << 9.38 << u"9.38%"_s;
    QTest::newRow("half of 1 of 800 goes up") << 1.0 << 800.0 << 0.13 << u"0.13%"_s;
    QTest::newRow("43 of 4000 lies just below a half") << 43.0 << 4000.0 << 1.07 << u"1.07%"_s;
    QTest::newRow("3 of 4000 lies just below a half") << 3.0 << 4000.0 << 0.07 << u"0.07%"_s;
    QTest::newRow("fractional counts") << 0.5 << 2.0 << 25.0 << u"25.00%"_s;
    QTest::newRow("more hits than shots") << 12.0 << 8.0 << 150.0 << u"150.00%"_s;
    QTest::newRow("negative part") << -1.0 << 3.0 << -33.33 << u"-33.33%"_s;
    QTest::newRow("negative half goes away from zero") << -1.0 << 32.0 << -3.13 << u"-3.13%"_s;
    QTest::newRow("tiny negative keeps its sign") << -1.0 << 40000.0 << -0.0 << u"-0.00%"_s;
    QTest::newRow("negative zero part") << -0.0 << 5.0 << 0.0 << u"0.00%"_s;
    QTest::newRow("beyond hundredths kept as it is") << 1e15 << 1.0 << 1e17 << u"100000000000000000.00%"_s;
}

// Both ratios round alike; the number is exactly what its text shows, and the text is the one the unrounded
// ratio had.
void TestMetricsCalculator::battleRatios()
{
    QFETCH(double, part);
    QFETCH(double, whole);
    QFETCH(double, percent);
    QFETCH(QString, text);

    for (const double actual :
         {BattleRatios::accuracyPercent(part, whole), BattleRatios::penetrationPercent(part, whole)}) {
        QVERIFY2(actual == percent && std::signbit(actual) == std::signbit(percent),
                 qPrintable(QString::number(actual, 'g', 17)));
        QCOMPARE(BattleRatios::percentText(actual), text);
    }
    const QString unrounded = QString::number(whole > 0 ? part / whole * 100.0 : 0.0, 'f', 2) + u'%';
    QCOMPARE(unrounded, text);
    QCOMPARE(text.chopped(1).toDouble(), percent);
}

void TestMetricsCalculator::percentText_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<QString>("text");

    QTest::newRow("77.78") << 77.78 << u"77.78%"_s;
    QTest::newRow("0") << 0.0 << u"0.00%"_s;
    QTest::newRow("negative zero") << -0.0 << u"-0.00%"_s;
    QTest::newRow("100") << 100.0 << u"100.00%"_s;
    QTest::newRow("no grouping") << 1234567.0 << u"1234567.00%"_s;
    QTest::newRow("negative") << -12.5 << u"-12.50%"_s;
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << u"nan%"_s;
    QTest::newRow("inf") << std::numeric_limits<double>::infinity() << u"inf%"_s;
    QTest::newRow("-inf") << -std::numeric_limits<double>::infinity() << u"-inf%"_s;
}

// Under the comma-decimal locale of initTestCase.
void TestMetricsCalculator::percentText()
{
    QFETCH(double, percent);
    QFETCH(QString, text);
    QCOMPARE(BattleRatios::percentText(percent), text);
}

void TestMetricsCalculator::roundedRatiosKeepTheirTexts_data()
{
    QTest::addColumn<int>("fewestShots");
    QTest::addColumn<int>("mostShots");

    QTest::newRow("1 to 200 shots") << 1 << 200;
    QTest::newRow("3990 to 4010 shots") << 3990 << 4010;
}

// Every count of hits from one below 0 to one above the shots: the text of the rounded percent is the text that
// the unrounded one has, and the rounded percent is the number that text shows.
void TestMetricsCalculator::roundedRatiosKeepTheirTexts()
{
    QFETCH(int, fewestShots);
    QFETCH(int, mostShots);
    for (int shots = fewestShots; shots <= mostShots; ++shots) {
        for (int hits = -1; hits <= shots + 1; ++hits) {
            const double unrounded = double(hits) / double(shots) * 100.0;
            const QString text = QString::number(unrounded, 'f', 2) + u'%';
            const double percent = BattleRatios::accuracyPercent(hits, shots);
            if (BattleRatios::percentText(percent) != text || percent != text.chopped(1).toDouble())
                QFAIL(qPrintable(u"%1 of %2: %3 for %4"_s.arg(hits).arg(shots).arg(percent, 0, 'g', 17).arg(text)));
        }
    }
}

QTEST_GUILESS_MAIN(TestMetricsCalculator)
#include "tst_metricscalculator.moc"

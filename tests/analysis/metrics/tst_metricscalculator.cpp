/*
 * Tests calculateMetrics, which finds the recorder's entry among the personal battle results and
 * turns it into BattleMetrics. It also tests BattleRatios, which rounds percentages and writes
 * them as text. replayWith builds a minimal replay around a personal block, with playerID 42 and a
 * vehicle tag, and replayOfPlayer puts one matching entry into it. The tests cover missing input,
 * how the recorder's entry is chosen, the derived ratios and sums, the achievement count and two
 * real replay files. An exhaustive loop checks that each rounded percentage prints, and parses
 * back, as the two-decimal text of the unrounded one.
 */
#include "analysis/metrics/battleratios.h"
#include "analysis/metrics/metricscalculator.h"
#include "replay/replayparser.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Used both as playerID and as the matching entry's accountDBID.
constexpr quint64 playerId = 42;

QVariantMap playerEntry(quint64 accountId, QVariantMap fields = {})
{
    fields.insert(u"accountDBID"_s, accountId);
    return fields;
}

// The tag still supplies the vehicle when no entry matches, as playerNotFound shows.
ParsedReplay replayWith(const QVariantMap& personal, const QString& vehicleTag = u"ussr-R45_IS-7"_s)
{
    return ParsedReplay::fromJson(
        {{u"personal"_s, personal}, {u"playerID"_s, playerId}, {u"playerVehicle"_s, vehicleTag}});
}

ParsedReplay replayOfPlayer(const QVariantMap& fields)
{
    return replayWith({{u"1234"_s, playerEntry(playerId, fields)}});
}

// What a real battle's results hold for the recorder; a negative health or a zero assistance or achievement count
// is not checked.
struct RealFigures
{
    // realReplay_data fills these fields by position, so their order must match its rows.
    QString name;
    QString fullName;
    int tier = 0;
    VehicleClass vehicleClass = VehicleClass::Unknown;
    double damage = 0;
    double assisted = 0;
    double kills = 0;
    double shots = 0;
    double hits = 0;
    double piercings = 0;
    int team = 0;
    int health = -1;
    int deathReason = -1;
    bool firstBlood = false;
    int achievements = 0;
    double penetration = 0;
    double damagePerPenetration = 0;
    int combinedContribution = 0;
};

} // namespace

// Lets RealFigures serve as a QTest data column.
Q_DECLARE_METATYPE(RealFigures)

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
};

void TestMetricsCalculator::initTestCase()
{
    // A comma-decimal locale shows any percentage text that follows the locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestMetricsCalculator::missingInput_data()
{
    QTest::addColumn<QVariantMap>("replay");
    // Each row lacks "personal" or "playerID"; calculateMetrics must then return no value rather
    // than zeros.
    const QVariantMap personal{{u"1"_s, playerEntry(playerId, {{u"damageDealt"_s, 500}})}};
    QTest::newRow("empty replay") << QVariantMap();
    QTest::newRow("no personal") << QVariantMap{{u"playerID"_s, playerId}, {u"playerVehicle"_s, u"IS-7"_s}};
    QTest::newRow("no playerID") << QVariantMap{{u"personal"_s, personal}, {u"playerVehicle"_s, u"IS-7"_s}};
}

void TestMetricsCalculator::missingInput()
{
    QFETCH(QVariantMap, replay);
    QVERIFY(!calculateMetrics(ParsedReplay::fromJson(replay)));
}

// 0.9.7 writes "personal" flat; one real 1.0.2 file has "playerID" 0 beside a single vehicle entry.
void TestMetricsCalculator::recorderInOtherLayouts_data()
{
    QTest::addColumn<QVariantMap>("replay");
    // The flat entry carries its own typeCompDescr, since there is no vehicle id key above it.
    const QVariantMap flat = playerEntry(playerId, {{u"damageDealt"_s, 900}, {u"typeCompDescr"_s, 7169}});
    QTest::newRow("flat") << QVariantMap{{u"personal"_s, flat}, {u"playerID"_s, playerId}};
    // playerID 0 matches both the vehicle entry and "avatar"; the expected 900 shows that the
    // vehicle entry is taken and "avatar" is not.
    const QVariantMap byVehicle{{u"7169"_s, playerEntry(0, {{u"damageDealt"_s, 900}})},
                                {u"avatar"_s, QVariantMap{{u"accountDBID"_s, 0}}}};
    QTest::newRow("playerID 0, one vehicle") << QVariantMap{{u"personal"_s, byVehicle}, {u"playerID"_s, 0}};
}

void TestMetricsCalculator::recorderInOtherLayouts()
{
    QFETCH(QVariantMap, replay);
    QCOMPARE(calculateMetrics(ParsedReplay::fromJson(replay)).value().damage, 900.0);
}

void TestMetricsCalculator::playerNotFound_data()
{
    QTest::addColumn<QVariantMap>("personal");
    // An entry that matches only under "avatar" still doesn't count as the recorder's.
    QTest::newRow("only avatar") << QVariantMap{
        {u"avatar"_s, playerEntry(playerId, {{u"damageDealt"_s, 700}, {u"shots"_s, 4}})}};
    QTest::newRow("empty") << QVariantMap();
    // Account 7, and an entry with no account at all, don't match 42.
    QTest::newRow("other players only") << QVariantMap{{u"1"_s, playerEntry(7, {{u"damageDealt"_s, 700}})},
                                                       {u"2"_s, QVariantMap{{u"damageDealt"_s, 300}}}};
}

void TestMetricsCalculator::playerNotFound()
{
    QFETCH(QVariantMap, personal);
    const std::optional<BattleMetrics> found = calculateMetrics(replayWith(personal));

    // Unlike missingInput, a replay with a playerID and a tag but no matching entry still yields
    // metrics: zeros, with the vehicle taken from the tag.
    QVERIFY(found);
    const BattleMetrics& metrics = *found;
    QCOMPARE(metrics.vehicle.name, u"IS-7"_s);
    QCOMPARE(metrics.vehicle.tier, 10);
    QCOMPARE(metrics.vehicle.vehicleClass, VehicleClass::Heavy);
    QCOMPARE(metrics.damage, 0.0);
    QCOMPARE(metrics.shots, 0.0);
    QCOMPARE(metrics.deathReason, -1);
    QCOMPARE(metrics.firstBlood, false);
    // Ratios over zero counts come out as 0.
    QCOMPARE(metrics.accuracy(), 0.0);
    QCOMPARE(metrics.penetration(), 0.0);
    QCOMPARE(metrics.damagePerPenetration(), 0.0);
    QCOMPARE(metrics.combinedContribution(), 0);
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
    const BattleMetrics metrics = calculateMetrics(replayWith(personal)).value();
    QCOMPARE(metrics.damage, 500.0);
    QCOMPARE(metrics.kills, 0.0);
}

void TestMetricsCalculator::derivedValues_data()
{
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<QString>("accuracy");
    QTest::addColumn<QString>("penetrationRatio");
    QTest::addColumn<int>("avgDmgPerPen");
    QTest::addColumn<int>("combinedContribution");
    // Arguments in order: shots, hits, piercings, damage.
    const auto fields = [](double shots, double hits, double piercings, double damage) {
        return QVariantMap{
            {u"shots"_s, shots}, {u"directHits"_s, hits}, {u"piercings"_s, piercings}, {u"damageDealt"_s, damage}};
    };

    // Accuracy is hits over shots and penetration is piercings over hits: 7/9 = 77.78% and 7/7 =
    // 100%.
    QTest::newRow("7 of 9") << fields(9, 7, 7, 0) << u"77.78%"_s << u"100.00%"_s << 0 << 0;
    QTest::newRow("every shot hits") << fields(10, 10, 0, 0) << u"100.00%"_s << u"0.00%"_s << 0 << 0;
    QTest::newRow("1 of 3 hits pierces") << fields(3, 3, 1, 0) << u"100.00%"_s << u"33.33%"_s << 0 << 0;
    QTest::newRow("no shots") << fields(0, 0, 0, 0) << u"0.00%"_s << u"0.00%"_s << 0 << 0;
    // A shot count that isn't positive gives 0%, whatever the hits.
    QTest::newRow("negative shots") << fields(-1, 5, 0, 0) << u"0.00%"_s << u"0.00%"_s << 0 << 0;
    // Damage with no piercings gives 0 per penetration, yet it counts in full toward the
    // contribution.
    QTest::newRow("damage without piercings") << fields(4, 2, 0, 500) << u"50.00%"_s << u"0.00%"_s << 0 << 500;
    QTest::newRow("900 over 2") << fields(2, 2, 2, 900) << u"100.00%"_s << u"100.00%"_s << 450 << 900;
    // 901 / 2 = 450.5, which rounds half up to 451.
    QTest::newRow("901 over 2 rounds up") << fields(2, 2, 2, 901) << u"100.00%"_s << u"100.00%"_s << 451 << 901;
    QTest::newRow("half point rounds up") << fields(0, 0, 0, 100.5) << u"0.00%"_s << u"0.00%"_s << 0 << 101;

    QVariantMap withSupport = fields(0, 0, 0, 1000);
    withSupport.insert(u"damageAssistedRadio"_s, 300);
    withSupport.insert(u"damageAssistedTrack"_s, 200);
    withSupport.insert(u"damageBlockedByArmor"_s, 450.5);
    // 1000 + 300 + 200 + 450.5 = 1950.5, rounded to 1951.
    QTest::newRow("contribution sums all three") << withSupport << u"0.00%"_s << u"0.00%"_s << 0 << 1951;
    // 1234567 / 1000 = 1234.567 rounds to 1235; 1500 of 2000 is 75% and 1000 of 1500 is 66.67%.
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
    const BattleMetrics metrics = calculateMetrics(replayOfPlayer(fields)).value();

    // The rows compare percentText rather than the raw double, so they state the text the report
    // shows.
    QCOMPARE(BattleRatios::percentText(metrics.accuracy()), accuracy);
    QCOMPARE(BattleRatios::percentText(metrics.penetration()), penetrationRatio);
    QCOMPARE(metrics.damagePerPenetration(), double(avgDmgPerPen));
    QCOMPARE(metrics.combinedContribution(), combinedContribution);
}

void TestMetricsCalculator::achievementsCount_data()
{
    QTest::addColumn<QVariant>("achievements");
    QTest::addColumn<int>("count");
    // Lists count their items, a string list included; text, numbers and maps count as 0.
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
    // The row with an invalid QVariant leaves the key out, which is the real missing case.
    if (achievements.isValid())
        fields.insert(u"achievements"_s, achievements);
    QCOMPARE(calculateMetrics(replayOfPlayer(fields)).value().achievements, count);
}

void TestMetricsCalculator::realReplay_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<RealFigures>("expected");
    // Figures read by hand from the player's entry in the battle results block of each file.
    QTest::newRow("el hallouf, 60TP") << u"1-1_14_1_2-29_el_hallouf-EU-full.wotreplay"_s
                                      << RealFigures{u"60TP"_s, u"60TP Lewandowskiego"_s,
                                                     10,        VehicleClass::Heavy,
                                                     6555,      0,
                                                     2,         16,
                                                     16,        9,
                                                     1,         411,
                                                     -1,        false,
                                                     0,         56.25,
                                                     728,       10754};
    QTest::newRow("caucasus, M103") << u"1-1_19_0_2-37_caucasus-NA-full.wotreplay"_s
                                    << RealFigures{u"M103"_s, u"M103"_s, 9, VehicleClass::Heavy,
                                                   3175,      107,       3, 14,
                                                   12,        9,         2, -1,
                                                   -1,        true,      3, 75.0,
                                                   353,       4032};
}

void TestMetricsCalculator::realReplay()
{
    QFETCH(QString, fileName);
    QFETCH(RealFigures, expected);
    const ReplayParser parser;
    const ParsedReplay replay = parser.parseReplay(QStringLiteral(VARNHOLT_REPLAYS_DIR) + u'/' + fileName).value();
    // The file has to carry battle results for the figures to be compared.
    QVERIFY(replay.results);

    const std::optional<BattleMetrics> found = calculateMetrics(replay);
    QVERIFY(found);
    const BattleMetrics& metrics = *found;
    QCOMPARE(metrics.vehicle.name, expected.name);
    QCOMPARE(metrics.vehicle.fullName, expected.fullName);
    QCOMPARE(metrics.vehicle.tier, expected.tier);
    QCOMPARE(metrics.vehicle.vehicleClass, expected.vehicleClass);
    QCOMPARE(metrics.damage, expected.damage);
    // An assisted value of zero, a negative health or an achievement count of zero skips that
    // check.
    if (expected.assisted > 0)
        QCOMPARE(metrics.assisted, expected.assisted);
    QCOMPARE(metrics.kills, expected.kills);
    QCOMPARE(metrics.shots, expected.shots);
    QCOMPARE(metrics.hits, expected.hits);
    QCOMPARE(metrics.piercings, expected.piercings);
    QCOMPARE(metrics.team, expected.team);
    if (expected.health >= 0)
        QCOMPARE(metrics.health, expected.health);
    QCOMPARE(metrics.deathReason, expected.deathReason);
    QCOMPARE(metrics.firstBlood, expected.firstBlood);
    if (expected.achievements > 0)
        QCOMPARE(metrics.achievements, expected.achievements);
    QCOMPARE(metrics.penetration(), expected.penetration);
    QCOMPARE(metrics.damagePerPenetration(), expected.damagePerPenetration);
    QCOMPARE(metrics.combinedContribution(), expected.combinedContribution);
}

void TestMetricsCalculator::realReplayWithoutResults()
{
    const ReplayParser parser;
    // A file without battle results: the player is known, yet calculateMetrics must return
    // nothing.
    const ParsedReplay replay =
        parser.parseReplay(QStringLiteral(VARNHOLT_REPLAYS_DIR) + u"/1-1_18_1_1-115_sweden-NA.wotreplay"_s).value();
    QVERIFY(replay.playerId);
    QVERIFY(!calculateMetrics(replay));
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
    // Rounding to two decimals goes half away from zero: 1/32 = 3.125% becomes 3.13.
    QTest::newRow("half of 1 of 32 goes up") << 1.0 << 32.0 << 3.13 << u"3.13%"_s;
    QTest::newRow("half of 3 of 32 goes up") << 3.0 << 32.0 << 9.38 << u"9.38%"_s;
    QTest::newRow("half of 1 of 800 goes up") << 1.0 << 800.0 << 0.13 << u"0.13%"_s;
    // 43/4000 is 1.075 in decimal, but the double quotient lies just below that, so both the
    // rounded value and the unrounded text give 1.07.
    QTest::newRow("43 of 4000 lies just below a half") << 43.0 << 4000.0 << 1.07 << u"1.07%"_s;
    QTest::newRow("3 of 4000 lies just below a half") << 3.0 << 4000.0 << 0.07 << u"0.07%"_s;
    QTest::newRow("fractional counts") << 0.5 << 2.0 << 25.0 << u"25.00%"_s;
    QTest::newRow("more hits than shots") << 12.0 << 8.0 << 150.0 << u"150.00%"_s;
    QTest::newRow("negative part") << -1.0 << 3.0 << -33.33 << u"-33.33%"_s;
    QTest::newRow("negative half goes away from zero") << -1.0 << 32.0 << -3.13 << u"-3.13%"_s;
    // -1/40000 gives -0.0025%, which rounds to a negative zero that keeps its sign.
    QTest::newRow("tiny negative keeps its sign") << -1.0 << 40000.0 << -0.0 << u"-0.00%"_s;
    // An exact negative zero part is expected to come out as a positive 0, unlike the tiny
    // negative result above.
    QTest::newRow("negative zero part") << -0.0 << 5.0 << 0.0 << u"0.00%"_s;
    // Values far too large for hundredths to matter come through unrounded.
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
        // An exact == plus a sign check, so the rounded value must be exactly the printed number,
        // and a negative zero is told apart from zero.
        QVERIFY2(actual == percent && std::signbit(actual) == std::signbit(percent),
                 qPrintable(QString::number(actual, 'g', 17)));
        QCOMPARE(BattleRatios::percentText(actual), text);
    }
    // Formats the plain quotient, with 0 for a whole that isn't positive as the rows expect, to
    // show that rounding never changes the text.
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
    // A dot and no group separators, even under the German default locale.
    QTest::newRow("no grouping") << 1234567.0 << u"1234567.00%"_s;
    QTest::newRow("negative") << -12.5 << u"-12.50%"_s;
    // NaN and the infinities print in lower case, followed by %.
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

    // 3990 to 4010 brackets 4000, where quotients such as 43 and 3 out of 4000 lie just below a
    // half.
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
        // Hits run from -1 to shots + 1, so negative ratios and those above 100% are covered too.
        for (int hits = -1; hits <= shots + 1; ++hits) {
            const double unrounded = double(hits) / double(shots) * 100.0;
            const QString text = QString::number(unrounded, 'f', 2) + u'%';
            const double percent = BattleRatios::accuracyPercent(hits, shots);
            // The first mismatch fails with the hits, the shots, the percent to 17 digits and the
            // text, to show where rounding drifted.
            if (BattleRatios::percentText(percent) != text || percent != text.chopped(1).toDouble())
                QFAIL(qPrintable(u"%1 of %2: %3 for %4"_s.arg(hits).arg(shots).arg(percent, 0, 'g', 17).arg(text)));
        }
    }
}

QTEST_GUILESS_MAIN(TestMetricsCalculator)
#include "tst_metricscalculator.moc"

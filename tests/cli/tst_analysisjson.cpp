/*
 * Checks the JSON objects the command-line tool builds from a battle's analysis: the metrics of a
 * parsed replay, the metrics of a recording without results, the seventeen-section behavior
 * report, a rating's benchmark and the credit economy. Most tests feed sample battles or small
 * hand-built figures through the same calls the tool makes, then compare the result section by
 * section with compareSections, which names the key path of any mismatch. Data-driven tests give
 * one row per key or section, so a failure points at a single field. initTestCase first sets a
 * decimal-comma default locale, and every number text is checked under it.
 */
#include "analysis/behavior/behavioranalyzer.h"
#include "analysis/metrics/metricscalculator.h"
#include "analysis/rating/battlerating.h"
#include "cli/analysisjson.h"
#include "common/samplebattles.h"
#include "gamedata/expectedvaluestable.h"
#include "gamedata/gamereferencedata.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace SampleBattles;

// Lets BattleEconomy travel through QVariant, which QTest::addColumn and QFETCH in the economy
// test need.
Q_DECLARE_METATYPE(BattleEconomy)

namespace {

// Two entries sit under personal: avatar with damageDealt 99999 and the keyed entry with 2750.
// fullEntry expects 2750, so the figures must come from the keyed entry. The expected rows trace
// from here: accuracy 7/9 = 77.78%, penetration 5/7 = 71.43%, assisted 400 + 150 = 550, damage per
// pierce 2750/5 = 550, combined 2750 + 550 + 1200 = 4500, and the four achievements give
// achievementsCount 4.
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

// The metrics object varnholt-cli prints for a replay given as JSON, where every number is a double.
QVariantMap metricsJson(const QByteArray& replayJson)
{
    const QVariantMap replay = QJsonDocument::fromJson(replayJson).object().toVariantMap();
    // Data goes JSON text, variant map, ParsedReplay, calculated metrics, then AnalysisJson; the
    // result of calculateMetrics is unwrapped with value(), so the replay given must be one it can
    // measure.
    return AnalysisJson::metrics(calculateMetrics(ParsedReplay::fromJson(replay)).value());
}

// Texts past the end read "0.0%"; an empty text stands for null, a figure nothing gives.
QVariantMap percentSection(const QStringList& keys, const QStringList& texts)
{
    QVariantMap section;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        // Keys past the end of texts get "0.0%", so a caller may list only the leading figures, as
        // playerNotFound does for the six roles.
        const QString text = texts.value(i, u"0.0%"_s);
        // An empty text becomes an invalid QVariant, which is how a null JSON value is expected.
        section.insert(keys[i], text.isEmpty() ? QVariant() : QVariant(text));
    }
    return section;
}

QVariantMap nullSection(const QStringList& keys)
{
    // Every key gets an empty text and so comes out null.
    return percentSection(keys, QStringList(keys.size(), QString()));
}

QStringList positioningKeys()
{
    // The sixteen keys of the positioning section; their order here does not matter, since
    // QVariantMap keeps its keys sorted.
    return {u"x"_s,
            u"y"_s,
            u"z"_s,
            u"distanceToEnemies"_s,
            u"distanceToAllies"_s,
            u"mapPosition"_s,
            u"zone"_s,
            u"coverUsage"_s,
            u"mobility"_s,
            u"distanceDriven"_s,
            u"averageSpeed"_s,
            u"nearOwnBase"_s,
            u"ownThird"_s,
            u"middleThird"_s,
            u"enemyThird"_s,
            u"destroyedAt"_s};
}

// A player who drove 1234.4 m at 15.06 km/h, mostly in E5, met enemies but no ally and was destroyed in F6.
PositionalFigures drivenBattle()
{
    // Fields left unset, such as the distance to allies, are expected as null in
    // positionsOfABattle.
    PositionalFigures positions;
    positions.distanceDriven = 1234.4;
    positions.averageSpeed = 15.06;
    positions.aliveSeconds = 295;
    positions.nearOwnBase = 12.34;
    positions.thirds = MapThirds{50, 30.04, 19.96};
    positions.distanceToEnemies = 321.456;
    // The second coordinate is reported as z and the third as y: this gives x "-12.50", y "99.00",
    // z "40.25". GridSquare{4, 4} appears as E5.
    positions.averagePosition = {-12.5, 40.25, 99.0, GridSquare{4, 4}};
    positions.preferredZone = GridSquare{4, 4};
    // GridSquare{5, 5} appears as F6, and only x and the second coordinate are reported for the
    // place of death.
    positions.destroyedAt = ArenaPlace{55.5, -20.0, 10.0, GridSquare{5, 5}};
    return positions;
}

void compareSections(const QVariant& actual, const QVariant& expected)
{
    // Anything that is not a map, including string lists and nulls, is compared whole through
    // QVariant equality.
    if (expected.typeId() != QMetaType::QVariantMap) {
        QCOMPARE(actual, expected);
        return;
    }
    const QVariantMap actualMap = actual.toMap();
    const QVariantMap expectedMap = expected.toMap();
    // Key lists are compared before values, so a missing or extra key fails even when every shared
    // value matches.
    QCOMPARE(actualMap.keys(), expectedMap.keys());
    for (auto it = expectedMap.cbegin(); it != expectedMap.cend(); ++it) {
        compareSections(actualMap.value(it.key()), it.value());
        // A failing QCOMPARE in the nested call only returns from that call; checking the failure
        // here stops the loop, and each level adds its own key, so the messages spell the path
        // from the innermost key outward.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(u"in key "_s + it.key()));
    }
}

// The behavior object varnholt-cli prints for a battle.
QVariantMap behaviorJson(const QVariantMap& json, const BattleMetrics& metrics)
{
    const ParsedReplay replay = ParsedReplay::fromJson(json);
    // The assessment is computed from the same replay and metrics; tests that inject their own
    // positions or team figures call AnalysisJson::behavior directly instead.
    return AnalysisJson::behavior(replay, metrics, assessBehavior(replay, metrics));
}

} // namespace

// Each private slot is a QtTest test function, fed rows by its _data partner where one exists;
// QtTest runs initTestCase before all of them, whatever its place in the list.
class TestAnalysisJson final : public QObject
{
    Q_OBJECT

private slots:
    void fullEntry_data();
    void fullEntry();
    void recordedMetrics();
    void initTestCase();
    void ordinaryBattle_data();
    void ordinaryBattle();
    void timestampIsLocalTextDate();
    void playerNotFound();
    void unknownVehicleStillFillsEverySection();
    void missingNames();
    void mapNamedFromTheMapList();
    void damagePerShotIsWholeText();
    void weaknessesOfAnEmptyBattle();
    void historicalComparison();
    void positionsOfABattle();
    void teamContributionOfABattle();
    void benchmarkOfExpectedValuesNearZero();
    void economy_data();
    void economy();
};

void TestAnalysisJson::fullEntry_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected");
    // Each row is named after its key, so a failure report names the field.
    const auto row = [](const QString& key, const QVariant& expected) {
        QTest::newRow(qPrintable(key)) << key << expected;
    };
    row(u"cleanVehicleName"_s, u"VK 72.01 K"_s);
    row(u"vehicleFullName"_s, u"VK 72.01 (K)"_s);
    row(u"vehicleTier"_s, 10);
    row(u"vehicleType"_s, u"heavyTank"_s);
    // The dash of the replay's vehicle string becomes a colon in the tag.
    row(u"vehicleTag"_s, u"germany:G92_VK7201"_s);
    row(u"vehiclePremium"_s, true);
    row(u"vehicleIdentifiedBy"_s, u"tag"_s);
    // 2750 from the keyed entry, not avatar's 99999.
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
    // An integer here, while the counted figures above are doubles; fullEntry checks the type, so
    // this difference is tested.
    row(u"avgDmgPerPen"_s, 550);
    row(u"combinedContribution"_s, 4500);
}

void TestAnalysisJson::fullEntry()
{
    QFETCH(QString, key);
    QFETCH(QVariant, expected);
    const QVariantMap metrics = metricsJson(fullReplayJson);

    // 32 is exactly the number of rows in fullEntry_data, so an added or dropped key fails every
    // row, not just one.
    QCOMPARE(metrics.size(), 32);
    QVERIFY(metrics.contains(key));
    // In Qt 6 QVariant equality matches numbers across types, so 550 would equal 550.0; comparing
    // the meta types first pins whether each value is written as an integer or a double.
    QCOMPARE(metrics.value(key).metaType(), expected.metaType());
    QCOMPARE(metrics.value(key), expected);
}

// A battle without results: the vehicle and the four figures of the recording, nothing else.
void TestAnalysisJson::recordedMetrics()
{
    RecordedBattle::Metrics recorded;
    recorded.vehicle.name = u"T-34"_s;
    recorded.vehicle.tier = 5;
    recorded.vehicle.vehicleClass = VehicleClass::Medium;
    recorded.figures.damageDealt = 420;
    recorded.figures.damageReceived = 300;
    recorded.figures.kills = 1;
    recorded.figures.team = 2;
    // Eleven keys, of which only the recorded figures and the class name are checked here, and
    // through QVariant equality only, so unlike fullEntry the numeric type is not pinned.
    const QVariantMap json = AnalysisJson::recordedMetrics(recorded);
    QCOMPARE(json.size(), 11);
    // VehicleClass::Medium is written as "mediumTank".
    QCOMPARE(json.value(u"vehicleType"_s), QVariant(u"mediumTank"_s));
    QCOMPARE(json.value(u"totalDamageDealt"_s), QVariant(420));
    QCOMPARE(json.value(u"damageReceived"_s), QVariant(300));
    QCOMPARE(json.value(u"kills"_s), QVariant(1));
    QCOMPARE(json.value(u"team"_s), QVariant(2));
}

void TestAnalysisJson::initTestCase()
{
    // A decimal comma locale: every number text must still use a dot.
    QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
}

void TestAnalysisJson::ordinaryBattle_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QVariant>("expected");

    // Without a vehicle id the battle has no WN8 to be graded by.
    const QString ungraded = u"Неможливо визначити (помилка даних)"_s;
    QTest::newRow("performanceGrade") << u"performanceGrade"_s << QVariant(ungraded);
    // One row per section; the seventeen rows match the report size that ordinaryBattle checks.
    QTest::newRow("detailedBehavior") << u"detailedBehavior"_s
                                      << QVariant(u"Високоагресивний стиль гри з активною атакою\n"_s);
    // Empty texts in the list are expected as null, not as "0.0%".
    QTest::newRow("advancedTacticalPatterns")
        << u"advancedTacticalPatterns"_s
        << QVariant(percentSection({u"aggressiveness"_s, u"defensiveness"_s, u"supportiveness"_s, u"positioning"_s,
                                    u"mapControl"_s, u"initiative"_s, u"adaptability"_s, u"riskTaking"_s, u"patience"_s,
                                    u"decisionMaking"_s, u"resourceManagement"_s, u"situationalAwareness"_s},
                                   {u"100.0%"_s,
                                    u"37.1%"_s,
                                    u"23.8%"_s,
                                    u"65.4%"_s,
                                    u"21.2%"_s,
                                    u"100.0%"_s,
                                    {},
                                    u"57.9%"_s,
                                    {},
                                    u"76.7%"_s,
                                    {},
                                    u"29.6%"_s}));
    QTest::newRow("roleEffectiveness")
        << u"roleEffectiveness"_s
        << QVariant(percentSection({u"damageDealer"_s, u"scout"_s, u"support"_s, u"tank"_s, u"sniper"_s, u"brawler"_s},
                                   {u"49.9%"_s, u"34.5%"_s, u"13.2%"_s, u"12.1%"_s, u"62.9%"_s, u"43.4%"_s}));
    // The sample replay has no damage events: no phase has a share.
    QVariantMap phases =
        percentSection({u"earlyGame"_s, u"midGame"_s, u"lateGame"_s, u"clutchFactor"_s}, {{}, {}, {}, u"44.5%"_s});
    // The phase bounds are plain doubles in seconds, unlike the percent texts around them.
    phases.insert(u"earlyGameEndSeconds"_s, 180.0);
    phases.insert(u"lateGameStartSeconds"_s, 420.0);
    QTest::newRow("timeBasedAnalysis") << u"timeBasedAnalysis"_s << QVariant(phases);
    const QStringList combatKeys = {u"accuracy"_s,     u"penetrationRate"_s, u"damagePerShot"_s,
                                    u"survivalRate"_s, u"killEfficiency"_s,  u"assistEfficiency"_s};
    // damagePerShot is a whole number without a percent sign, while the other five are percents to
    // a tenth.
    const QStringList combatTexts = {u"77.8%"_s, u"85.7%"_s, u"272"_s, u"100.0%"_s, u"66.7%"_s, u"276.7%"_s};
    QTest::newRow("combatEfficiency") << u"combatEfficiency"_s << QVariant(percentSection(combatKeys, combatTexts));
    QTest::newRow("teamInteraction") << u"teamInteraction"_s
                                     << QVariant(nullSection({u"communication"_s, u"coordination"_s, u"leadership"_s,
                                                              u"adaptability"_s}));
    QTest::newRow("weaknessAnalysis") << u"weaknessAnalysis"_s
                                      << QVariant(QVariantMap{
                                             {u"primaryWeaknesses"_s, QStringList()},
                                             {u"secondaryWeaknesses"_s, QStringList()},
                                             {u"improvementAreas"_s, QStringList()},
                                             {u"strengths"_s, QStringList{u"Дожив до кінця бою"_s}},
                                             {u"overallRating"_s, QVariant()},
                                         });
    // The advanced section repeats the six combat figures, so both sections must agree on them,
    // then adds eight of its own.
    QTest::newRow("advancedCombatEfficiency")
        << u"advancedCombatEfficiency"_s
        << QVariant(percentSection(
               combatKeys + QStringList{u"targetSelection"_s, u"timing"_s, u"ammoEfficiency"_s, u"criticalHitRate"_s,
                                        u"moduleDamage"_s, u"crewDamage"_s, u"fireRate"_s, u"reloadEfficiency"_s},
               combatTexts + QStringList{u"81.7%"_s, u"22.2%"_s, u"272.2%"_s, {}, {}, {}, u"1.8%"_s, {}}));
    QTest::newRow("teamSynergy")
        << u"teamSynergy"_s
        << QVariant(percentSection({u"coordination"_s, u"communication"_s, u"leadership"_s, u"adaptability"_s,
                                    u"roleFlexibility"_s, u"supportReadiness"_s, u"initiative"_s,
                                    u"conflictResolution"_s, u"resourceSharing"_s, u"tacticalAwareness"_s},
                                   {{}, {}, {}, {}, u"30.1%"_s, u"40.0%"_s, u"30.0%"_s, {}, u"89.0%"_s, u"36.5%"_s}));
    QTest::newRow("mapAnalysis") << u"mapAnalysis"_s
                                 << QVariant(QVariantMap{
                                        {u"mapName"_s, u"Mountain Pass"_s},
                                        {u"mapType"_s, u"hills"_s},
                                        {u"effectiveness"_s, QVariant()},
                                        {u"preferredZone"_s, QVariant()},
                                        {u"averagePosition"_s, QVariant()},
                                    });
    // The sample replay has no positions: nothing is said of them.
    QTest::newRow("positioning") << u"positioning"_s << QVariant(nullSection(positioningKeys()));
    QTest::newRow("machineLearning") << u"machineLearning"_s
                                     << QVariant(QVariantMap{
                                            {u"predictionAccuracy"_s, QVariant()},
                                            {u"importantFeatures"_s, QStringList()},
                                        });
    // Neither a history nor the vehicle's expected values: only the battle's own grade and remarks.
    QTest::newRow("historicalComparison") << u"historicalComparison"_s
                                          << QVariant(QVariantMap{
                                                 {u"damageDeviation"_s, QVariant()},
                                                 {u"vsAverageDamage"_s, QVariant()},
                                                 {u"basis"_s, QVariant()},
                                                 {u"performanceGrade"_s, ungraded},
                                                 {u"recommendations"_s, QVariantMap()},
                                             });
    // No model of the outcome stands behind a chance of victory; without results there is no team to compare with.
    QTest::newRow("performancePrediction") << u"performancePrediction"_s
                                           << QVariant(QVariantMap{
                                                  {u"winProbability"_s, QVariant()},
                                                  {u"winProbabilityAccuracy"_s, QVariant()},
                                                  {u"expectedDamage"_s, QVariant()},
                                                  {u"riskLevel"_s, QVariant()},
                                                  {u"recommendedStrategy"_s, QVariant()},
                                              });
    // The whole section is null, not a map of nulls: compareSections compares a non-map
    // expectation directly.
    QTest::newRow("teamContribution") << u"teamContribution"_s << QVariant();
    // ordinaryBattle removes the timestamp before comparing, so the expected map holds only the
    // other three keys.
    QTest::newRow("detailedReport without its time stamp")
        << u"detailedReport"_s
        << QVariant(QVariantMap{
               {u"summary"_s, u"Детальний звіт про поведінку гравця"_s},
               {u"playerName"_s, u"Tanker_UA"_s},
               {u"vehicleName"_s, u"T-44-100"_s},
           });
}

void TestAnalysisJson::ordinaryBattle()
{
    QFETCH(QString, section);
    QFETCH(QVariant, expected);

    QVariantMap report = behaviorJson(ordinaryReplayJson(), ordinaryMetrics());
    // Seventeen sections, each covered by one row of ordinaryBattle_data.
    QCOMPARE(report.size(), 17);
    QVariantMap detailedReport = report.value(u"detailedReport"_s).toMap();
    // The timestamp depends on the clock and is checked on its own in timestampIsLocalTextDate.
    detailedReport.remove(u"timestamp"_s);
    report.insert(u"detailedReport"_s, detailedReport);

    QVERIFY(report.contains(section));
    compareSections(report.value(section), expected);
}

void TestAnalysisJson::timestampIsLocalTextDate()
{
    // Qt::TextDate carries whole seconds only, so the parsed stamp can fall up to a second before
    // the moment it was made; starting the window a second early keeps such a stamp inside it.
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1000);
    const QVariantMap report = behaviorJson(ordinaryReplayJson(), ordinaryMetrics());
    const QDateTime after = QDateTime::currentDateTime();

    const QString timestamp = report.value(u"detailedReport"_s).toMap().value(u"timestamp"_s).toString();
    const QDateTime stamped = QDateTime::fromString(timestamp, Qt::TextDate);
    QVERIFY2(stamped.isValid(), qPrintable(timestamp));
    QVERIFY(stamped >= before && stamped <= after);
}

void TestAnalysisJson::playerNotFound()
{
    // With vehicle id 1, zero figures give a full report and the same grade text at every tier
    // from 8 to 11.
    for (int tier : {8, 9, 10, 11}) {
        BattleMetrics metrics = zeroMetrics();
        metrics.vehicle.typeCompDescr = 1;
        metrics.vehicle.tier = tier;
        const QVariantMap report = behaviorJson(ordinaryReplayJson(), metrics);
        QCOMPARE(report.size(), 17);
        QCOMPARE(report.value(u"performanceGrade"_s).toString(), u"Жахливий"_s);
    }
    // With zeroMetrics the combat figures read zero as text rather than null, and survival still
    // reads 100.0%.
    const QVariantMap report = behaviorJson(ordinaryReplayJson(), zeroMetrics());
    const QVariantMap combat = report.value(u"combatEfficiency"_s).toMap();
    QCOMPARE(combat.value(u"accuracy"_s).toString(), u"0.0%"_s);
    QCOMPARE(combat.value(u"damagePerShot"_s).toString(), u"0"_s);
    QCOMPARE(combat.value(u"survivalRate"_s).toString(), u"100.0%"_s);
    // Only damageDealer and scout are listed; percentSection pads the other four roles with
    // "0.0%".
    compareSections(report.value(u"roleEffectiveness"_s),
                    percentSection({u"damageDealer"_s, u"scout"_s, u"support"_s, u"tank"_s, u"sniper"_s, u"brawler"_s},
                                   {u"0.0%"_s, u"20.0%"_s}));
}

void TestAnalysisJson::unknownVehicleStillFillsEverySection()
{
    BattleMetrics metrics = ordinaryMetrics();
    // Tier 0 and an unknown class leave nothing to grade or to expect, yet all seventeen sections
    // must still be present.
    metrics.vehicle.tier = 0;
    metrics.vehicle.vehicleClass = VehicleClass::Unknown;
    const QVariantMap report = behaviorJson(ordinaryReplayJson(), metrics);
    QCOMPARE(report.size(), 17);
    QCOMPARE(report.value(u"performanceGrade"_s).toString(), u"Неможливо визначити (помилка даних)"_s);
    QVERIFY(report.value(u"performancePrediction"_s).toMap().value(u"expectedDamage"_s).isNull());
}

void TestAnalysisJson::missingNames()
{
    // An empty replay map falls back to "Unknown", "mixed" and a placeholder player name, while
    // the vehicle name still comes from the metrics.
    const QVariantMap report = behaviorJson({}, ordinaryMetrics());
    const QVariantMap map = report.value(u"mapAnalysis"_s).toMap();
    QCOMPARE(map.value(u"mapName"_s).toString(), u"Unknown"_s);
    QCOMPARE(map.value(u"mapType"_s).toString(), u"mixed"_s);
    const QVariantMap detailedReport = report.value(u"detailedReport"_s).toMap();
    QCOMPARE(detailedReport.value(u"playerName"_s).toString(), u"Невідомо"_s);
    QCOMPARE(detailedReport.value(u"vehicleName"_s).toString(), u"T-44-100"_s);
}

// A Russian client's name of the map: shown in Ukrainian, its kind read from the English name.
void TestAnalysisJson::mapNamedFromTheMapList()
{
    // The output name differs from the display name given here, so the shown name is not simply
    // copied from mapDisplayName.
    const QVariantMap replay{{u"mapName"_s, u"37_caucasus"_s}, {u"mapDisplayName"_s, u"Горный перевал"_s}};
    const QVariantMap map = behaviorJson(replay, ordinaryMetrics()).value(u"mapAnalysis"_s).toMap();
    QCOMPARE(map.value(u"mapName"_s).toString(), u"Перевал"_s);
    QCOMPARE(map.value(u"mapType"_s).toString(), u"hills"_s);
}

void TestAnalysisJson::damagePerShotIsWholeText()
{
    BattleMetrics metrics;
    // 3456 / 10 = 345.6 is written as "346": rounded to a whole number, not cut off, in both
    // combat sections.
    metrics.damage = 3456;
    metrics.shots = 10;
    const QVariantMap report = behaviorJson({}, metrics);
    for (const QString& section : {u"combatEfficiency"_s, u"advancedCombatEfficiency"_s})
        QCOMPARE(report.value(section).toMap().value(u"damagePerShot"_s).toString(), u"346"_s);
}

// A rated heavy tank destroyed with nothing done: weak against his vehicle's average in everything his class is
// judged on; no shots, so nothing said of his aim.
void TestAnalysisJson::weaknessesOfAnEmptyBattle()
{
    BattleMetrics metrics = zeroMetrics();
    // A vehicle id makes the battle rated against that vehicle's averages; deathReason 0 is what
    // brings in the survival weakness.
    metrics.vehicle.typeCompDescr = 1;
    metrics.deathReason = 0;
    const QVariantMap report = behaviorJson({}, metrics);
    const QVariantMap weaknesses = report.value(u"weaknessAnalysis"_s).toMap();
    // Four percent is the whole battle's rating, written as a percent text to a tenth.
    QCOMPARE(weaknesses.value(u"overallRating"_s).toString(), u"4.0%"_s);
    QCOMPARE(weaknesses.value(u"primaryWeaknesses"_s).toStringList(),
             QStringList(
                 {u"Мало шкоди як для цієї машини"_s, u"Мало знищених ворогів"_s, u"Броня майже не приймала удари"_s}));
    QCOMPARE(weaknesses.value(u"secondaryWeaknesses"_s).toStringList(), QStringList{u"Низька виживаність"_s});
    QCOMPARE(weaknesses.value(u"strengths"_s).toStringList(), QStringList());
}

// A T-34 battle with no stored history: set against the vehicle's expected damage, 491.322.
void TestAnalysisJson::historicalComparison()
{
    BattleMetrics metrics;
    metrics.vehicle.typeCompDescr = 1;
    metrics.vehicle.tier = 5;
    metrics.vehicle.vehicleClass = VehicleClass::Medium;
    metrics.damage = 2500;
    const QVariantMap report = behaviorJson({}, metrics);
    // The expected damage 491.322 is written as the whole-number text "491", and vsAverageDamage
    // uses the same figure.
    QCOMPARE(report.value(u"performancePrediction"_s).toMap().value(u"expectedDamage"_s).toString(), u"491"_s);
    const QVariantMap history = report.value(u"historicalComparison"_s).toMap();
    QCOMPARE(history.value(u"basis"_s).toString(), u"vehicleAverage"_s);
    QCOMPARE(history.value(u"vsAverageDamage"_s).toString(), u"491"_s);
    // (2500 − 491.322) / 491.322 ≈ 4.088, written as "408.8%".
    QCOMPARE(history.value(u"damageDeviation"_s).toString(), u"408.8%"_s);
    // The comparison repeats the report's own grade rather than computing another.
    QCOMPARE(history.value(u"performanceGrade"_s), report.value(u"performanceGrade"_s));
}

void TestAnalysisJson::positionsOfABattle()
{
    const ParsedReplay replay = ParsedReplay::fromJson(ordinaryReplayJson());
    BehaviorAssessment assessment = assessBehavior(replay, ordinaryMetrics());
    // The assessment's positions are replaced after assessBehavior, so only the serialization of
    // these figures is under test.
    assessment.positions = drivenBattle();
    const QVariantMap report = AnalysisJson::behavior(replay, ordinaryMetrics(), assessment);

    compareSections(report.value(u"positioning"_s), QVariantMap{
                                                        {u"x"_s, u"-12.50"_s},
                                                        {u"y"_s, u"99.00"_s},
                                                        {u"z"_s, u"40.25"_s},
                                                        {u"distanceToEnemies"_s, u"321.46"_s},
                                                        {u"distanceToAllies"_s, QVariant()},
                                                        {u"mapPosition"_s, u"20.0%"_s},
                                                        {u"zone"_s, u"E5"_s},
                                                        {u"coverUsage"_s, QVariant()},
                                                        {u"mobility"_s, QVariant()},
                                                        {u"distanceDriven"_s, u"1234"_s},
                                                        {u"averageSpeed"_s, u"15.1"_s},
                                                        {u"nearOwnBase"_s, u"12.3%"_s},
                                                        {u"ownThird"_s, u"50.0%"_s},
                                                        {u"middleThird"_s, u"30.0%"_s},
                                                        {u"enemyThird"_s, u"20.0%"_s},
                                                        {u"destroyedAt"_s,
                                                         QVariantMap{
                                                             {u"square"_s, u"F6"_s},
                                                             {u"x"_s, u"55.50"_s},
                                                             {u"z"_s, u"-20.00"_s},
                                                         }},
                                                    });
    const QVariantMap map = report.value(u"mapAnalysis"_s).toMap();
    // Both the preferred zone and the average position's square appear as E5, while effectiveness
    // stays null.
    QCOMPARE(map.value(u"preferredZone"_s), QVariant(u"E5"_s));
    QCOMPARE(map.value(u"averagePosition"_s), QVariant(u"E5"_s));
    QVERIFY(map.value(u"effectiveness"_s).isNull());
}

// Ranks as whole numbers from 1, shares as percents to a tenth, the teams' sums rounded; an unrated team has no
// average.
void TestAnalysisJson::teamContributionOfABattle()
{
    const ParsedReplay replay = ParsedReplay::fromJson(ordinaryReplayJson());
    BehaviorAssessment assessment = assessBehavior(replay, ordinaryMetrics());
    // The figures are set by hand after assessBehavior, so only their serialization is tested.
    TeamContribution part;
    part.teamSize = 15;
    part.damageRank = 2;
    part.experienceRank = 1;
    part.damageShare = 21.04;
    part.killShare = 33.333;
    // In output order: team 1, 15 players, damage 30120.4, 12 kills and an average WN8 of 1380.6.
    part.own = {1, 15, 30120.4, 12, 1380.6};
    // An unknown average WN8 must come out null, not zero.
    part.enemy = {2, 15, 25000, 9, std::nullopt};
    assessment.teamContribution = part;
    const QVariantMap report = AnalysisJson::behavior(replay, ordinaryMetrics(), assessment);
    // Shares stay doubles rounded to a tenth (21.04 → 21.0, 33.333 → 33.3); team sums become
    // qint64 by rounding (30120.4 → 30120, 1380.6 → 1381); wn8Rank is never set in this test and
    // comes out null.
    compareSections(report.value(u"teamContribution"_s),
                    QVariantMap{
                        {u"damageRank"_s, 2},
                        {u"experienceRank"_s, 1},
                        {u"wn8Rank"_s, QVariant()},
                        {u"teamSize"_s, 15},
                        {u"damageShare"_s, 21.0},
                        {u"killShare"_s, 33.3},
                        {u"ownTeam"_s, QVariantMap{{u"team"_s, 1},
                                                   {u"players"_s, 15},
                                                   {u"damage"_s, qint64(30120)},
                                                   {u"kills"_s, qint64(12)},
                                                   {u"averageWn8"_s, qint64(1381)}}},
                        {u"enemyTeam"_s, QVariantMap{{u"team"_s, 2},
                                                     {u"players"_s, 15},
                                                     {u"damage"_s, qint64(25000)},
                                                     {u"kills"_s, qint64(9)},
                                                     {u"averageWn8"_s, QVariant()}}},
                    });
}

// Expected values that no file can give (the files' are bounded), as a table built in code may hold them: the
// battle's WN8 is written at its bound, not as the 64-bit integer an infinity would have overflowed into.
void TestAnalysisJson::benchmarkOfExpectedValuesNearZero()
{
    constexpr quint32 t34 = 1;
    // A one-vehicle table whose first expected value is 1e-300, so a ratio against it is enormous.
    const ExpectedValuesTable table({{t34, u"ussr:R04_T-34"_s, {1e-300, 1.388, 0.986, 1.136, 54.807}}},
                                    GameReferenceData::load(QString()));
    // Rating must still succeed; the QVERIFY below guards the dereference.
    const std::optional<BattleRating> rating = rateBattle(t34, 5, {800, 2, 1, 0, 0}, table);
    QVERIFY(rating);
    const QVariantMap benchmark = AnalysisJson::benchmark(*rating);
    // The written WN8 is clamped to highestRating and still falls in the top band.
    QCOMPARE(benchmark.value(u"wn8"_s), QVariant(qint64(highestRating)));
    QCOMPARE(benchmark.value(u"band"_s), QVariant(u"superUnicum"_s));
    QVERIFY(benchmark.value(u"efficiency"_s).toLongLong() > 0);
}

void TestAnalysisJson::economy_data()
{
    QTest::addColumn<BattleEconomy>("economy");
    QTest::addColumn<QVariantMap>("expected");
    // net = 72894 − 16147 − 41240 − 20000 = −4493; the second figure, 32397, enters neither the
    // net nor the output.
    QTest::newRow("every cost known") << BattleEconomy{72894, 32397, 16147, 41240, 20000}
                                      << QVariantMap{{u"credits"_s, 72894.0},
                                                     {u"repairCost"_s, 16147.0},
                                                     {u"ammunitionCost"_s, 41240.0},
                                                     {u"consumablesCost"_s, 20000.0},
                                                     {u"net"_s, -4493.0}};
    // An unknown repair cost makes the net null too, while a zero consumables cost stays 0.0
    // rather than null.
    QTest::newRow("an unknown cost and so the net are null") << BattleEconomy{50000, 30000, std::nullopt, 9000, 0}
                                                             << QVariantMap{{u"credits"_s, 50000.0},
                                                                            {u"repairCost"_s, QVariant()},
                                                                            {u"ammunitionCost"_s, 9000.0},
                                                                            {u"consumablesCost"_s, 0.0},
                                                                            {u"net"_s, QVariant()}};
}

void TestAnalysisJson::economy()
{
    QFETCH(BattleEconomy, economy);
    QFETCH(QVariantMap, expected);
    compareSections(AnalysisJson::economy(economy), expected);
}

// Runs the tests under a QCoreApplication; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestAnalysisJson)
#include "tst_analysisjson.moc"

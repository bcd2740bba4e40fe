/*
 * Qt tests for BehaviorAnalyzer and its weakness and win prediction helpers. analyzeBehavior takes
 * a replay map and a metrics map and returns a report of 16 named sections, whose values are
 * mostly preformatted texts. The tests compare these sections, recursively through
 * compareSections, against fixed battles built by the helpers below. All slots share one const
 * analyzer, and initTestCase first switches the default locale, so every later check also proves
 * that number texts keep a dot. Other slots call the lower-level steps directly: feature vector,
 * predict, prediction model and weakness assessment.
 */
#include "analysis/behavior/behavioranalyzer.h"
#include "analysis/behavior/weaknessanalysis.h"
#include "analysis/behavior/winprediction.h"

#include <QDateTime>
#include <QLocale>
#include <QTest>

// Lets weaknessAdvice_data put a WeaknessAnalysis into a QTest column.
Q_DECLARE_METATYPE(WeaknessAnalysis)

using namespace Qt::StringLiterals;

namespace {

// A tier 8 medium tank with 2450 damage on Mountain Pass.
QVariantMap ordinaryMetrics()
{
    return {
        {u"cleanVehicleName"_s, u"T-44-100"_s},
        {u"vehicleTier"_s, 8},
        {u"vehicleType"_s, u"mediumTank"_s},
        {u"totalDamageDealt"_s, 2450.0},
        {u"damageAssisted"_s, 830.0},
        {u"damageBlockedByArmor"_s, 400.0},
        {u"potentialDamageReceived"_s, 3100.0},
        {u"kills"_s, 2.0},
        {u"spotted"_s, 3.0},
        {u"shots"_s, 9.0},
        {u"hits"_s, 7.0},
        {u"piercings"_s, 6.0},
        {u"avgDmgPerPen"_s, 408},
        {u"achievementsCount"_s, 1},
        {u"isFirstBlood"_s, true},
    };
}

// Supplies only the map display name and the player name, which the report echoes back.
QVariantMap ordinaryReplay()
{
    return {{u"mapDisplayName"_s, u"Mountain Pass"_s}, {u"playerName"_s, u"Tanker_UA"_s}};
}

// A player-not-found battle of a known tier 8 heavy tank.
QVariantMap zeroMetrics()
{
    // Every measured figure is zero and assists, kills and spotting are absent. The report must
    // therefore still give 0.0% accuracy rather than the result of a division by zero.
    return {
        {u"cleanVehicleName"_s, u"IS-3"_s},
        {u"vehicleTier"_s, 8},
        {u"vehicleType"_s, u"heavyTank"_s},
        {u"totalDamageDealt"_s, 0.0},
        {u"potentialDamageReceived"_s, 0.0},
        {u"shots"_s, 0.0},
        {u"hits"_s, 0.0},
        {u"piercings"_s, 0.0},
    };
}

// Builds a section of key to text pairs. Keys beyond the end of texts get 0.0%, so an empty text
// list gives an all-zero section, as in the teamInteraction row.
QVariantMap percentSection(const QStringList& keys, const QStringList& texts)
{
    QVariantMap section;
    for (qsizetype i = 0; i < keys.size(); ++i)
        section.insert(keys[i], texts.value(i, u"0.0%"_s));
    return section;
}

// Compares nested report sections: non-map values directly, and maps first by their sorted key
// lists, then value by value. A failing QCOMPARE returns only from the innermost call, so each
// level checks currentTestFailed and adds its own key with QFAIL, leaving a path of keys in the
// log.
void compareSections(const QVariant& actual, const QVariant& expected)
{
    if (expected.typeId() != QMetaType::QVariantMap) {
        QCOMPARE(actual, expected);
        return;
    }
    const QVariantMap actualMap = actual.toMap();
    const QVariantMap expectedMap = expected.toMap();
    QCOMPARE(actualMap.keys(), expectedMap.keys());
    for (auto it = expectedMap.cbegin(); it != expectedMap.cend(); ++it) {
        compareSections(actualMap.value(it.key()), it.value());
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(u"in key "_s + it.key()));
    }
}

// Builds a weakness assessment from five behaviour scores, with fixed combat figures and empty
// remaining inputs. With accuracy and penetration at 50 and survival at 100, the weaknessAdvice
// rows expect no secondary weaknesses, so only the five scores drive the output.
WeaknessAnalysis weaknessesOf(double aggressiveness, double defensiveness, double supportiveness, double positioning,
                              double initiative)
{
    BehaviorProfile profile;
    profile.aggressiveness = aggressiveness;
    profile.defensiveness = defensiveness;
    profile.supportiveness = supportiveness;
    profile.positioning = positioning;
    profile.initiative = initiative;
    CombatEfficiency combat;
    combat.accuracy = 50;
    combat.penetrationRate = 50;
    combat.survivalRate = 100;
    return assessWeaknesses(profile, {}, combat, {});
}

} // namespace

class TestBehaviorReport final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ordinaryBattle_data();
    void ordinaryBattle();
    void timestampIsLocalTextDate();
    void emptyMetricsGiveEmptyReport();
    void playerNotFound();
    void unknownVehicleStillFillsEverySection();
    void missingNames();
    void mapNamedFromTheMapList();
    void damagePerShotIsWholeText();
    void weaknessesOfAnEmptyBattle();
    void weaknessAdvice_data();
    void weaknessAdvice();
    void prediction_data();
    void prediction();
    void predictSumsInIndexOrder();
    void riskBands_data();
    void riskBands();
    void importantFeatures();
    void historicalComparison();

private:
    // One analyzer shared by every slot; being const, it allows only const method calls.
    const BehaviorAnalyzer m_analyzer;
};

void TestBehaviorReport::initTestCase()
{
    // A decimal comma locale: every number text must still use a dot.
    QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
}

void TestBehaviorReport::ordinaryBattle_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("performanceGrade") << u"performanceGrade"_s << QVariant(u"Непоганий"_s);
    QTest::newRow("detailedBehavior") << u"detailedBehavior"_s
                                      << QVariant(u"Високоагресивний стиль гри з активною атакою\n"_s);
    QTest::newRow("advancedTacticalPatterns")
        << u"advancedTacticalPatterns"_s
        << QVariant(percentSection({u"aggressiveness"_s, u"defensiveness"_s, u"supportiveness"_s, u"positioning"_s,
                                    u"mapControl"_s, u"initiative"_s, u"adaptability"_s, u"riskTaking"_s, u"patience"_s,
                                    u"decisionMaking"_s, u"resourceManagement"_s, u"situationalAwareness"_s},
                                   {u"100.0%"_s, u"37.1%"_s, u"23.8%"_s, u"65.4%"_s, u"21.2%"_s, u"100.0%"_s, u"0.0%"_s,
                                    u"57.9%"_s, u"0.0%"_s, u"76.7%"_s, u"0.0%"_s, u"29.6%"_s}));
    QTest::newRow("roleEffectiveness")
        << u"roleEffectiveness"_s
        << QVariant(percentSection({u"damageDealer"_s, u"scout"_s, u"support"_s, u"tank"_s, u"sniper"_s, u"brawler"_s},
                                   {u"49.9%"_s, u"34.5%"_s, u"13.2%"_s, u"12.1%"_s, u"62.9%"_s, u"43.4%"_s}));
    QTest::newRow("timeBasedAnalysis") << u"timeBasedAnalysis"_s
                                       << QVariant(percentSection(
                                              {u"earlyGame"_s, u"midGame"_s, u"lateGame"_s, u"clutchFactor"_s},
                                              {u"0.0%"_s, u"0.0%"_s, u"0.0%"_s, u"44.5%"_s}));
    // The six combatEfficiency keys and texts are reused as the first part of
    // advancedCombatEfficiency, whose lists extend them.
    const QStringList combatKeys = {u"accuracy"_s,     u"penetrationRate"_s, u"damagePerShot"_s,
                                    u"survivalRate"_s, u"killEfficiency"_s,  u"assistEfficiency"_s};
    // The texts match ratios of ordinaryMetrics: 7 hits of 9 shots reads 77.8%, 6 piercings of 7
    // hits reads 85.7%, and 2450 damage over 9 shots, about 272.2, is written whole as 272.
    const QStringList combatTexts = {u"77.8%"_s, u"85.7%"_s, u"272"_s, u"100.0%"_s, u"66.7%"_s, u"276.7%"_s};
    QTest::newRow("combatEfficiency") << u"combatEfficiency"_s << QVariant(percentSection(combatKeys, combatTexts));
    QTest::newRow("teamInteraction")
        << u"teamInteraction"_s
        << QVariant(percentSection({u"communication"_s, u"coordination"_s, u"leadership"_s, u"adaptability"_s}, {}));
    QTest::newRow("weaknessAnalysis") << u"weaknessAnalysis"_s
                                      << QVariant(QVariantMap{
                                             {u"primaryWeaknesses"_s, QStringList{u"Погана підтримка команди"_s}},
                                             {u"secondaryWeaknesses"_s, QStringList()},
                                             {u"improvementAreas"_s, QStringList{u"Фокусуйтеся на допомозі команді"_s}},
                                             {u"overallRating"_s, u"43.4%"_s},
                                         });
    QTest::newRow("advancedCombatEfficiency")
        << u"advancedCombatEfficiency"_s
        << QVariant(percentSection(combatKeys + QStringList{u"targetSelection"_s, u"timing"_s, u"ammoEfficiency"_s,
                                                            u"criticalHitRate"_s, u"moduleDamage"_s, u"crewDamage"_s,
                                                            u"fireRate"_s, u"reloadEfficiency"_s},
                                   combatTexts + QStringList{u"81.7%"_s, u"22.2%"_s, u"272.2%"_s, u"0.0%"_s, u"0.0%"_s,
                                                             u"0.0%"_s, u"1.8%"_s, u"0.0%"_s}));
    QTest::newRow("teamSynergy") << u"teamSynergy"_s
                                 << QVariant(percentSection(
                                        {u"coordination"_s, u"communication"_s, u"leadership"_s, u"adaptability"_s,
                                         u"roleFlexibility"_s, u"supportReadiness"_s, u"initiative"_s,
                                         u"conflictResolution"_s, u"resourceSharing"_s, u"tacticalAwareness"_s},
                                        {u"0.0%"_s, u"0.0%"_s, u"0.0%"_s, u"0.0%"_s, u"30.1%"_s, u"40.0%"_s, u"30.0%"_s,
                                         u"0.0%"_s, u"89.0%"_s, u"36.5%"_s}));
    QTest::newRow("mapAnalysis") << u"mapAnalysis"_s
                                 << QVariant(QVariantMap{
                                        {u"mapName"_s, u"Mountain Pass"_s},
                                        {u"mapType"_s, u"hills"_s},
                                        {u"effectiveness"_s, u"0.0%"_s},
                                        {u"preferredZone"_s, u"unknown"_s},
                                        {u"averagePosition"_s, u"0.0"_s},
                                    });
    QTest::newRow("positioning") << u"positioning"_s
                                 << QVariant(QVariantMap{
                                        {u"x"_s, u"0.00"_s},
                                        {u"y"_s, u"0.00"_s},
                                        {u"z"_s, u"0.00"_s},
                                        {u"distanceToEnemies"_s, u"0.00"_s},
                                        {u"distanceToAllies"_s, u"0.00"_s},
                                        {u"mapPosition"_s, u"0.0%"_s},
                                        {u"zone"_s, u"unknown"_s},
                                        {u"coverUsage"_s, u"0.0%"_s},
                                        {u"mobility"_s, u"0.0%"_s},
                                    });
    // predictionAccuracy equals the win probability, as the prediction slot checks, so the
    // saturated win chance shows here as 100.0%.
    QTest::newRow("machineLearning") << u"machineLearning"_s
                                     << QVariant(QVariantMap{
                                            {u"predictionAccuracy"_s, u"100.0%"_s},
                                            {u"importantFeatures"_s,
                                             QStringList{u"damage"_s, u"assists"_s, u"kills"_s}},
                                        });
    // vsAverageDamage repeats the battle's own 2450 damage, and the deviation reads 0.0%, as
    // historicalComparison also checks.
    QTest::newRow("historicalComparison")
        << u"historicalComparison"_s
        << QVariant(QVariantMap{
               {u"damageDeviation"_s, u"0.0%"_s},
               {u"vsAverageDamage"_s, u"2450"_s},
               {u"performanceGrade"_s, u"Нижче середнього"_s},
               {u"recommendations"_s, QVariantMap{{u"primary"_s, u"Покращте точність стрільби"_s},
                                                  {u"secondary"_s, u"Збільшіть активність в розвідці"_s},
                                                  {u"tertiary"_s, u"Практикуйте позиціонування"_s}}},
           });
    // expectedDamage is 10% above the damage dealt: 2450 * 1.1 = 2695.
    QTest::newRow("performancePrediction")
        << u"performancePrediction"_s
        << QVariant(QVariantMap{
               {u"winProbability"_s, u"100.0%"_s},
               {u"expectedDamage"_s, u"2695"_s},
               {u"riskLevel"_s, u"Низький"_s},
               {u"recommendedStrategy"_s, u"Агресивна тактика, лідерство в команді"_s},
           });
    // The time stamp changes on every run, so ordinaryBattle removes it before comparing;
    // timestampIsLocalTextDate checks it instead.
    QTest::newRow("detailedReport without its time stamp")
        << u"detailedReport"_s
        << QVariant(QVariantMap{
               {u"summary"_s, u"Детальний звіт про поведінку гравця"_s},
               {u"playerName"_s, u"Tanker_UA"_s},
               {u"vehicleName"_s, u"T-44-100"_s},
           });
}

void TestBehaviorReport::ordinaryBattle()
{
    QFETCH(QString, section);
    QFETCH(QVariant, expected);

    // The report is rebuilt for every row. The timestamp is removed and the trimmed map written
    // back, so the rest of detailedReport can be compared exactly.
    QVariantMap report = m_analyzer.analyzeBehavior(ordinaryReplay(), ordinaryMetrics());
    QCOMPARE(report.size(), 16);
    QVariantMap detailedReport = report.value(u"detailedReport"_s).toMap();
    detailedReport.remove(u"timestamp"_s);
    report.insert(u"detailedReport"_s, detailedReport);

    QVERIFY(report.contains(section));
    compareSections(report.value(section), expected);
}

void TestBehaviorReport::timestampIsLocalTextDate()
{
    // TextDate keeps whole seconds only, so the parsed stamp can fall up to a second before the
    // call; the lower bound is moved back 1000 ms to allow for that.
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-1000);
    const QVariantMap report = m_analyzer.analyzeBehavior(ordinaryReplay(), ordinaryMetrics());
    const QDateTime after = QDateTime::currentDateTime();

    const QString timestamp = report.value(u"detailedReport"_s).toMap().value(u"timestamp"_s).toString();
    const QDateTime stamped = QDateTime::fromString(timestamp, Qt::TextDate);
    QVERIFY2(stamped.isValid(), qPrintable(timestamp));
    QVERIFY(stamped >= before && stamped <= after);
}

void TestBehaviorReport::emptyMetricsGiveEmptyReport()
{
    // Without metrics no section is produced, even when the replay is valid.
    QVERIFY(m_analyzer.analyzeBehavior(ordinaryReplay(), {}).isEmpty());
}

void TestBehaviorReport::playerNotFound()
{
    // At tiers 8 to 11, an all-zero battle still fills all 16 sections and gets an ordinary grade
    // text, not the data error one.
    for (int tier : {8, 9, 10, 11}) {
        QVariantMap metrics = zeroMetrics();
        metrics.insert(u"vehicleTier"_s, tier);
        const QVariantMap report = m_analyzer.analyzeBehavior(ordinaryReplay(), metrics);
        QCOMPARE(report.size(), 16);
        QCOMPARE(report.value(u"performanceGrade"_s).toString(), u"Жахливий"_s);
    }
    const QVariantMap report = m_analyzer.analyzeBehavior(ordinaryReplay(), zeroMetrics());
    // With zero shots, accuracy is 0.0%, damage per shot is 0 and survival reads 100.0%. Among the
    // roles only scout is non-zero, at 20.0%.
    const QVariantMap combat = report.value(u"combatEfficiency"_s).toMap();
    QCOMPARE(combat.value(u"accuracy"_s).toString(), u"0.0%"_s);
    QCOMPARE(combat.value(u"damagePerShot"_s).toString(), u"0"_s);
    QCOMPARE(combat.value(u"survivalRate"_s).toString(), u"100.0%"_s);
    compareSections(report.value(u"roleEffectiveness"_s),
                    percentSection({u"damageDealer"_s, u"scout"_s, u"support"_s, u"tank"_s, u"sniper"_s, u"brawler"_s},
                                   {u"0.0%"_s, u"20.0%"_s}));
}

void TestBehaviorReport::unknownVehicleStillFillsEverySection()
{
    // Tier 0 with an unknown type gives the data error grade text, yet every section is still
    // filled and the damage forecast stays 2450 * 1.1 = 2695.
    QVariantMap metrics = ordinaryMetrics();
    metrics.insert(u"vehicleTier"_s, 0);
    metrics.insert(u"vehicleType"_s, u"unknown"_s);
    const QVariantMap report = m_analyzer.analyzeBehavior(ordinaryReplay(), metrics);
    QCOMPARE(report.size(), 16);
    QCOMPARE(report.value(u"performanceGrade"_s).toString(), u"Неможливо визначити (помилка даних)"_s);
    QCOMPARE(report.value(u"performancePrediction"_s).toMap().value(u"expectedDamage"_s).toString(), u"2695"_s);
}

void TestBehaviorReport::missingNames()
{
    // With an empty replay and no vehicle name, the map falls back to Unknown and mixed, and the
    // player and vehicle names fall back to one placeholder text.
    QVariantMap metrics = ordinaryMetrics();
    metrics.remove(u"cleanVehicleName"_s);
    const QVariantMap report = m_analyzer.analyzeBehavior({}, metrics);
    const QVariantMap map = report.value(u"mapAnalysis"_s).toMap();
    QCOMPARE(map.value(u"mapName"_s).toString(), u"Unknown"_s);
    QCOMPARE(map.value(u"mapType"_s).toString(), u"mixed"_s);
    const QVariantMap detailedReport = report.value(u"detailedReport"_s).toMap();
    QCOMPARE(detailedReport.value(u"playerName"_s).toString(), u"Невідомо"_s);
    QCOMPARE(detailedReport.value(u"vehicleName"_s).toString(), u"Невідомо"_s);
}

// A Russian client's name of the map: shown in Ukrainian, its kind read from the English name.
void TestBehaviorReport::mapNamedFromTheMapList()
{
    const QVariantMap replay{{u"mapName"_s, u"37_caucasus"_s}, {u"mapDisplayName"_s, u"Горный перевал"_s}};
    const QVariantMap map = m_analyzer.analyzeBehavior(replay, ordinaryMetrics()).value(u"mapAnalysis"_s).toMap();
    // The shown name is taken from the map list entry found by the mapName id, not from the
    // display name passed in.
    QCOMPARE(map.value(u"mapName"_s).toString(), u"Перевал"_s);
    QCOMPARE(map.value(u"mapType"_s).toString(), u"hills"_s);
}

void TestBehaviorReport::damagePerShotIsWholeText()
{
    // Sparse metrics are enough. Damage per shot is rounded to a whole number in both combat
    // sections: 3456 / 10 = 345.6 gives 346.
    const QVariantMap metrics = {{u"totalDamageDealt"_s, 3456.0}, {u"shots"_s, 10.0}};
    const QVariantMap report = m_analyzer.analyzeBehavior({}, metrics);
    for (const QString& section : {u"combatEfficiency"_s, u"advancedCombatEfficiency"_s})
        QCOMPARE(report.value(section).toMap().value(u"damagePerShot"_s).toString(), u"346"_s);
}

void TestBehaviorReport::weaknessesOfAnEmptyBattle()
{
    // An all-zero battle with no replay raises four primary weaknesses, both secondary ones and
    // two pieces of advice.
    const WeaknessAnalysis weaknesses = m_analyzer.analyzeWeaknesses({}, zeroMetrics());
    QCOMPARE(weaknesses.primaryWeaknesses, QStringList({u"Низька агресивність"_s, u"Погана підтримка команди"_s,
                                                        u"Неправильне позиціонування"_s, u"Відсутність ініціативи"_s}));
    QCOMPARE(weaknesses.secondaryWeaknesses,
             QStringList({u"Низька точність стрільби"_s, u"Погана ефективність пробиття"_s}));
    QCOMPARE(weaknesses.improvementAreas,
             QStringList({u"Практикуйте більш активну гру в наступних боях"_s, u"Фокусуйтеся на допомозі команді"_s}));
    // The rating is a weighted sum: 0.3 * 10 + 0.3 * 20 / 3 + 0.2 * 100 / 3 = 3 + 2 + 6.67 =
    // 11.67. The report shows it with one decimal as 11.7%.
    QCOMPARE(weaknesses.overallRating, 0.3 * 10 + 0.3 * 20 / 3 + 0.2 * 100 / 3);

    const QVariantMap report = m_analyzer.analyzeBehavior({}, zeroMetrics());
    QCOMPARE(report.value(u"weaknessAnalysis"_s).toMap().value(u"overallRating"_s).toString(), u"11.7%"_s);
}

void TestBehaviorReport::weaknessAdvice_data()
{
    QTest::addColumn<WeaknessAnalysis>("weaknesses");
    QTest::addColumn<QStringList>("primary");
    QTest::addColumn<QStringList>("advice");

    // The threshold is strict: scores of exactly 30 raise nothing, while 29.9 in defence does.
    // Advice exists only for aggressiveness, defence and support, so weak positioning and
    // initiative add primary weaknesses without advice. Both lists keep the order of the five
    // scores.
    QTest::newRow("nothing below 30") << weaknessesOf(30, 30, 30, 30, 30) << QStringList() << QStringList();
    QTest::newRow("weak defence only") << weaknessesOf(50, 29.9, 50, 50, 50) << QStringList{u"Слабка оборона"_s}
                                       << QStringList{u"Вивчайте тактики використання покриття"_s};
    QTest::newRow("positioning and initiative bring no advice")
        << weaknessesOf(50, 50, 50, 10, 10) << QStringList{u"Неправильне позиціонування"_s, u"Відсутність ініціативи"_s}
        << QStringList();
    QTest::newRow("all five") << weaknessesOf(0, 0, 0, 0, 0)
                              << QStringList{u"Низька агресивність"_s, u"Слабка оборона"_s,
                                             u"Погана підтримка команди"_s, u"Неправильне позиціонування"_s,
                                             u"Відсутність ініціативи"_s}
                              << QStringList{u"Практикуйте більш активну гру в наступних боях"_s,
                                             u"Вивчайте тактики використання покриття"_s,
                                             u"Фокусуйтеся на допомозі команді"_s};
}

void TestBehaviorReport::weaknessAdvice()
{
    QFETCH(WeaknessAnalysis, weaknesses);
    QFETCH(QStringList, primary);
    QFETCH(QStringList, advice);
    QCOMPARE(weaknesses.primaryWeaknesses, primary);
    QCOMPARE(weaknesses.improvementAreas, advice);
    QCOMPARE(weaknesses.secondaryWeaknesses, QStringList());
}

void TestBehaviorReport::prediction_data()
{
    QTest::addColumn<QVariantMap>("metrics");
    QTest::addColumn<QString>("winProbability");
    QTest::addColumn<QString>("riskLevel");
    QTest::addColumn<QString>("strategy");

    const QString cautious = u"Обережна тактика, фокус на виживанні"_s;
    const QString balanced = u"Збалансований підхід, активна підтримка команди"_s;
    const QString aggressive = u"Агресивна тактика, лідерство в команді"_s;

    // Empty and all-zero metrics both predict exactly 0.6. Kills of -1 and -4 give 0.5 and 0.2, so
    // each kill moves the sum by 0.1, and a large negative damage pushes it below zero, where it
    // is held at 0. Risk and strategy follow the band: below 0.3 is high and cautious, below 0.6
    // medium and balanced, and from 0.6 up low and aggressive.
    QTest::newRow("all zero is exactly 0.6") << zeroMetrics() << u"60.0%"_s << u"Низький"_s << aggressive;
    QTest::newRow("empty map is exactly 0.6") << QVariantMap() << u"60.0%"_s << u"Низький"_s << aggressive;
    QTest::newRow("ordinary battle saturates") << ordinaryMetrics() << u"100.0%"_s << u"Низький"_s << aggressive;
    QTest::newRow("one kill fewer: medium risk")
        << QVariantMap{{u"kills"_s, -1.0}} << u"50.0%"_s << u"Середній"_s << balanced;
    QTest::newRow("four kills fewer: high risk")
        << QVariantMap{{u"kills"_s, -4.0}} << u"20.0%"_s << u"Високий"_s << cautious;
    QTest::newRow("negative sum gives 0")
        << QVariantMap{{u"totalDamageDealt"_s, -10000.0}} << u"0.0%"_s << u"Високий"_s << cautious;
}

void TestBehaviorReport::prediction()
{
    QFETCH(QVariantMap, metrics);
    QFETCH(QString, winProbability);
    QFETCH(QString, riskLevel);
    QFETCH(QString, strategy);

    const QVariantMap prediction = m_analyzer.predictPerformance({}, metrics);
    QCOMPARE(prediction.value(u"winProbability"_s).toString(), winProbability);
    QCOMPARE(prediction.value(u"riskLevel"_s).toString(), riskLevel);
    QCOMPARE(prediction.value(u"recommendedStrategy"_s).toString(), strategy);
    // predictionAccuracy from buildPredictionModel, formatted to one decimal, must match the win
    // probability text for the same metrics.
    QCOMPARE(u"%1%"_s.arg(QString::number(m_analyzer.buildPredictionModel({}, metrics).predictionAccuracy, 'f', 1)),
             winProbability);
}

void TestBehaviorReport::predictSumsInIndexOrder()
{
    // The zero battle maps to ten features, two of them non-zero. The == check demands exactly
    // 0.6, which QCOMPARE's fuzzy double comparison would not, so the weighted sum must be added
    // in a fixed order. Vectors of 3 or 0 entries give 0.5, while 11 entries are still scored, and
    // a large first feature saturates the result at 1.0.
    const QList<double> zeroBattle = m_analyzer.buildFeatureVector(zeroMetrics());
    QCOMPARE(zeroBattle, QList<double>({0, 0, 0, 0, 0, 0, 300, 0, 30, 0}));
    QVERIFY(m_analyzer.predict(zeroBattle) == 0.6);
    QCOMPARE(m_analyzer.predict({1, 2, 3}), 0.5);
    QCOMPARE(m_analyzer.predict({}), 0.5);
    QCOMPARE(m_analyzer.predict({5000, 0, 0, 0, 0, 0, 300, 0, 30, 0, 99}), 1.0);
}

void TestBehaviorReport::riskBands_data()
{
    QTest::addColumn<double>("probability");
    QTest::addColumn<QString>("riskLevel");

    // 0.3 and 0.6 each open the next band up, so every band includes its lower edge.
    QTest::newRow("0") << 0.0 << u"Високий"_s;
    QTest::newRow("just below 0.3") << 0.29999 << u"Високий"_s;
    QTest::newRow("0.3") << 0.3 << u"Середній"_s;
    QTest::newRow("just below 0.6") << 0.59999 << u"Середній"_s;
    QTest::newRow("0.6") << 0.6 << u"Низький"_s;
    QTest::newRow("1") << 1.0 << u"Низький"_s;
}

void TestBehaviorReport::riskBands()
{
    QFETCH(double, probability);
    QFETCH(QString, riskLevel);
    QCOMPARE(WinPrediction::outlookFor(probability).riskLevel, riskLevel);
}

void TestBehaviorReport::importantFeatures()
{
    // Both battles rank damage, assists and kills. selectImportantFeatures orders names by
    // importance, highest first. From four inputs only three come back, leaving out d, the lowest
    // at 0; with two inputs both are kept.
    const QStringList expected = {u"damage"_s, u"assists"_s, u"kills"_s};
    QCOMPARE(m_analyzer.buildPredictionModel({}, zeroMetrics()).importantFeatures, expected);
    QCOMPARE(m_analyzer.buildPredictionModel({}, ordinaryMetrics()).importantFeatures, expected);

    const QMap<QString, double> importance = {{u"a"_s, 1}, {u"b"_s, 3}, {u"c"_s, 2}, {u"d"_s, 0}};
    QCOMPARE(m_analyzer.selectImportantFeatures(importance), QStringList({u"b"_s, u"c"_s, u"a"_s}));
    QCOMPARE(m_analyzer.selectImportantFeatures({{u"x"_s, 1}, {u"y"_s, 2}}), QStringList({u"y"_s, u"x"_s}));
}

void TestBehaviorReport::historicalComparison()
{
    // With damage alone, expected damage is 2500 * 1.1 = 2750. The history comparison repeats 2500
    // as vsAverageDamage, with 0.0% deviation.
    const QVariantMap metrics = {{u"totalDamageDealt"_s, 2500.0}};
    QCOMPARE(m_analyzer.predictPerformance({}, metrics).value(u"expectedDamage"_s).toString(), u"2750"_s);
    const QVariantMap history = m_analyzer.compareWithHistory({}, metrics);
    QCOMPARE(history.value(u"vsAverageDamage"_s).toString(), u"2500"_s);
    QCOMPARE(history.value(u"damageDeviation"_s).toString(), u"0.0%"_s);
}

QTEST_GUILESS_MAIN(TestBehaviorReport)
#include "tst_behaviorreport.moc"

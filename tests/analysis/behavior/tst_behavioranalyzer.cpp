#include "analysis/behavior/behavioranalyzer.h"
#include "analysis/behavior/performancegrade.h"
#include "analysis/behavior/weaknessanalysis.h"
#include "analysis/behavior/winprediction.h"
#include "analysis/metrics/metricscalculator.h"
#include "common/samplebattles.h"
#include "replay/replayparser.h"

#include <QDir>
#include <QLocale>
#include <QTest>

Q_DECLARE_METATYPE(WeaknessAnalysis)
Q_DECLARE_METATYPE(Weakness)
Q_DECLARE_METATYPE(WinPrediction::RiskLevel)
Q_DECLARE_METATYPE(BattleMetrics)

using namespace Qt::StringLiterals;
using namespace SampleBattles;

namespace {

BattleMetrics withFigure(double BattleMetrics::*figure, double value)
{
    BattleMetrics metrics;
    metrics.*figure = value;
    return metrics;
}

// The percent texts a player reads: one decimal, a dot.
QString percentText(double percent)
{
    return QString::number(percent, 'f', 1) + u'%';
}

ParsedReplay ordinaryReplay()
{
    return ParsedReplay::fromJson(ordinaryReplayJson());
}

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
    return assessWeaknesses(profile, {}, combat);
}

} // namespace

Q_DECLARE_METATYPE(ShotEvent)
Q_DECLARE_METATYPE(std::optional<DamageHistory>)
Q_DECLARE_METATYPE(std::optional<double>)

class TestBehaviorAnalyzer final : public QObject
{
    Q_OBJECT

private slots:
    void gradeAndMap_data();
    void gradeAndMap();
    void ordinaryBattle();
    void againstTheVehicleAverage();
    void damageByPhase_data();
    void damageByPhase();
    void firstDamageTaken_data();
    void firstDamageTaken();
    void positionsOfARealBattle();
    void historicalComparison_data();
    void historicalComparison();
    void weaknessesOfAnEmptyBattle();
    void primaryWeaknesses_data();
    void primaryWeaknesses();
    void prediction_data();
    void prediction();
    void predictSumsInIndexOrder();
    void riskBands_data();
    void riskBands();
    void importantFeatures();

private:
    const BehaviorAnalyzer m_analyzer;
};

void TestBehaviorAnalyzer::gradeAndMap_data()
{
    QTest::addColumn<BattleMetrics>("metrics");
    QTest::addColumn<QVariantMap>("replay");
    QTest::addColumn<PerformanceGrade>("grade");
    QTest::addColumn<QString>("mapName");
    QTest::addColumn<QString>("mapType");

    BattleMetrics unknownVehicle = ordinaryMetrics();
    unknownVehicle.vehicle.tier = 0;
    unknownVehicle.vehicle.vehicleClass = VehicleClass::Unknown;
    QTest::newRow("ordinary battle") << ordinaryMetrics() << ordinaryReplayJson() << PerformanceGrade::Decent
                                     << u"Mountain Pass"_s << u"hills"_s;
    QTest::newRow("player not found") << zeroMetrics() << ordinaryReplayJson() << PerformanceGrade::Terrible
                                      << u"Mountain Pass"_s << u"hills"_s;
    QTest::newRow("unknown vehicle") << unknownVehicle << ordinaryReplayJson() << PerformanceGrade::DataError
                                     << u"Mountain Pass"_s << u"hills"_s;
    QTest::newRow("no map") << ordinaryMetrics() << QVariantMap() << PerformanceGrade::Decent << u"Unknown"_s
                            << u"mixed"_s;
    // A Russian client's name of the map: shown in Ukrainian, its kind read from the English name.
    QTest::newRow("map from the map list")
        << ordinaryMetrics()
        << QVariantMap{{u"mapName"_s, u"37_caucasus"_s}, {u"mapDisplayName"_s, u"Горный перевал"_s}}
        << PerformanceGrade::Decent << u"Перевал"_s << u"hills"_s;
}

void TestBehaviorAnalyzer::gradeAndMap()
{
    QFETCH(BattleMetrics, metrics);
    QFETCH(QVariantMap, replay);
    QFETCH(PerformanceGrade, grade);
    QFETCH(QString, mapName);
    QFETCH(QString, mapType);

    const BehaviorAssessment assessment = m_analyzer.analyzeBehavior(ParsedReplay::fromJson(replay), metrics);
    QCOMPARE(assessment.grade, grade);
    QCOMPARE(assessment.mapName, mapName);
    QCOMPARE(assessment.mapType, mapType);
}

void TestBehaviorAnalyzer::ordinaryBattle()
{
    const BehaviorAssessment assessment = m_analyzer.analyzeBehavior(ordinaryReplay(), ordinaryMetrics());
    QCOMPARE(assessment.style.approach, PlayStyle::Approach::Aggressive);
    QVERIFY(!assessment.style.usesCoverAndArmour && !assessment.style.supportsTeam);
    QCOMPARE(assessment.weaknesses.primaryWeaknesses, QList<Weakness>{Weakness::PoorTeamSupport});
    // Without a vehicle id nothing is expected of the battle.
    QVERIFY(!assessment.rating && !assessment.expectedDamage);
    QCOMPARE(assessment.model.importantFeatures, QStringList({u"damage"_s, u"assists"_s, u"kills"_s}));
}

// The T-34's row of the built-in table: 491.322 damage expected per battle.
void TestBehaviorAnalyzer::againstTheVehicleAverage()
{
    BattleMetrics metrics;
    metrics.vehicle.typeCompDescr = 1;
    metrics.vehicle.tier = 5;
    metrics.vehicle.vehicleClass = VehicleClass::Medium;
    metrics.damage = 800;
    metrics.spotted = 2;
    metrics.kills = 1;
    const BehaviorAssessment assessment = m_analyzer.analyzeBehavior({}, metrics);
    QVERIFY(assessment.rating && !assessment.rating->fromClassAverage);
    QCOMPARE(assessment.expectedDamage, std::optional(491.322));
    QVERIFY2(qAbs(assessment.rating->wn8 - 2569.13) < 0.01, qPrintable(QString::number(assessment.rating->wn8)));
    QCOMPARE(assessment.grade, PerformanceGrade::Reference);
    QCOMPARE(assessment.history->basis, HistoricalComparison::Basis::VehicleAverage);
    QCOMPARE(qRound(assessment.history->damageDeviation), 63);
}

namespace {

ShotEvent hit(float timestamp, quint32 attacker, quint32 target, qint16 damage, bool friendlyFire = false)
{
    ShotEvent event;
    event.timestamp = timestamp;
    event.attackerId = attacker;
    event.targetId = target;
    event.damage = damage;
    event.isFriendlyFire = friendlyFire;
    return event;
}

// The recorder (account 7) in vehicle 10 against vehicle 20; with a battle start, the stream announces the battle at
// that moment of the recording, after the countdown.
ParsedReplay battleWithHits(const QList<ShotEvent>& events, std::optional<float> battleStart = std::nullopt)
{
    ParsedReplay replay;
    if (battleStart)
        replay.streamTimes = StreamTimes{{{0, ArenaPeriod::Prebattle}, {*battleStart, ArenaPeriod::Battle}}, 900};
    replay.playerId = 7;
    ReplayVehicle recorder;
    recorder.entityId = 10;
    recorder.accountId = 7;
    replay.vehicles = {recorder};
    replay.shotEvents = events;
    return replay;
}

} // namespace

void TestBehaviorAnalyzer::damageByPhase_data()
{
    QTest::addColumn<QList<ShotEvent>>("events");
    QTest::addColumn<std::optional<float>>("battleStart");
    QTest::addColumn<QList<double>>("shares");

    const std::optional<float> unknownStart;
    QTest::newRow("one hit in each phase, bounds inclusive above")
        << QList<ShotEvent>{hit(10, 10, 20, 100), hit(180, 10, 20, 200), hit(420, 10, 20, 100)} << unknownStart
        << QList<double>{25, 50, 25};
    QTest::newRow("the phases count from the battle's start")
        << QList<ShotEvent>{hit(200, 10, 20, 100), hit(212, 10, 20, 300), hit(453, 10, 20, 100)} << std::optional(32.0f)
        << QList<double>{20, 60, 20};
    QTest::newRow("hits on him, on himself and on allies do not count")
        << QList<ShotEvent>{hit(500, 10, 20, 300), hit(20, 20, 10, 400), hit(30, 10, 10, 50), hit(40, 10, 30, 70, true)}
        << unknownStart << QList<double>{0, 0, 100};
    QTest::newRow("no damage dealt") << QList<ShotEvent>{hit(20, 20, 10, 400)} << unknownStart << QList<double>();
}

void TestBehaviorAnalyzer::damageByPhase()
{
    QFETCH(QList<ShotEvent>, events);
    QFETCH(std::optional<float>, battleStart);
    QFETCH(QList<double>, shares);
    const std::optional<DamagePhases> phases = damagePhases(battleWithHits(events, battleStart));
    QCOMPARE(phases.has_value(), !shares.isEmpty());
    if (phases)
        QCOMPARE((QList<double>{phases->earlyGame, phases->midGame, phases->lateGame}), shares);
}

// The first hit on him that did damage, by clock, whatever order the events come in, on the battle's clock.
void TestBehaviorAnalyzer::firstDamageTaken_data()
{
    QTest::addColumn<QList<ShotEvent>>("events");
    QTest::addColumn<std::optional<float>>("battleStart");
    QTest::addColumn<std::optional<double>>("clock");

    const std::optional<float> unknownStart;
    QTest::newRow("earliest of his hits")
        << QList<ShotEvent>{hit(95, 20, 10, 300), hit(62.5, 20, 10, 120)} << unknownStart << std::optional(62.5);
    QTest::newRow("a hit without damage and his own hits do not count")
        << QList<ShotEvent>{hit(40, 20, 10, 0), hit(50, 10, 20, 200), hit(70, 20, 10, 90)} << unknownStart
        << std::optional(70.0);
    QTest::newRow("seconds after the battle's start") << QList<ShotEvent>{hit(95, 20, 10, 300), hit(62.5, 20, 10, 120)}
                                                      << std::optional(40.0f) << std::optional(22.5);
    QTest::newRow("never hit") << QList<ShotEvent>{hit(50, 10, 20, 200)} << unknownStart << std::optional<double>();
}

void TestBehaviorAnalyzer::firstDamageTaken()
{
    QFETCH(QList<ShotEvent>, events);
    QFETCH(std::optional<float>, battleStart);
    QFETCH(std::optional<double>, clock);
    QCOMPARE(firstDamageTakenAt(battleWithHits(events, battleStart)), clock);
}

// The 1.19 battle on Mountain Pass has positions: the assessment says where the recorder went.
void TestBehaviorAnalyzer::positionsOfARealBattle()
{
    const ParsedReplay replay =
        ReplayParser()
            .parseReplay(
                QDir(QStringLiteral(VARNHOLT_REPLAYS_DIR)).filePath(u"1-1_19_0_2-37_caucasus-NA-full.wotreplay"_s))
            .value();
    const std::optional<BattleMetrics> metrics = MetricsCalculator().calculateMetrics(replay);
    QVERIFY(metrics);
    const BehaviorAssessment assessment = BehaviorAnalyzer().analyzeBehavior(replay, *metrics);
    QVERIFY(assessment.positions);
    QVERIFY(assessment.positions->distanceDriven > 0);
    QVERIFY(assessment.positions->preferredZone);
    QVERIFY(assessment.firstDamageTakenAt);
    QVERIFY(*assessment.firstDamageTakenAt > 0);
}

void TestBehaviorAnalyzer::historicalComparison_data()
{
    QTest::addColumn<std::optional<DamageHistory>>("history");
    QTest::addColumn<bool>("rated");
    QTest::addColumn<int>("basis");
    QTest::addColumn<double>("average");
    QTest::addColumn<double>("deviation");

    const int own = int(HistoricalComparison::Basis::OwnBattles);
    const int vehicle = int(HistoricalComparison::Basis::VehicleAverage);
    QTest::newRow("own battles first") << std::optional(DamageHistory{4, 1000, 200}) << true << own << 1000.0 << 50.0;
    QTest::newRow("else the vehicle's average") << std::optional<DamageHistory>() << true << vehicle << 600.0 << 150.0;
    QTest::newRow("neither") << std::optional<DamageHistory>() << false << -1 << 0.0 << 0.0;
}

void TestBehaviorAnalyzer::historicalComparison()
{
    QFETCH(std::optional<DamageHistory>, history);
    QFETCH(bool, rated);
    QFETCH(int, basis);
    QFETCH(double, average);
    QFETCH(double, deviation);
    BattleRating rating;
    rating.expected.damage = 600;
    const std::optional<HistoricalComparison> comparison =
        compareDamage(1500, history, rated ? std::optional(rating) : std::nullopt);
    QCOMPARE(comparison.has_value(), basis >= 0);
    if (!comparison)
        return;
    QCOMPARE(int(comparison->basis), basis);
    QCOMPARE(comparison->averageDamage, average);
    QCOMPARE(comparison->damageDeviation, deviation);
}

void TestBehaviorAnalyzer::weaknessesOfAnEmptyBattle()
{
    const WeaknessAnalysis weaknesses = m_analyzer.analyzeBehavior({}, zeroMetrics()).weaknesses;
    QCOMPARE(weaknesses.primaryWeaknesses, (QList<Weakness>{Weakness::LowAggressiveness, Weakness::PoorTeamSupport,
                                                            Weakness::WrongPositioning, Weakness::NoInitiative}));
    QCOMPARE(weaknesses.secondaryWeaknesses, (QList<Weakness>{Weakness::LowAccuracy, Weakness::PoorPenetration}));
    QCOMPARE(weaknesses.overallRating, 0.3 * 10 + 0.3 * 20 / 3 + 0.2 * 100 / 3);
}

void TestBehaviorAnalyzer::primaryWeaknesses_data()
{
    QTest::addColumn<WeaknessAnalysis>("weaknesses");
    QTest::addColumn<QList<Weakness>>("primary");

    QTest::newRow("nothing below 30") << weaknessesOf(30, 30, 30, 30, 30) << QList<Weakness>();
    QTest::newRow("weak defence only") << weaknessesOf(50, 29.9, 50, 50, 50) << QList<Weakness>{Weakness::WeakDefence};
    QTest::newRow("positioning and initiative")
        << weaknessesOf(50, 50, 50, 10, 10) << QList<Weakness>{Weakness::WrongPositioning, Weakness::NoInitiative};
    QTest::newRow("all five") << weaknessesOf(0, 0, 0, 0, 0)
                              << QList<Weakness>{Weakness::LowAggressiveness, Weakness::WeakDefence,
                                                 Weakness::PoorTeamSupport, Weakness::WrongPositioning,
                                                 Weakness::NoInitiative};
}

void TestBehaviorAnalyzer::primaryWeaknesses()
{
    QFETCH(WeaknessAnalysis, weaknesses);
    QFETCH(QList<Weakness>, primary);
    QCOMPARE(weaknesses.primaryWeaknesses, primary);
    QCOMPARE(weaknesses.secondaryWeaknesses, QList<Weakness>());
}

void TestBehaviorAnalyzer::prediction_data()
{
    QTest::addColumn<BattleMetrics>("metrics");
    QTest::addColumn<QString>("winProbability");
    QTest::addColumn<WinPrediction::RiskLevel>("risk");

    using enum WinPrediction::RiskLevel;
    QTest::newRow("all zero is exactly 0.6") << zeroMetrics() << u"60.0%"_s << Low;
    QTest::newRow("empty battle is exactly 0.6") << BattleMetrics() << u"60.0%"_s << Low;
    QTest::newRow("ordinary battle saturates") << ordinaryMetrics() << u"100.0%"_s << Low;
    QTest::newRow("one kill fewer: medium risk") << withFigure(&BattleMetrics::kills, -1) << u"50.0%"_s << Medium;
    QTest::newRow("four kills fewer: high risk") << withFigure(&BattleMetrics::kills, -4) << u"20.0%"_s << High;
    QTest::newRow("negative sum gives 0") << withFigure(&BattleMetrics::damage, -10000) << u"0.0%"_s << High;
}

void TestBehaviorAnalyzer::prediction()
{
    QFETCH(BattleMetrics, metrics);
    QFETCH(QString, winProbability);
    QFETCH(WinPrediction::RiskLevel, risk);

    const BehaviorAssessment assessment = m_analyzer.analyzeBehavior({}, metrics);
    QCOMPARE(percentText(100 * assessment.winProbability), winProbability);
    QCOMPARE(assessment.risk, risk);
}

void TestBehaviorAnalyzer::predictSumsInIndexOrder()
{
    const QList<double> zeroBattle = WinPrediction::featureVector(zeroMetrics());
    QCOMPARE(zeroBattle, QList<double>({0, 0, 0, 0, 0, 0, 300, 0, 30, 0}));
    QVERIFY(WinPrediction::predict(zeroBattle) == 0.6);
    QCOMPARE(WinPrediction::predict({1, 2, 3}), 0.5);
    QCOMPARE(WinPrediction::predict({}), 0.5);
    QCOMPARE(WinPrediction::predict({5000, 0, 0, 0, 0, 0, 300, 0, 30, 0, 99}), 1.0);
}

void TestBehaviorAnalyzer::riskBands_data()
{
    QTest::addColumn<double>("probability");
    QTest::addColumn<WinPrediction::RiskLevel>("risk");

    using enum WinPrediction::RiskLevel;
    QTest::newRow("0") << 0.0 << High;
    QTest::newRow("just below 0.3") << 0.29999 << High;
    QTest::newRow("0.3") << 0.3 << Medium;
    QTest::newRow("just below 0.6") << 0.59999 << Medium;
    QTest::newRow("0.6") << 0.6 << Low;
    QTest::newRow("1") << 1.0 << Low;
}

void TestBehaviorAnalyzer::riskBands()
{
    QFETCH(double, probability);
    QFETCH(WinPrediction::RiskLevel, risk);
    QCOMPARE(WinPrediction::riskLevelFor(probability), risk);
}

void TestBehaviorAnalyzer::importantFeatures()
{
    const QStringList expected = {u"damage"_s, u"assists"_s, u"kills"_s};
    QCOMPARE(m_analyzer.analyzeBehavior({}, zeroMetrics()).model.importantFeatures, expected);
    QCOMPARE(m_analyzer.analyzeBehavior({}, ordinaryMetrics()).model.importantFeatures, expected);

    const QMap<QString, double> importance = {{u"a"_s, 1}, {u"b"_s, 3}, {u"c"_s, 2}, {u"d"_s, 0}};
    QCOMPARE(WinPrediction::mostImportant(importance), QStringList({u"b"_s, u"c"_s, u"a"_s}));
    QCOMPARE(WinPrediction::mostImportant({{u"x"_s, 1}, {u"y"_s, 2}}), QStringList({u"y"_s, u"x"_s}));
}

QTEST_GUILESS_MAIN(TestBehaviorAnalyzer)
#include "tst_behavioranalyzer.moc"

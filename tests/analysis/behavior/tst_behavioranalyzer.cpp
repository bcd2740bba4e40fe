#include "analysis/behavior/behavioranalyzer.h"
#include "analysis/behavior/performancegrade.h"
#include "analysis/behavior/weaknessanalysis.h"
#include "analysis/metrics/metricscalculator.h"
#include "common/samplebattles.h"
#include "replay/replayparser.h"

#include <QDir>
#include <QLocale>
#include <QTest>

Q_DECLARE_METATYPE(BattleMetrics)
Q_DECLARE_METATYPE(FigureVerdict)

using namespace Qt::StringLiterals;
using namespace SampleBattles;

namespace {

ParsedReplay ordinaryReplay()
{
    return ParsedReplay::fromJson(ordinaryReplayJson());
}

// The ordinary battle in a vehicle the built-in table knows: the T-34, tier 5, 491.322 damage expected.
BattleMetrics ratedMetrics()
{
    BattleMetrics metrics = ordinaryMetrics();
    metrics.vehicle.typeCompDescr = 1;
    metrics.vehicle.tier = 5;
    return metrics;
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
    void weaknessesFromVerdicts();
};

void TestBehaviorAnalyzer::gradeAndMap_data()
{
    QTest::addColumn<BattleMetrics>("metrics");
    QTest::addColumn<QVariantMap>("replay");
    QTest::addColumn<PerformanceGrade>("grade");
    QTest::addColumn<QString>("mapType");

    BattleMetrics unknownVehicle = ordinaryMetrics();
    unknownVehicle.vehicle.tier = 0;
    unknownVehicle.vehicle.vehicleClass = VehicleClass::Unknown;
    BattleMetrics nothingDone = zeroMetrics();
    nothingDone.vehicle.typeCompDescr = 1;
    QTest::newRow("rated battle") << ratedMetrics() << ordinaryReplayJson() << PerformanceGrade::Reference
                                  << u"hills"_s;
    QTest::newRow("nothing done") << nothingDone << ordinaryReplayJson() << PerformanceGrade::Terrible << u"hills"_s;
    QTest::newRow("no vehicle id, no WN8")
        << ordinaryMetrics() << ordinaryReplayJson() << PerformanceGrade::DataError << u"hills"_s;
    QTest::newRow("unknown vehicle") << unknownVehicle << ordinaryReplayJson() << PerformanceGrade::DataError
                                     << u"hills"_s;
    QTest::newRow("no map") << ratedMetrics() << QVariantMap() << PerformanceGrade::Reference << u"mixed"_s;
    // A Russian client's name of the map: its kind read from the map list's English name.
    QTest::newRow("map from the map list")
        << ratedMetrics() << QVariantMap{{u"mapName"_s, u"37_caucasus"_s}, {u"mapDisplayName"_s, u"Горный перевал"_s}}
        << PerformanceGrade::Reference << u"hills"_s;
}

void TestBehaviorAnalyzer::gradeAndMap()
{
    QFETCH(BattleMetrics, metrics);
    QFETCH(QVariantMap, replay);
    QFETCH(PerformanceGrade, grade);
    QFETCH(QString, mapType);

    const BehaviorAssessment assessment = assessBehavior(ParsedReplay::fromJson(replay), metrics);
    QCOMPARE(assessment.grade, grade);
    QCOMPARE(assessment.mapType, mapType);
}

// Without a vehicle id nothing is expected of the battle: only the figures that need no average are judged, and
// there is no overall rating to give. Without results there is no team to compare with.
void TestBehaviorAnalyzer::ordinaryBattle()
{
    const BehaviorAssessment assessment = assessBehavior(ordinaryReplay(), ordinaryMetrics());
    QCOMPARE(assessment.style.approach, PlayStyle::Approach::Aggressive);
    QVERIFY(!assessment.style.usesCoverAndArmour && !assessment.style.supportsTeam);
    QVERIFY(!assessment.rating && !assessment.expectedDamage);
    QCOMPARE(assessment.weaknesses.primaryWeaknesses, QList<JudgedFigure>());
    QCOMPARE(assessment.weaknesses.strengths, QList<JudgedFigure>{JudgedFigure::Survival});
    QVERIFY(!assessment.weaknesses.overallRating);
    QVERIFY(!assessment.teamContribution);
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
    const BehaviorAssessment assessment = assessBehavior({}, metrics);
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
    const std::optional<BattleMetrics> metrics = calculateMetrics(replay);
    QVERIFY(metrics);
    const BehaviorAssessment assessment = assessBehavior(replay, *metrics);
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

// A rated battle with nothing done: every figure against the average is weak, the aim is not judged on no shots.
void TestBehaviorAnalyzer::weaknessesOfAnEmptyBattle()
{
    BattleMetrics metrics = zeroMetrics();
    metrics.vehicle.typeCompDescr = 1;
    metrics.vehicle.vehicleClass = VehicleClass::Medium;
    metrics.deathReason = 0;
    const WeaknessAnalysis weaknesses = assessBehavior({}, metrics).weaknesses;
    QCOMPARE(weaknesses.primaryWeaknesses,
             (QList<JudgedFigure>{JudgedFigure::Damage, JudgedFigure::Kills, JudgedFigure::TeamSupport}));
    QCOMPARE(weaknesses.secondaryWeaknesses, QList<JudgedFigure>{JudgedFigure::Survival});
    QCOMPARE(weaknesses.strengths, QList<JudgedFigure>());
    // Taking part alone rates a little WN8: the bottom of the worst grade's eighth.
    QVERIFY(weaknesses.overallRating && *weaknesses.overallRating > 0 && *weaknesses.overallRating < 12.5);
}

void TestBehaviorAnalyzer::weaknessesFromVerdicts()
{
    const QList<FigureVerdict> verdicts{
        {JudgedFigure::Damage, Verdict::Strong, 1.6},   {JudgedFigure::Kills, Verdict::Weak, 0},
        {JudgedFigure::Armour, Verdict::Usual, 0.4},    {JudgedFigure::Accuracy, Verdict::Weak, 50},
        {JudgedFigure::Survival, Verdict::Strong, 100},
    };
    const WeaknessAnalysis weaknesses = assessWeaknesses(verdicts, 2450.0);
    QCOMPARE(weaknesses.primaryWeaknesses, QList<JudgedFigure>{JudgedFigure::Kills});
    QCOMPARE(weaknesses.secondaryWeaknesses, QList<JudgedFigure>{JudgedFigure::Accuracy});
    QCOMPARE(weaknesses.strengths, (QList<JudgedFigure>{JudgedFigure::Damage, JudgedFigure::Survival}));
    QCOMPARE(weaknesses.overallRating, std::optional(87.5));
    QVERIFY(!assessWeaknesses(verdicts, std::nullopt).overallRating);
}

QTEST_GUILESS_MAIN(TestBehaviorAnalyzer)
#include "tst_behavioranalyzer.moc"

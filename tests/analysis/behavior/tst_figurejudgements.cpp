#include "analysis/behavior/figurejudgements.h"

#include <QTest>

Q_DECLARE_METATYPE(JudgedFigure)
Q_DECLARE_METATYPE(Verdict)
Q_DECLARE_METATYPE(VehicleClass)

namespace {

// What an average player does in the vehicle, in round figures.
BattleRating averagePlayer()
{
    BattleRating rating;
    rating.expected = {1000, 1, 1, 0.5, 50};
    return rating;
}

BattleMetrics battleOf(VehicleClass vehicleClass)
{
    BattleMetrics metrics;
    metrics.vehicle.vehicleClass = vehicleClass;
    metrics.damage = 1000;
    metrics.kills = 1;
    metrics.spotted = 1;
    metrics.assisted = 500;
    metrics.blocked = 500;
    metrics.shots = 10;
    metrics.hits = 7;
    metrics.piercings = 5;
    return metrics;
}

} // namespace

class TestFigureJudgements final : public QObject
{
    Q_OBJECT

private slots:
    void bounds_data();
    void bounds();
    void judgedAgainstTheVehicle_data();
    void judgedAgainstTheVehicle();
    void aStrongFigureExcusesAWeakOne_data();
    void aStrongFigureExcusesAWeakOne();
    void tooFewShotsSayNothing();
    void withoutAnAverageOnlyTheAimAndSurvival();
};

void TestFigureJudgements::bounds_data()
{
    QTest::addColumn<JudgedFigure>("figure");
    QTest::addColumn<VehicleClass>("vehicleClass");
    QTest::addColumn<double>("value");
    QTest::addColumn<Verdict>("verdict");

    using enum JudgedFigure;
    using enum Verdict;
    const VehicleClass medium = VehicleClass::Medium;
    QTest::newRow("damage just below half") << Damage << medium << 0.4999 << Weak;
    QTest::newRow("damage half exactly") << Damage << medium << 0.5 << Usual;
    QTest::newRow("damage just below 1.5") << Damage << medium << 1.4999 << Usual;
    QTest::newRow("damage 1.5 exactly") << Damage << medium << 1.5 << Strong;
    QTest::newRow("no kills") << Kills << medium << 0.0 << Weak;
    QTest::newRow("twice the kills") << Kills << medium << 2.0 << Strong;
    QTest::newRow("accuracy 64.9%") << Accuracy << medium << 64.9 << Weak;
    QTest::newRow("accuracy 85%") << Accuracy << medium << 85.0 << Strong;
    QTest::newRow("penetration 59.9%") << Penetration << medium << 59.9 << Weak;
    QTest::newRow("penetration 90%") << Penetration << medium << 90.0 << Strong;
    QTest::newRow("destroyed") << Survival << medium << 0.0 << Weak;
    QTest::newRow("survived half") << Survival << medium << 50.0 << Usual;
    QTest::newRow("survived") << Survival << medium << 100.0 << Strong;
    // A low value is a fault only where the figure is the class's job.
    QTest::newRow("a light tank that spots little") << Spotting << VehicleClass::Light << 0.0 << Weak;
    QTest::newRow("a heavy tank that spots little") << Spotting << VehicleClass::Heavy << 0.0 << Usual;
    QTest::newRow("a medium tank that assists little") << TeamSupport << medium << 0.1 << Weak;
    QTest::newRow("a heavy tank that assists little") << TeamSupport << VehicleClass::Heavy << 0.1 << Usual;
    QTest::newRow("a heavy tank that assists much") << TeamSupport << VehicleClass::Heavy << 0.75 << Strong;
    QTest::newRow("a heavy tank that blocks little") << Armour << VehicleClass::Heavy << 0.1 << Weak;
    QTest::newRow("a destroyer that blocks little") << Armour << VehicleClass::TankDestroyer << 0.1 << Usual;
    QTest::newRow("an unknown class is judged as any") << TeamSupport << VehicleClass::Unknown << 0.1 << Weak;
}

void TestFigureJudgements::bounds()
{
    QFETCH(JudgedFigure, figure);
    QFETCH(VehicleClass, vehicleClass);
    QFETCH(double, value);
    QFETCH(Verdict, verdict);
    QCOMPARE(FigureJudgements::verdictOf(figure, value, vehicleClass), verdict);
}

// The E 100 of the players' report: 2,368 assisted beside an expected damage near it is team support, not its lack.
void TestFigureJudgements::judgedAgainstTheVehicle_data()
{
    QTest::addColumn<VehicleClass>("vehicleClass");
    QTest::addColumn<double>("assisted");
    QTest::addColumn<Verdict>("support");

    QTest::newRow("a heavy tank's large assistance") << VehicleClass::Heavy << 2368.0 << Verdict::Strong;
    QTest::newRow("a medium tank's usual assistance") << VehicleClass::Medium << 500.0 << Verdict::Usual;
    QTest::newRow("a light tank's small assistance") << VehicleClass::Light << 200.0 << Verdict::Weak;
}

void TestFigureJudgements::judgedAgainstTheVehicle()
{
    QFETCH(VehicleClass, vehicleClass);
    QFETCH(double, assisted);
    QFETCH(Verdict, support);
    BattleMetrics metrics = battleOf(vehicleClass);
    metrics.assisted = assisted;
    const QList<FigureVerdict> verdicts = FigureJudgements::judgeBattle(metrics, averagePlayer());
    QCOMPARE(FigureJudgements::verdictIn(verdicts, JudgedFigure::TeamSupport), support);
    QCOMPARE(FigureJudgements::verdictIn(verdicts, JudgedFigure::Damage), Verdict::Usual);
    QCOMPARE(verdicts.size(), 8);
}

// A medium tank with twice his vehicle's damage supported his team, whatever he assisted; a heavy tank that dealt it
// from behind cover used his armour as he should; a light tank whose assistance is strong spotted enough.
void TestFigureJudgements::aStrongFigureExcusesAWeakOne_data()
{
    QTest::addColumn<VehicleClass>("vehicleClass");
    QTest::addColumn<double>("damage");
    QTest::addColumn<double>("assisted");
    QTest::addColumn<double>("spotted");
    QTest::addColumn<double>("blocked");
    QTest::addColumn<JudgedFigure>("figure");
    QTest::addColumn<Verdict>("verdict");

    using enum JudgedFigure;
    QTest::newRow("support beside usual damage")
        << VehicleClass::Medium << 1000.0 << 100.0 << 1.0 << 0.0 << TeamSupport << Verdict::Weak;
    QTest::newRow("support beside strong damage")
        << VehicleClass::Medium << 2000.0 << 100.0 << 1.0 << 0.0 << TeamSupport << Verdict::Usual;
    QTest::newRow("armour beside strong damage")
        << VehicleClass::Heavy << 2000.0 << 0.0 << 1.0 << 0.0 << Armour << Verdict::Usual;
    QTest::newRow("armour beside usual damage")
        << VehicleClass::Heavy << 1000.0 << 0.0 << 1.0 << 0.0 << Armour << Verdict::Weak;
    QTest::newRow("spotting beside strong support")
        << VehicleClass::Light << 1000.0 << 800.0 << 0.0 << 0.0 << Spotting << Verdict::Usual;
}

void TestFigureJudgements::aStrongFigureExcusesAWeakOne()
{
    QFETCH(VehicleClass, vehicleClass);
    QFETCH(double, damage);
    QFETCH(double, assisted);
    QFETCH(double, spotted);
    QFETCH(double, blocked);
    QFETCH(JudgedFigure, figure);
    QFETCH(Verdict, verdict);
    BattleMetrics metrics = battleOf(vehicleClass);
    metrics.damage = damage;
    metrics.assisted = assisted;
    metrics.spotted = spotted;
    metrics.blocked = blocked;
    QCOMPARE(FigureJudgements::verdictIn(FigureJudgements::judgeBattle(metrics, averagePlayer()), figure), verdict);
}

void TestFigureJudgements::tooFewShotsSayNothing()
{
    BattleMetrics metrics = battleOf(VehicleClass::Medium);
    metrics.shots = 4;
    metrics.hits = 1;
    metrics.piercings = 0;
    const QList<FigureVerdict> verdicts = FigureJudgements::judgeBattle(metrics, averagePlayer());
    for (const FigureVerdict& verdict : verdicts)
        QVERIFY(verdict.figure != JudgedFigure::Accuracy && verdict.figure != JudgedFigure::Penetration);
}

void TestFigureJudgements::withoutAnAverageOnlyTheAimAndSurvival()
{
    BattleMetrics metrics = battleOf(VehicleClass::Medium);
    metrics.deathReason = 3;
    QList<JudgedFigure> judged;
    for (const FigureVerdict& verdict : FigureJudgements::judgeBattle(metrics, std::nullopt))
        judged.append(verdict.figure);
    QCOMPARE(judged, (QList<JudgedFigure>{JudgedFigure::Accuracy, JudgedFigure::Penetration, JudgedFigure::Survival}));
    QCOMPARE(FigureJudgements::verdictIn(FigureJudgements::judgeBattle(metrics, std::nullopt), JudgedFigure::Survival),
             Verdict::Weak);
}

QTEST_GUILESS_MAIN(TestFigureJudgements)
#include "tst_figurejudgements.moc"

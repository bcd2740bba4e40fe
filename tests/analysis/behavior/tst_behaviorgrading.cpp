#include "analysis/behavior/behaviordescription.h"
#include "analysis/behavior/performancegrade.h"
#include "common/samplebattles.h"

#include <QTest>

Q_DECLARE_METATYPE(BehaviorProfile)
Q_DECLARE_METATYPE(VehicleClass)

using namespace Qt::StringLiterals;
using SampleBattles::profileWith;

namespace {

const QString dataError = u"Неможливо визначити (помилка даних)"_s;

} // namespace

class TestBehaviorGrading final : public QObject
{
    Q_OBJECT

private slots:
    void performanceGrade_data();
    void performanceGrade();
    void gradeOfLowTiers_data();
    void gradeOfLowTiers();
    void playStyle_data();
    void playStyle();
    void mapType_data();
    void mapType();
};

void TestBehaviorGrading::performanceGrade_data()
{
    QTest::addColumn<VehicleClass>("type");
    QTest::addColumn<int>("tier");
    QTest::addColumn<double>("damage");
    QTest::addColumn<double>("assisted");
    QTest::addColumn<QString>("grade");

    QTest::newRow("t8 heavy 3500") << VehicleClass::Heavy << 8 << 3500.0 << 0.0 << u"Еталонний"_s;
    QTest::newRow("t8 heavy 3200") << VehicleClass::Heavy << 8 << 3200.0 << 0.0 << u"Дуже хороший"_s;
    QTest::newRow("t8 heavy 1000") << VehicleClass::Heavy << 8 << 1000.0 << 0.0 << u"Нижче середнього"_s;
    QTest::newRow("t8 heavy 999.99 skips Поганий") << VehicleClass::Heavy << 8 << 999.99 << 0.0 << u"Жахливий"_s;
    QTest::newRow("t8 medium 3200") << VehicleClass::Medium << 8 << 3200.0 << 0.0 << u"Еталонний"_s;
    QTest::newRow("t8 medium 3000") << VehicleClass::Medium << 8 << 3000.0 << 0.0 << u"Еталонний"_s;
    QTest::newRow("t8 medium 2999 skips Дуже хороший") << VehicleClass::Medium << 8 << 2999.0 << 0.0 << u"Хороший"_s;
    QTest::newRow("t8 light 2000 assisted") << VehicleClass::Light << 8 << 9000.0 << 2000.0 << u"Нижче середнього"_s;
    QTest::newRow("t8 light 1999 assisted") << VehicleClass::Light << 8 << 9000.0 << 1999.0 << u"Жахливий"_s;
    QTest::newRow("t9 heavy uses the not-light row") << VehicleClass::Heavy << 9 << 4000.0 << 0.0 << u"Еталонний"_s;
    QTest::newRow("t9 medium 1000") << VehicleClass::Medium << 9 << 1000.0 << 0.0 << u"Поганий"_s;
    QTest::newRow("t9 light graded by assistance") << VehicleClass::Light << 9 << 4000.0 << 1800.0 << u"Поганий"_s;
    QTest::newRow("t9 light 1500 assisted") << VehicleClass::Light << 9 << 0.0 << 1500.0 << u"Поганий"_s;
    QTest::newRow("t9 light 1499 assisted") << VehicleClass::Light << 9 << 4000.0 << 1499.0 << u"Жахливий"_s;
    QTest::newRow("t10 AT-SPG 2000") << VehicleClass::TankDestroyer << 10 << 2000.0 << 0.0 << u"Нижче середнього"_s;
    QTest::newRow("t10 AT-SPG 1999.9") << VehicleClass::TankDestroyer << 10 << 1999.9 << 0.0 << u"Поганий"_s;
    QTest::newRow("t10 SPG 1499") << VehicleClass::Artillery << 10 << 1499.0 << 0.0 << u"Жахливий"_s;
    QTest::newRow("t10 light 2000 assisted") << VehicleClass::Light << 10 << 0.0 << 2000.0 << u"Поганий"_s;
    QTest::newRow("t11 heavy 6000") << VehicleClass::Heavy << 11 << 6000.0 << 0.0 << u"Еталонний"_s;
    QTest::newRow("t11 heavy 5999") << VehicleClass::Heavy << 11 << 5999.0 << 0.0 << u"Дуже хороший"_s;
    QTest::newRow("t11 light 7000 assisted") << VehicleClass::Light << 11 << 0.0 << 7000.0 << u"Еталонний"_s;
    QTest::newRow("t11 light 2999 assisted") << VehicleClass::Light << 11 << 0.0 << 2999.0 << u"Жахливий"_s;
    QTest::newRow("tier 7 without a WN8") << VehicleClass::Heavy << 7 << 99999.0 << 0.0 << u"Жахливий"_s;
    QTest::newRow("tier 12") << VehicleClass::Medium << 12 << 99999.0 << 0.0 << u"Жахливий"_s;
    QTest::newRow("tier 0 with a known type") << VehicleClass::Heavy << 0 << 5000.0 << 0.0 << dataError;
    QTest::newRow("unknown vehicle") << VehicleClass::Unknown << 8 << 5000.0 << 0.0 << dataError;
}

void TestBehaviorGrading::performanceGrade()
{
    QFETCH(VehicleClass, type);
    QFETCH(int, tier);
    QFETCH(double, damage);
    QFETCH(double, assisted);
    QFETCH(QString, grade);
    QCOMPARE(gradeText(gradePerformance(damage, assisted, type, tier)), grade);
    // The battle's WN8 grades only the tiers the table has no row for.
    if (tier >= 8 && tier <= 11)
        QCOMPARE(gradeText(gradePerformance(damage, assisted, type, tier, 3000.0)), grade);
}

void TestBehaviorGrading::gradeOfLowTiers_data()
{
    QTest::addColumn<int>("tier");
    QTest::addColumn<double>("wn8");
    QTest::addColumn<QString>("grade");

    QTest::newRow("super unicum") << 7 << 2900.0 << u"Еталонний"_s;
    QTest::newRow("unicum at 2,450") << 7 << 2450.0 << u"Еталонний"_s;
    QTest::newRow("great just below") << 7 << 2449.99 << u"Дуже хороший"_s;
    QTest::newRow("great at 2,000") << 5 << 2000.0 << u"Дуже хороший"_s;
    QTest::newRow("very good at 1,600") << 4 << 1600.0 << u"Хороший"_s;
    QTest::newRow("good at 1,200") << 3 << 1200.0 << u"Непоганий"_s;
    QTest::newRow("above average at 900") << 2 << 900.0 << u"Посередній"_s;
    QTest::newRow("average at 650") << 1 << 650.0 << u"Нижче середнього"_s;
    QTest::newRow("below average at 450") << 6 << 450.0 << u"Поганий"_s;
    QTest::newRow("bad just below 450") << 6 << 449.99 << u"Жахливий"_s;
    QTest::newRow("very bad") << 6 << 0.0 << u"Жахливий"_s;
}

// A tier below the table's follows the battle's WN8 band whatever the damage; the class no longer matters.
void TestBehaviorGrading::gradeOfLowTiers()
{
    QFETCH(int, tier);
    QFETCH(double, wn8);
    QFETCH(QString, grade);
    for (const VehicleClass vehicleClass : knownVehicleClasses)
        QCOMPARE(gradeText(gradePerformance(0, 0, vehicleClass, tier, wn8)), grade);
    QCOMPARE(gradeText(gradePerformance(0, 0, VehicleClass::Unknown, tier, wn8)), dataError);
}

void TestBehaviorGrading::playStyle_data()
{
    QTest::addColumn<BehaviorProfile>("profile");
    QTest::addColumn<int>("approach");
    QTest::addColumn<bool>("cover");
    QTest::addColumn<bool>("support");

    const int aggressive = int(PlayStyle::Approach::Aggressive);
    const int balanced = int(PlayStyle::Approach::Balanced);
    const int cautious = int(PlayStyle::Approach::Cautious);
    QTest::newRow("aggressiveness 70 is balanced") << profileWith(70, 0, 0) << balanced << false << false;
    QTest::newRow("aggressiveness 30 is balanced, 70 is no strength")
        << profileWith(30, 70, 70) << balanced << false << false;
    QTest::newRow("aggressiveness 70.01") << profileWith(70.01, 0, 0) << aggressive << false << false;
    QTest::newRow("aggressiveness 29.99") << profileWith(29.99, 0, 0) << cautious << false << false;
    QTest::newRow("both strengths") << profileWith(50, 71, 71) << balanced << true << true;
    QTest::newRow("support without defence") << profileWith(50, 70, 71) << balanced << false << true;
}

void TestBehaviorGrading::playStyle()
{
    QFETCH(BehaviorProfile, profile);
    QFETCH(int, approach);
    QFETCH(bool, cover);
    QFETCH(bool, support);
    const PlayStyle style = describeProfile(profile);
    QCOMPARE(int(style.approach), approach);
    QCOMPARE(style.usesCoverAndArmour, cover);
    QCOMPARE(style.supportsTeam, support);
}

void TestBehaviorGrading::mapType_data()
{
    QTest::addColumn<QString>("mapName");
    QTest::addColumn<QString>("mapType");

    QTest::newRow("Mountain Pass") << u"Mountain Pass"_s << u"hills"_s;
    QTest::newRow("Open Fields") << u"Open Fields"_s << u"open"_s;
    QTest::newRow("Old City") << u"Old City"_s << u"urban"_s;
    QTest::newRow("Hill City: city first") << u"Hill City"_s << u"urban"_s;
    QTest::newRow("URBAN in capitals") << u"URBAN DISTRICT"_s << u"urban"_s;
    QTest::newRow("Harbour") << u"Harbour"_s << u"mixed"_s;
    QTest::newRow("empty name") << QString() << u"mixed"_s;
}

void TestBehaviorGrading::mapType()
{
    QFETCH(QString, mapName);
    QFETCH(QString, mapType);
    QCOMPARE(mapTypeOf(mapName), mapType);
}

QTEST_GUILESS_MAIN(TestBehaviorGrading)
#include "tst_behaviorgrading.moc"

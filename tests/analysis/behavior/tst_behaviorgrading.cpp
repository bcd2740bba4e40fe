/*
 * Data-driven Qt tests for the behaviour grading helpers. gradePerformance maps a vehicle class, a
 * tier and an optional WN8 to a grade, and gradeCode turns that grade into a short text.
 * gradeScale turns WN8 into a 0 to 100 rating, describeProfile derives a play style from a profile
 * and figure verdicts, and mapTypeOf sorts map names into kinds. Each _data slot fills rows that
 * QTest replays through the slot of the same name via QFETCH.
 */
#include "analysis/behavior/behaviordescription.h"
#include "analysis/behavior/performancegrade.h"
#include "common/samplebattles.h"

#include <QTest>

// These declarations let QTest columns and QFETCH carry the enum, the verdict struct and the
// optional WN8 inside QVariant.
Q_DECLARE_METATYPE(FigureVerdict)
Q_DECLARE_METATYPE(VehicleClass)
Q_DECLARE_METATYPE(std::optional<double>)

using namespace Qt::StringLiterals;
using SampleBattles::profileWith;

namespace {

// Grade code expected whenever the inputs cannot be graded; every row of ungradable compares
// against it.
const QString dataError = u"dataError"_s;

} // namespace

class TestBehaviorGrading final : public QObject
{
    Q_OBJECT

private slots:
    void performanceGrade_data();
    void performanceGrade();
    void ungradable_data();
    void ungradable();
    void gradeScale_data();
    void gradeScale();
    void gradeScaleFollowsTheGrade();
    void playStyle_data();
    void playStyle();
    void mapType_data();
    void mapType();
};

void TestBehaviorGrading::performanceGrade_data()
{
    QTest::addColumn<double>("wn8");
    QTest::addColumn<QString>("grade");

    // The rows sit on or just below band edges: 2450 starts reference, 2000 veryGood, 1600 good,
    // 1200 decent, 900 average, 650 belowAverage and 450 poor, while anything lower, down to 0, is
    // terrible. Row labels use other wording than the codes; only the codes are compared.
    QTest::newRow("super unicum") << 19550.0 << u"reference"_s;
    QTest::newRow("unicum at 2,450") << 2450.0 << u"reference"_s;
    QTest::newRow("great just below") << 2449.99 << u"veryGood"_s;
    QTest::newRow("great at 2,000") << 2000.0 << u"veryGood"_s;
    QTest::newRow("very good at 1,600") << 1600.0 << u"good"_s;
    QTest::newRow("good at 1,200") << 1200.0 << u"decent"_s;
    QTest::newRow("above average at 900") << 900.0 << u"average"_s;
    QTest::newRow("average at 650") << 650.0 << u"belowAverage"_s;
    QTest::newRow("below average at 450") << 450.0 << u"poor"_s;
    QTest::newRow("bad just below 450") << 449.99 << u"terrible"_s;
    QTest::newRow("very bad") << 0.0 << u"terrible"_s;
}

// Every tier and every class follows the battle's WN8 band: a light tank is no longer graded on his assistance alone.
void TestBehaviorGrading::performanceGrade()
{
    QFETCH(double, wn8);
    QFETCH(QString, grade);
    // Each row is checked at tiers 1 to 11 for every known class, so once the inputs are valid the
    // grade must depend on WN8 alone.
    for (int tier = 1; tier <= 11; ++tier) {
        for (const VehicleClass vehicleClass : knownVehicleClasses)
            QCOMPARE(gradeCode(gradePerformance(vehicleClass, tier, wn8)), grade);
    }
}

void TestBehaviorGrading::ungradable_data()
{
    QTest::addColumn<VehicleClass>("type");
    QTest::addColumn<int>("tier");
    QTest::addColumn<std::optional<double>>("wn8");

    // One missing input is enough: tier 0, an Unknown class or an empty optional each yields
    // dataError, even with a WN8 above the reference edge.
    QTest::newRow("tier 0 with a known type") << VehicleClass::Heavy << 0 << std::optional(3000.0);
    QTest::newRow("unknown vehicle") << VehicleClass::Unknown << 8 << std::optional(3000.0);
    QTest::newRow("no WN8") << VehicleClass::Light << 9 << std::optional<double>();
}

void TestBehaviorGrading::ungradable()
{
    QFETCH(VehicleClass, type);
    QFETCH(int, tier);
    QFETCH(std::optional<double>, wn8);
    QCOMPARE(gradeCode(gradePerformance(type, tier, wn8)), dataError);
}

void TestBehaviorGrading::gradeScale_data()
{
    QTest::addColumn<double>("wn8");
    QTest::addColumn<double>("scale");

    // Each grade owns an eighth (12.5) of the scale, filled linearly across its band. For example,
    // 1400 is halfway through decent's 1200 to 1600 band, so it scores 50 + 6.25 = 56.25.
    // Reference runs from 87.5 at 2450 to 100 at 3450 and is capped there.
    QTest::newRow("nothing") << 0.0 << 0.0;
    QTest::newRow("Poor begins") << 450.0 << 12.5;
    QTest::newRow("halfway through Decent") << 1400.0 << 56.25;
    QTest::newRow("Reference begins") << 2450.0 << 87.5;
    QTest::newRow("full a thousand above") << 3450.0 << 100.0;
    QTest::newRow("never beyond") << 19550.0 << 100.0;
}

void TestBehaviorGrading::gradeScale()
{
    QFETCH(double, wn8);
    QFETCH(double, scale);
    // The leading :: selects the free function gradeScale rather than this slot of the same name.
    QCOMPARE(::gradeScale(wn8), scale);
}

// The overall rating stays within its grade's eighth of the scale, so that it never reads worse than a lower grade.
void TestBehaviorGrading::gradeScaleFollowsTheGrade()
{
    // Sweeps 0 to 3992.5 in steps of 7.5. The sweep lands exactly on some band edges, such as 450,
    // 900 and 1200, so both bounds of the check below are inclusive.
    for (double wn8 = 0; wn8 < 4000; wn8 += 7.5) {
        const PerformanceGrade grade = gradePerformance(VehicleClass::Medium, 8, wn8);
        const double eighth = 100.0 / 8;
        // The floor puts grade value 7 at 0 and value 0 at 87.5, so the formula relies on the
        // grades counting down from the lowest. At 450, poor gives 12.5 * (7 - 6) = 12.5, which
        // equals gradeScale(450).
        const double gradeFloor = eighth * (7 - static_cast<int>(grade));
        const double scale = ::gradeScale(wn8);
        QVERIFY2(scale >= gradeFloor && scale <= gradeFloor + eighth, qPrintable(QString::number(wn8)));
    }
}

void TestBehaviorGrading::playStyle_data()
{
    QTest::addColumn<double>("aggressiveness");
    QTest::addColumn<QList<FigureVerdict>>("verdicts");
    QTest::addColumn<int>("approach");
    QTest::addColumn<bool>("cover");
    QTest::addColumn<bool>("support");

    // The approach enum goes into an int column, so the rows compare it as a plain number.
    const int aggressive = int(PlayStyle::Approach::Aggressive);
    const int balanced = int(PlayStyle::Approach::Balanced);
    const int cautious = int(PlayStyle::Approach::Cautious);
    const FigureVerdict strongArmour{JudgedFigure::Armour, Verdict::Strong, 1.2};
    const FigureVerdict strongSupport{JudgedFigure::TeamSupport, Verdict::Strong, 0.9};
    const FigureVerdict usualSupport{JudgedFigure::TeamSupport, Verdict::Usual, 0.5};
    // Edges: exactly 70 is still balanced, 70.01 turns aggressive and 29.99 cautious. The verdict
    // list is empty here, so both flags stay false.
    QTest::newRow("aggressiveness 70 is balanced") << 70.0 << QList<FigureVerdict>() << balanced << false << false;
    QTest::newRow("aggressiveness 70.01") << 70.01 << QList<FigureVerdict>() << aggressive << false << false;
    QTest::newRow("aggressiveness 29.99") << 29.99 << QList<FigureVerdict>() << cautious << false << false;
    // A Strong armour verdict sets usesCoverAndArmour and a Strong team support verdict sets
    // supportsTeam; the next row shows that a Usual support verdict leaves supportsTeam false.
    QTest::newRow("both strengths") << 50.0 << QList<FigureVerdict>{strongArmour, strongSupport} << balanced << true
                                    << true;
    QTest::newRow("usual support is no strength")
        << 50.0 << QList<FigureVerdict>{strongArmour, usualSupport} << balanced << true << false;
}

void TestBehaviorGrading::playStyle()
{
    QFETCH(double, aggressiveness);
    QFETCH(QList<FigureVerdict>, verdicts);
    QFETCH(int, approach);
    QFETCH(bool, cover);
    QFETCH(bool, support);
    // Only the aggressiveness varies between rows; the other two values passed to profileWith stay
    // at 100.
    const PlayStyle style = describeProfile(profileWith(aggressiveness, 100, 100), verdicts);
    QCOMPARE(int(style.approach), approach);
    QCOMPARE(style.usesCoverAndArmour, cover);
    QCOMPARE(style.supportsTeam, support);
}

void TestBehaviorGrading::mapType_data()
{
    QTest::addColumn<QString>("mapName");
    QTest::addColumn<QString>("mapType");

    // Capital letters still match, as the URBAN row shows. Hill City shows that urban wins when a
    // name holds both kinds. A name with no recognised kind, or an empty one, falls back to mixed.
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

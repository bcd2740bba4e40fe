/*
 * Checks recommend, which turns a vehicle class, an assessment's grade, per-figure verdicts, map
 * positions and first-damage time into an ordered list of remarks. Local helpers build verdicts,
 * assessments with only those parts set, and metrics that carry nothing but the vehicle class.
 * Expected remarks are written as the short ids of ruleIds and turned into Recommendation values
 * by remarksOf. The cases cover firing rules and their order, the general remark each grade gives
 * when nothing fires, positional thresholds, and the DataError grade that overrides everything
 * else.
 */
#include "analysis/recommender/recommendationrules.h"
#include "analysis/recommender/recommendersystem.h"
#include "common/samplebattles.h"

#include <QTest>

using namespace Qt::StringLiterals;
using SampleBattles::metricsOf;

Q_DECLARE_METATYPE(Recommendation)
Q_DECLARE_METATYPE(FigureVerdict)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<MapThirds>)

namespace {

// The remarks about figures by the short names the table below uses: shooting, armour and survival, team play, kills
// and damage.
const QMap<QString, Recommendation> ruleIds = {
    {u"S1"_s, Recommendation::HitsWithoutPenetration},
    {u"S2"_s, Recommendation::LowAccuracy},
    {u"S3"_s, Recommendation::CleanPenetrations},
    {u"A1"_s, Recommendation::HeavyArmourUnused},
    {u"A2"_s, Recommendation::EarlyDeath},
    {u"A3"_s, Recommendation::ArmourMastery},
    {u"T1"_s, Recommendation::LightScoutingWeak},
    {u"T2"_s, Recommendation::MediumSupportWeak},
    {u"T3"_s, Recommendation::TeamPlayPraise},
    {u"K1"_s, Recommendation::DamageWithoutKills},
    {u"K2"_s, Recommendation::FinishingMaster},
    {u"D1"_s, Recommendation::DamageAboveVehicleAverage},
    {u"D2"_s, Recommendation::DamageBelowVehicleAverage},
};

// Every verdict built by these helpers carries 0 as its third field; no test varies it.
FigureVerdict weak(JudgedFigure figure)
{
    return {figure, Verdict::Weak, 0};
}

FigureVerdict strong(JudgedFigure figure)
{
    return {figure, Verdict::Strong, 0};
}

FigureVerdict usual(JudgedFigure figure)
{
    return {figure, Verdict::Usual, 0};
}

// An assessment of this grade whose figures were judged so.
BehaviorAssessment judged(const QList<FigureVerdict>& verdicts, PerformanceGrade grade = PerformanceGrade::Average)
{
    BehaviorAssessment assessment;
    assessment.grade = grade;
    assessment.verdicts = verdicts;
    return assessment;
}

// Vehicle class is the only metric these tests set.
BattleMetrics ofClass(const QString& vehicleType)
{
    return metricsOf({{u"vehicleType"_s, vehicleType}});
}

// QMap::value returns a default-constructed Recommendation for an id missing from ruleIds, so a
// misspelt id yields a wrong expectation instead of an error.
QList<Recommendation> remarksOf(const QStringList& ids)
{
    QList<Recommendation> remarks;
    for (const QString& id : ids)
        remarks.append(ruleIds.value(id));
    return remarks;
}

} // namespace

class TestRecommenderSystem final : public QObject
{
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
    void generalRemarks_data();
    void generalRemarks();
    void dataErrorGradeGivesOnlyItsRemark();
    void positionalRules_data();
    void positionalRules();
};

// Each row gives a class, verdicts and the ids expected in the order recommend returns them; an
// empty list means no figure rule fires.
void TestRecommenderSystem::rules_data()
{
    QTest::addColumn<QString>("vehicleType");
    QTest::addColumn<QList<FigureVerdict>>("verdicts");
    QTest::addColumn<QStringList>("firing");

    using enum JudgedFigure;
    const QString destroyer = u"AT-SPG"_s;
    QTest::newRow("S1: hits without penetration")
        << destroyer << QList{strong(Accuracy), weak(Penetration)} << QStringList{u"S1"_s};
    QTest::newRow("S1 needs both") << destroyer << QList{usual(Accuracy), weak(Penetration)} << QStringList();
    QTest::newRow("S2") << destroyer << QList{weak(Accuracy)} << QStringList{u"S2"_s};
    QTest::newRow("S3") << destroyer << QList{strong(Penetration)} << QStringList{u"S3"_s};
    QTest::newRow("A1: a heavy tank's armour") << u"heavyTank"_s << QList{weak(Armour)} << QStringList{u"A1"_s};
    QTest::newRow("A1 speaks to heavy tanks only") << u"mediumTank"_s << QList{weak(Armour)} << QStringList();
    // Weak damage alone also fires D2, so A2 comes with D2 after it.
    QTest::newRow("A2: destroyed with little damage")
        << destroyer << QList{weak(Damage), weak(Survival)} << QStringList{u"A2"_s, u"D2"_s};
    QTest::newRow("A2 needs the damage weak too") << destroyer << QList{weak(Survival)} << QStringList();
    QTest::newRow("A3") << u"heavyTank"_s << QList{strong(Armour)} << QStringList{u"A3"_s};
    QTest::newRow("T1: a light tank's support") << u"lightTank"_s << QList{weak(TeamSupport)} << QStringList{u"T1"_s};
    QTest::newRow("T2: a medium tank's support") << u"mediumTank"_s << QList{weak(TeamSupport)} << QStringList{u"T2"_s};
    QTest::newRow("T3 for any class") << u"heavyTank"_s << QList{strong(TeamSupport)} << QStringList{u"T3"_s};
    // Strong damage fires D1 beside K1; K2 fires only when damage is usual, as the next two rows
    // show.
    QTest::newRow("K1: damage without kills")
        << destroyer << QList{strong(Damage), weak(Kills)} << QStringList{u"K1"_s, u"D1"_s};
    QTest::newRow("K2: kills from usual damage")
        << destroyer << QList{strong(Kills), usual(Damage)} << QStringList{u"K2"_s};
    QTest::newRow("K2 not beside strong damage")
        << destroyer << QList{strong(Kills), strong(Damage)} << QStringList{u"D1"_s};
    // Verdicts given as damage, team support, survival and accuracy come out as S2, A2, T1, D2.
    // The order follows the rule groups, not the input.
    QTest::newRow("several, in rule order")
        << u"lightTank"_s << QList{weak(Damage), weak(TeamSupport), weak(Survival), weak(Accuracy)}
        << QStringList{u"S2"_s, u"A2"_s, u"T1"_s, u"D2"_s};
}

void TestRecommenderSystem::rules()
{
    QFETCH(QString, vehicleType);
    QFETCH(QList<FigureVerdict>, verdicts);
    QFETCH(QStringList, firing);

    const QList<Recommendation> remarks = recommend(ofClass(vehicleType), judged(verdicts));
    // At the default Average grade, a row where nothing fires yields StandardBattle alone. Where
    // rules fire, the exact comparison shows that no general remark is added beside them.
    if (firing.isEmpty()) {
        QCOMPARE(remarks, QList<Recommendation>{Recommendation::StandardBattle});
    } else {
        QCOMPARE(remarks, remarksOf(firing));
    }
}

// Where the player spent his alive time, by his vehicle's class, and when he first took damage: a heavy tank in his
// own third for more than 60%, a light tank forward for less than 10%, damage in the battle's first minute (its own
// clock, which starts at the countdown's end).
void TestRecommenderSystem::positionalRules_data()
{
    QTest::addColumn<QString>("vehicleType");
    QTest::addColumn<std::optional<MapThirds>>("thirds");
    QTest::addColumn<std::optional<double>>("firstDamageTaken");
    QTest::addColumn<QList<Recommendation>>("remarks");

    const QList<Recommendation> none{Recommendation::StandardBattle};
    const QList<Recommendation> stayedBehind{Recommendation::HeavyStayedBehind};
    const QList<Recommendation> neverAdvanced{Recommendation::LightNeverAdvanced};
    const QList<Recommendation> hitEarly{Recommendation::DamageTakenEarly};
    const std::optional<double> noDamage;
    // The own-third share must exceed 60: 60.1 fires the remark, while 60 exactly does not.
    QTest::newRow("heavy, own third 60.1%")
        << u"heavyTank"_s << std::optional(MapThirds{60.1, 39.9, 0}) << noDamage << stayedBehind;
    QTest::newRow("heavy, own third 60% exactly")
        << u"heavyTank"_s << std::optional(MapThirds{60, 40, 0}) << noDamage << none;
    // A medium tank gets no remark even at 90%, because the rule applies to heavy tanks only.
    QTest::newRow("medium, own third 90%")
        << u"mediumTank"_s << std::optional(MapThirds{90, 10, 0}) << noDamage << none;
    QTest::newRow("heavy without positions") << u"heavyTank"_s << std::optional<MapThirds>() << noDamage << none;
    // The rows name as forward the sum of the second and third fields. So 5 + 4.9 = 9.9 fires the
    // remark, while 5 + 5 = 10 does not.
    QTest::newRow("light, forward 9.9%") << u"lightTank"_s << std::optional(MapThirds{90.1, 5, 4.9}) << noDamage
                                         << neverAdvanced;
    QTest::newRow("light, forward 10% exactly")
        << u"lightTank"_s << std::optional(MapThirds{90, 5, 5}) << noDamage << none;
    // Only 5% forward, but the class is heavy, so only the heavy remark fires.
    QTest::newRow("heavy, forward 5%: stayed behind, not a light tank")
        << u"heavyTank"_s << std::optional(MapThirds{95, 5, 0}) << noDamage << stayedBehind;
    // First damage must come strictly before 60 s to fire the remark.
    QTest::newRow("first damage at 59.9 s")
        << u"AT-SPG"_s << std::optional<MapThirds>() << std::optional(59.9) << hitEarly;
    QTest::newRow("first damage at 60 s exactly")
        << u"AT-SPG"_s << std::optional<MapThirds>() << std::optional(60.0) << none;
    // When both rules fire, the heavy remark comes first.
    QTest::newRow("heavy hit early in his own third")
        << u"heavyTank"_s << std::optional(MapThirds{100, 0, 0}) << std::optional(45.0)
        << QList<Recommendation>{Recommendation::HeavyStayedBehind, Recommendation::DamageTakenEarly};
}

void TestRecommenderSystem::positionalRules()
{
    QFETCH(QString, vehicleType);
    QFETCH(std::optional<MapThirds>, thirds);
    QFETCH(std::optional<double>, firstDamageTaken);
    QFETCH(QList<Recommendation>, remarks);
    // Empty verdicts at the Average grade leave only the positional rules to add remarks.
    // Positions stay empty unless the row supplies thirds, which is what the "heavy without
    // positions" row relies on.
    BehaviorAssessment assessment = judged({});
    if (thirds) {
        assessment.positions = PositionalFigures();
        assessment.positions->thirds = thirds;
    }
    assessment.firstDamageTakenAt = firstDamageTaken;
    QCOMPARE(recommend(ofClass(vehicleType), assessment), remarks);
}

// Reference and VeryGood map to ExcellentBattle, Good and Decent map to WorthyResult, and the
// three lowest grades map to StandardBattle.
void TestRecommenderSystem::generalRemarks_data()
{
    QTest::addColumn<PerformanceGrade>("grade");
    QTest::addColumn<Recommendation>("remark");

    const Recommendation excellent = Recommendation::ExcellentBattle;
    const Recommendation worthy = Recommendation::WorthyResult;
    const Recommendation standardRemark = Recommendation::StandardBattle;
    QTest::newRow("Еталонний") << PerformanceGrade::Reference << excellent;
    QTest::newRow("Дуже хороший") << PerformanceGrade::VeryGood << excellent;
    QTest::newRow("Хороший") << PerformanceGrade::Good << worthy;
    QTest::newRow("Непоганий") << PerformanceGrade::Decent << worthy;
    QTest::newRow("Посередній") << PerformanceGrade::Average << standardRemark;
    QTest::newRow("Нижче середнього") << PerformanceGrade::BelowAverage << standardRemark;
    QTest::newRow("Жахливий") << PerformanceGrade::Terrible << standardRemark;
}

// Usual figures leave the general remark of the grade.
void TestRecommenderSystem::generalRemarks()
{
    QFETCH(PerformanceGrade, grade);
    QFETCH(Recommendation, remark);
    // Usual damage and kills fire no figure rule, so the grade's general remark stands alone.
    const BehaviorAssessment assessment = judged({usual(JudgedFigure::Damage), usual(JudgedFigure::Kills)}, grade);
    QCOMPARE(recommend(ofClass(u"mediumTank"_s), assessment), QList<Recommendation>{remark});
}

void TestRecommenderSystem::dataErrorGradeGivesOnlyItsRemark()
{
    // Verdicts that would fire S1, A3 and T3.
    using enum JudgedFigure;
    // The DataError grade discards the remarks these four verdicts would fire and leaves only its
    // own.
    const BehaviorAssessment assessment =
        judged({strong(Accuracy), weak(Penetration), strong(Armour), strong(TeamSupport)}, PerformanceGrade::DataError);
    QCOMPARE(recommend(ofClass(u"heavyTank"_s), assessment), QList<Recommendation>{Recommendation::DataError});
}

QTEST_GUILESS_MAIN(TestRecommenderSystem)
#include "tst_recommendersystem.moc"

#include "analysis/recommender/recommendationrules.h"
#include "analysis/recommender/recommendersystem.h"
#include "common/samplebattles.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using SampleBattles::metricsOf;

Q_DECLARE_METATYPE(Recommendation)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<MapThirds>)

namespace {

// The rules by the short names the table below uses: shooting, armour and survival, team play, kills.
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
};

// Counts whose accuracy and penetration round to the given percents: 10000 shots, accuracy × 100 hits, and the
// piercings nearest to penetration % of those hits (exactly the wanted percent for every pair used here).
QVariantMap shooting(double accuracy, double penetration)
{
    const double hits = std::round(accuracy * 100);
    return {{u"shots"_s, 10000.0}, {u"hits"_s, hits}, {u"piercings"_s, std::round(hits * penetration / 100)}};
}

// A battle that no rule looks twice at (78% accuracy, 80% penetration unless `shots` says otherwise), with the
// given figures on top.
QVariantMap battle(const QVariantMap& figures, const QVariantMap& shots = shooting(78, 80))
{
    QVariantMap metrics = {
        {u"vehicleType"_s, u"AT-SPG"_s},
        {u"totalDamageDealt"_s, 1000.0},
    };
    for (const QVariantMap& layer : {shots, figures}) {
        for (auto it = layer.cbegin(); it != layer.cend(); ++it)
            metrics.insert(it.key(), it.value());
    }
    return metrics;
}

// An assessment of the grade whose words these are.
BehaviorAssessment graded(const QString& gradeWords)
{
    BehaviorAssessment assessment;
    assessment.grade = gradeFromText(gradeWords).value();
    return assessment;
}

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
    void damageAgainstTheVehicleAverage_data();
    void damageAgainstTheVehicleAverage();
    void positionalRules_data();
    void positionalRules();

private:
    const RecommenderSystem m_recommender;
};

void TestRecommenderSystem::rules_data()
{
    QTest::addColumn<QVariantMap>("metrics");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QStringList>("firing");

    const QString average = u"Посередній"_s;
    const QString belowAverage = u"Нижче середнього"_s;

    QTest::newRow("S1 fires") << battle({}, shooting(80.01, 74.99)) << average << QStringList{u"S1"_s};
    QTest::newRow("S1 accuracy 80 exactly")
        << battle({{u"totalDamageDealt"_s, 5000.0}}, shooting(80, 50)) << average << QStringList();
    QTest::newRow("S1 penetration 75 exactly") << battle({}, shooting(90, 75)) << average << QStringList();
    QTest::newRow("S1 reads the counts, not the texts")
        << battle({{u"accuracy"_s, u"90.00%"_s}, {u"penetrationRatio"_s, u"50.00%"_s}}) << average << QStringList();
    QTest::newRow("S2 damage 1000 exactly") << battle({}, shooting(74.99, 80)) << average << QStringList();
    QTest::newRow("S2 fires above 1000") << battle({{u"totalDamageDealt"_s, 1000.5}}, shooting(74.99, 80)) << average
                                         << QStringList{u"S2"_s};
    QTest::newRow("S2 accuracy 75 exactly")
        << battle({{u"totalDamageDealt"_s, 1500.0}}, shooting(75, 80)) << average << QStringList();
    QTest::newRow("S2 no shots counts as accuracy 0")
        << battle({{u"totalDamageDealt"_s, 1500.0}}, {{u"shots"_s, 0.0}, {u"hits"_s, 0.0}, {u"piercings"_s, 0.0}})
        << average << QStringList{u"S2"_s};
    QTest::newRow("S3 alone") << battle({{u"totalDamageDealt"_s, 2500.0}}, shooting(78, 95)) << average
                              << QStringList{u"S3"_s};
    QTest::newRow("S3 penetration 90 exactly")
        << battle({{u"totalDamageDealt"_s, 2500.0}}, shooting(78, 90)) << average << QStringList();
    QTest::newRow("S3 damage 2000 exactly")
        << battle({{u"totalDamageDealt"_s, 2000.0}}, shooting(78, 95)) << average << QStringList();

    const QVariantMap heavy = battle(
        {{u"vehicleType"_s, u"heavyTank"_s}, {u"totalDamageDealt"_s, 1200.0}, {u"damageBlockedByArmor"_s, 900.0}});
    QTest::newRow("A1 fires") << heavy << belowAverage << QStringList{u"A1"_s};
    QTest::newRow("A1 fires for Посередній") << heavy << average << QStringList{u"A1"_s};
    QTest::newRow("A1 needs an average grade") << heavy << u"Поганий"_s << QStringList();
    QTest::newRow("A1 blocked 1000 exactly") << battle({{u"vehicleType"_s, u"heavyTank"_s},
                                                        {u"totalDamageDealt"_s, 1500.0},
                                                        {u"damageBlockedByArmor"_s, 1000.0}})
                                             << average << QStringList();
    QTest::newRow("A1 blocked equals damage")
        << battle(
               {{u"vehicleType"_s, u"heavyTank"_s}, {u"totalDamageDealt"_s, 900.0}, {u"damageBlockedByArmor"_s, 900.0}})
        << average << QStringList();
    QTest::newRow("A1 blocked just below damage")
        << battle(
               {{u"vehicleType"_s, u"heavyTank"_s}, {u"totalDamageDealt"_s, 900.0}, {u"damageBlockedByArmor"_s, 899.0}})
        << average << QStringList{u"A1"_s};
    QTest::newRow("A3 instead of A1") << battle({{u"vehicleType"_s, u"heavyTank"_s},
                                                 {u"totalDamageDealt"_s, 2000.0},
                                                 {u"damageBlockedByArmor"_s, 4000.0}})
                                      << belowAverage << QStringList{u"A3"_s};
    QTest::newRow("A3 blocked 1.5 × damage exactly")
        << battle({{u"totalDamageDealt"_s, 2400.0}, {u"damageBlockedByArmor"_s, 3600.0}}) << average << QStringList();
    QTest::newRow("A3 blocked 3000 exactly")
        << battle({{u"totalDamageDealt"_s, 100.0}, {u"damageBlockedByArmor"_s, 3000.0}}) << average << QStringList();
    QTest::newRow("A2 needs a spotted vehicle")
        << battle({{u"totalDamageDealt"_s, 300.0}, {u"spotted"_s, 0}}) << u"Жахливий"_s << QStringList();
    QTest::newRow("A2 fires") << battle({{u"totalDamageDealt"_s, 300.0}, {u"spotted"_s, 1}}) << u"Жахливий"_s
                              << QStringList{u"A2"_s};
    QTest::newRow("A2 damage 500 exactly")
        << battle({{u"totalDamageDealt"_s, 500.0}, {u"spotted"_s, 1}}) << u"Жахливий"_s << QStringList();

    QTest::newRow("T1 fires") << battle({{u"vehicleType"_s, u"lightTank"_s}, {u"damageAssisted"_s, 999.0}})
                              << u"Поганий"_s << QStringList{u"T1"_s};
    QTest::newRow("T1 assisted 1000 exactly")
        << battle({{u"vehicleType"_s, u"lightTank"_s}, {u"damageAssisted"_s, 1000.0}}) << u"Поганий"_s << QStringList();
    QTest::newRow("T1 needs a poor grade")
        << battle({{u"vehicleType"_s, u"lightTank"_s}, {u"damageAssisted"_s, 100.0}}) << average << QStringList();
    QTest::newRow("T2 fires") << battle({{u"vehicleType"_s, u"mediumTank"_s}, {u"damageAssisted"_s, 400.0}}) << average
                              << QStringList{u"T2"_s};
    QTest::newRow("T2 assisted 500 exactly")
        << battle({{u"vehicleType"_s, u"mediumTank"_s}, {u"damageAssisted"_s, 500.0}}) << belowAverage << QStringList();
    QTest::newRow("T3 fires") << battle({{u"damageAssisted"_s, 3001.0}}) << average << QStringList{u"T3"_s};
    QTest::newRow("T3 assisted 3000 exactly") << battle({{u"damageAssisted"_s, 3000.0}}) << average << QStringList();
    QTest::newRow("T3 assisted equals damage")
        << battle({{u"damageAssisted"_s, 4000.0}, {u"totalDamageDealt"_s, 4000.0}}) << average << QStringList();

    QTest::newRow("K1 with no kills") << battle({{u"kills"_s, 0.0}}) << u"Еталонний"_s << QStringList{u"K1"_s};
    QTest::newRow("K1 with one kill") << battle({{u"kills"_s, 1.0}}) << u"Дуже хороший"_s << QStringList{u"K1"_s};
    QTest::newRow("two kills: neither K1 nor K2") << battle({{u"kills"_s, 2.0}}) << u"Еталонний"_s << QStringList();
    QTest::newRow("K2 fires") << battle({{u"kills"_s, 3.0}, {u"totalDamageDealt"_s, 1990.0}}) << u"Хороший"_s
                              << QStringList{u"K2"_s};
    QTest::newRow("K2 damage 2000 exactly")
        << battle({{u"kills"_s, 3.0}, {u"totalDamageDealt"_s, 2000.0}}) << u"Непоганий"_s << QStringList();
    QTest::newRow("K2 needs a good grade")
        << battle({{u"kills"_s, 4.0}, {u"totalDamageDealt"_s, 1000.0}}) << average << QStringList();

    QTest::newRow("one rule per group together") << battle({{u"vehicleType"_s, u"lightTank"_s},
                                                            {u"totalDamageDealt"_s, 300.0},
                                                            {u"damageBlockedByArmor"_s, 3500.0},
                                                            {u"damageAssisted"_s, 500.0},
                                                            {u"spotted"_s, 2}},
                                                           shooting(90, 60))
                                                 << u"Жахливий"_s << QStringList{u"S1"_s, u"A2"_s, u"A3"_s, u"T1"_s};
    QTest::newRow("shooting, team play and kills together")
        << battle({{u"totalDamageDealt"_s, 1500.0}, {u"damageAssisted"_s, 3500.0}, {u"kills"_s, 3.0}}, shooting(60, 80))
        << u"Непоганий"_s << QStringList{u"S2"_s, u"T3"_s, u"K2"_s};
}

void TestRecommenderSystem::rules()
{
    QFETCH(QVariantMap, metrics);
    QFETCH(QString, grade);
    QFETCH(QStringList, firing);

    const QList<Recommendation> remarks = m_recommender.generateRecommendations(metricsOf(metrics), graded(grade));
    if (firing.isEmpty()) {
        QCOMPARE(remarks.size(), 1);
        QVERIFY(!ruleIds.values().contains(remarks.first()));
    } else {
        QCOMPARE(remarks, remarksOf(firing));
    }
}

// Damage against what an average player deals in the vehicle: from 1.5 times it, and below half of it.
void TestRecommenderSystem::damageAgainstTheVehicleAverage_data()
{
    QTest::addColumn<double>("damage");
    QTest::addColumn<std::optional<double>>("expected");
    QTest::addColumn<QList<Recommendation>>("remarks");

    const QList<Recommendation> none{Recommendation::StandardBattle};
    QTest::newRow("1.5 times exactly") << 1500.0 << std::optional(1000.0)
                                       << QList<Recommendation>{Recommendation::DamageAboveVehicleAverage};
    QTest::newRow("just below 1.5 times") << 1499.0 << std::optional(1000.0) << none;
    QTest::newRow("half exactly") << 500.0 << std::optional(1000.0) << none;
    QTest::newRow("below half") << 499.0 << std::optional(1000.0)
                                << QList<Recommendation>{Recommendation::DamageBelowVehicleAverage};
    QTest::newRow("nothing expected") << 0.0 << std::optional<double>() << none;
}

void TestRecommenderSystem::damageAgainstTheVehicleAverage()
{
    QFETCH(double, damage);
    QFETCH(std::optional<double>, expected);
    QFETCH(QList<Recommendation>, remarks);
    BehaviorAssessment assessment = graded(u"Посередній"_s);
    assessment.expectedDamage = expected;
    const QVariantMap metrics = battle({{u"totalDamageDealt"_s, damage}});
    QCOMPARE(m_recommender.generateRecommendations(metricsOf(metrics), assessment), remarks);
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
    QTest::newRow("heavy, own third 60.1%")
        << u"heavyTank"_s << std::optional(MapThirds{60.1, 39.9, 0}) << noDamage << stayedBehind;
    QTest::newRow("heavy, own third 60% exactly")
        << u"heavyTank"_s << std::optional(MapThirds{60, 40, 0}) << noDamage << none;
    QTest::newRow("medium, own third 90%")
        << u"mediumTank"_s << std::optional(MapThirds{90, 10, 0}) << noDamage << none;
    QTest::newRow("heavy without positions") << u"heavyTank"_s << std::optional<MapThirds>() << noDamage << none;
    QTest::newRow("light, forward 9.9%") << u"lightTank"_s << std::optional(MapThirds{90.1, 5, 4.9}) << noDamage
                                         << neverAdvanced;
    QTest::newRow("light, forward 10% exactly")
        << u"lightTank"_s << std::optional(MapThirds{90, 5, 5}) << noDamage << none;
    QTest::newRow("heavy, forward 5%: stayed behind, not a light tank")
        << u"heavyTank"_s << std::optional(MapThirds{95, 5, 0}) << noDamage << stayedBehind;
    QTest::newRow("first damage at 59.9 s")
        << u"AT-SPG"_s << std::optional<MapThirds>() << std::optional(59.9) << hitEarly;
    QTest::newRow("first damage at 60 s exactly")
        << u"AT-SPG"_s << std::optional<MapThirds>() << std::optional(60.0) << none;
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
    BehaviorAssessment assessment = graded(u"Посередній"_s);
    if (thirds) {
        assessment.positions = PositionalFigures();
        assessment.positions->thirds = thirds;
    }
    assessment.firstDamageTakenAt = firstDamageTaken;
    // Blocked damage above the damage keeps the heavy tank's armour remark out, assistance the medium's support one.
    const QVariantMap metrics =
        battle({{u"vehicleType"_s, vehicleType}, {u"damageBlockedByArmor"_s, 1500.0}, {u"damageAssisted"_s, 600.0}});
    QCOMPARE(m_recommender.generateRecommendations(metricsOf(metrics), assessment), remarks);
}

void TestRecommenderSystem::generalRemarks_data()
{
    QTest::addColumn<QVariantMap>("metrics");
    QTest::addColumn<PerformanceGrade>("grade");
    QTest::addColumn<Recommendation>("remark");

    const Recommendation excellent = Recommendation::ExcellentBattle;
    const Recommendation worthy = Recommendation::WorthyResult;
    const Recommendation standardRemark = Recommendation::StandardBattle;
    const QVariantMap withKills = battle({{u"kills"_s, 2.0}});
    QTest::newRow("Еталонний") << withKills << PerformanceGrade::Reference << excellent;
    QTest::newRow("Дуже хороший") << withKills << PerformanceGrade::VeryGood << excellent;
    QTest::newRow("Хороший") << withKills << PerformanceGrade::Good << worthy;
    QTest::newRow("Непоганий") << withKills << PerformanceGrade::Decent << worthy;
    QTest::newRow("Посередній") << withKills << PerformanceGrade::Average << standardRemark;
    QTest::newRow("Нижче середнього") << withKills << PerformanceGrade::BelowAverage << standardRemark;
    QTest::newRow("empty battle, Жахливий") << QVariantMap() << PerformanceGrade::Terrible << standardRemark;
}

void TestRecommenderSystem::generalRemarks()
{
    QFETCH(QVariantMap, metrics);
    QFETCH(PerformanceGrade, grade);
    QFETCH(Recommendation, remark);
    BehaviorAssessment assessment;
    assessment.grade = grade;
    QCOMPARE(m_recommender.generateRecommendations(metricsOf(metrics), assessment), QList<Recommendation>{remark});
}

void TestRecommenderSystem::dataErrorGradeGivesOnlyItsRemark()
{
    // Figures that would fire S1, A3 and T3.
    const QVariantMap metrics =
        battle({{u"damageBlockedByArmor"_s, 5000.0}, {u"damageAssisted"_s, 5000.0}}, shooting(90, 60));
    QCOMPARE(
        m_recommender.generateRecommendations(metricsOf(metrics), graded(u"Неможливо визначити (помилка даних)"_s)),
        QList<Recommendation>{Recommendation::DataError});
}

QTEST_GUILESS_MAIN(TestRecommenderSystem)
#include "tst_recommendersystem.moc"

#include "analysis/behavior/behaviorscores.h"
#include "common/samplebattles.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using SampleBattles::metricsOf;

namespace {

// Every score of the five records, keyed "record.field".
QMap<QString, double> allScores(const QVariantMap& figures)
{
    const BattleMetrics metrics = metricsOf(figures);
    const BehaviorProfile p = BehaviorScores::behaviorProfile(metrics);
    const RoleEffectiveness r = BehaviorScores::roleEffectiveness(metrics);
    const CombatEfficiency c = BehaviorScores::combatEfficiency(metrics);
    const TeamInteraction t = BehaviorScores::teamInteraction(metrics);
    const TimeBasedAnalysis a = BehaviorScores::timeBasedAnalysis(metrics);
    return {
        {u"profile.aggressiveness"_s, p.aggressiveness},
        {u"profile.defensiveness"_s, p.defensiveness},
        {u"profile.supportiveness"_s, p.supportiveness},
        {u"profile.positioning"_s, p.positioning},
        {u"profile.mapControl"_s, p.mapControl},
        {u"profile.initiative"_s, p.initiative},
        {u"profile.riskTaking"_s, p.riskTaking},
        {u"profile.decisionMaking"_s, p.decisionMaking},
        {u"profile.situationalAwareness"_s, p.situationalAwareness},
        {u"role.damageDealer"_s, r.damageDealer},
        {u"role.scout"_s, r.scout},
        {u"role.support"_s, r.support},
        {u"role.tank"_s, r.tank},
        {u"role.sniper"_s, r.sniper},
        {u"role.brawler"_s, r.brawler},
        {u"combat.accuracy"_s, c.accuracy},
        {u"combat.penetrationRate"_s, c.penetrationRate},
        {u"combat.damagePerShot"_s, c.damagePerShot},
        {u"combat.survivalRate"_s, c.survivalRate},
        {u"combat.killEfficiency"_s, c.killEfficiency},
        {u"combat.assistEfficiency"_s, c.assistEfficiency},
        {u"combat.targetSelection"_s, c.targetSelection},
        {u"combat.timing"_s, c.timing},
        {u"combat.ammoEfficiency"_s, c.ammoEfficiency},
        {u"combat.fireRate"_s, c.fireRate},
        {u"team.roleFlexibility"_s, t.roleFlexibility},
        {u"team.supportReadiness"_s, t.supportReadiness},
        {u"team.initiative"_s, t.initiative},
        {u"team.resourceSharing"_s, t.resourceSharing},
        {u"team.tacticalAwareness"_s, t.tacticalAwareness},
        {u"time.clutchFactor"_s, a.clutchFactor},
    };
}

// Counts whose accuracy and penetration round to the given percents: 10000 shots, accuracy × 100 hits, and the
// piercings nearest to penetration % of those hits (exactly the wanted percent for every pair used here).
QVariantMap shooting(double accuracy, double penetration)
{
    const double hits = std::round(accuracy * 100);
    return {{u"shots"_s, 10000.0}, {u"hits"_s, hits}, {u"piercings"_s, std::round(hits * penetration / 100)}};
}

// `figures` with `more` on top.
QVariantMap with(QVariantMap figures, const QVariantMap& more)
{
    for (auto it = more.cbegin(); it != more.cend(); ++it)
        figures.insert(it.key(), it.value());
    return figures;
}

// The figures of a player-not-found battle as the metrics calculator writes them.
QVariantMap zeroBattle()
{
    QVariantMap metrics;
    for (const QString& key : {u"totalDamageDealt"_s, u"damageAssisted"_s, u"damageBlockedByArmor"_s, u"kills"_s,
                               u"spotted"_s, u"shots"_s, u"hits"_s, u"piercings"_s, u"potentialDamageReceived"_s})
        metrics.insert(key, 0.0);
    metrics.insert(u"avgDmgPerPen"_s, 0);
    metrics.insert(u"achievementsCount"_s, 0);
    metrics.insert(u"isFirstBlood"_s, false);
    return metrics;
}

} // namespace

class TestBehaviorScores final : public QObject
{
    Q_OBJECT

private slots:
    void scoresOfAnEmptyBattle_data();
    void scoresOfAnEmptyBattle();
    void workedFigures_data();
    void workedFigures();
    void percentsFromCounts_data();
    void percentsFromCounts();
    void singleScoreOperationsMatchTheRecords();
};

void TestBehaviorScores::scoresOfAnEmptyBattle_data()
{
    QTest::addColumn<QVariantMap>("metrics");
    QTest::newRow("player not found") << zeroBattle();
    QTest::newRow("empty map") << QVariantMap();
}

void TestBehaviorScores::scoresOfAnEmptyBattle()
{
    QFETCH(QVariantMap, metrics);
    const QMap<QString, double> nonZero = {
        {u"profile.defensiveness"_s, 30},
        {u"role.scout"_s, 20},
        {u"combat.survivalRate"_s, 100},
    };
    const QMap<QString, double> scores = allScores(metrics);
    for (auto it = scores.cbegin(); it != scores.cend(); ++it) {
        const double expected = nonZero.value(it.key(), 0);
        if (it.value() != expected)
            QFAIL(qPrintable(u"%1 is %2, expected %3"_s.arg(it.key()).arg(it.value()).arg(expected)));
    }
}

void TestBehaviorScores::workedFigures_data()
{
    QTest::addColumn<QVariantMap>("metrics");
    QTest::addColumn<QString>("score");
    QTest::addColumn<double>("expected");

    const QVariantMap received = {{u"totalDamageDealt"_s, 1500}, {u"potentialDamageReceived"_s, 1000}};
    QTest::newRow("aggressiveness weighs damage received") << received << u"profile.aggressiveness"_s << 57.5;
    QTest::newRow("initiative weighs damage dealt") << received << u"profile.initiative"_s << 67.5;
    QTest::newRow("riskTaking adds the damage ratio") << received << u"profile.riskTaking"_s << 43.75;
    QTest::newRow("aggressiveness capped at 100")
        << QVariantMap{{u"totalDamageDealt"_s, 2000}, {u"potentialDamageReceived"_s, 3000}}
        << u"profile.aggressiveness"_s << 100.0;
    QTest::newRow("riskTaking without potential uses damage")
        << QVariantMap{{u"totalDamageDealt"_s, 3}} << u"profile.riskTaking"_s << 30.0225;
    QTest::newRow("riskTaking with potential 1 does not divide")
        << QVariantMap{{u"totalDamageDealt"_s, 3}, {u"potentialDamageReceived"_s, 1}} << u"profile.riskTaking"_s
        << 30.04;

    QTest::newRow("defensiveness from blocked share")
        << QVariantMap{{u"damageBlockedByArmor"_s, 1000}, {u"potentialDamageReceived"_s, 1000}}
        << u"profile.defensiveness"_s << 50.0;
    const QVariantMap blockedWithoutPotential = {{u"damageBlockedByArmor"_s, 2000}, {u"potentialDamageReceived"_s, 0}};
    QTest::newRow("defensiveness ignores blocked without potential")
        << blockedWithoutPotential << u"profile.defensiveness"_s << 30.0;
    QTest::newRow("tank uses its first two terms without potential")
        << blockedWithoutPotential << u"role.tank"_s << 10.0;
    QTest::newRow("supportiveness share and achievements")
        << QVariantMap{{u"totalDamageDealt"_s, 1000}, {u"damageAssisted"_s, 500}, {u"achievementsCount"_s, 3}}
        << u"profile.supportiveness"_s << 29.0;
    QTest::newRow("decisionMaking is not capped")
        << with(shooting(100, 100), {{u"kills"_s, 5}, {u"spotted"_s, 1}}) << u"profile.decisionMaking"_s << 700.0 / 3;

    QTest::newRow("even split gives roleFlexibility 99")
        << QVariantMap{{u"totalDamageDealt"_s, 1000}, {u"damageAssisted"_s, 1000}, {u"spotted"_s, 10}}
        << u"team.roleFlexibility"_s << 99.0;
    QTest::newRow("one-sided split gives roleFlexibility 0")
        << QVariantMap{{u"totalDamageDealt"_s, 5000}} << u"team.roleFlexibility"_s << 0.0;

    QTest::newRow("perHit is shots for a single hit")
        << QVariantMap{{u"shots"_s, 10}, {u"hits"_s, 1}} << u"role.brawler"_s << 30.0;
    QTest::newRow("perHit divides from two hits")
        << QVariantMap{{u"shots"_s, 10}, {u"hits"_s, 2}} << u"role.brawler"_s << 15.0;
    QTest::newRow("no shots drops the shot share")
        << QVariantMap{{u"shots"_s, 0}, {u"hits"_s, 0}} << u"role.brawler"_s << 0.0;

    QTest::newRow("scout spotting term capped") << QVariantMap{{u"spotted"_s, 20}} << u"role.scout"_s << 70.0;
    QTest::newRow("capped term limits only from above")
        << QVariantMap{{u"damageAssisted"_s, -500}} << u"role.scout"_s << 18.5;
    QTest::newRow("supportReadiness divisor 1 for small damage")
        << QVariantMap{{u"totalDamageDealt"_s, 50}, {u"spotted"_s, 1}} << u"team.supportReadiness"_s << 50.0;
    QTest::newRow("supportReadiness divides by damage / 100")
        << QVariantMap{{u"totalDamageDealt"_s, 500}, {u"spotted"_s, 1}} << u"team.supportReadiness"_s << 10.0;
    QTest::newRow("first blood takes the initiative")
        << QVariantMap{{u"isFirstBlood"_s, true}} << u"team.initiative"_s << 30.0;

    const QVariantMap shooting = {{u"totalDamageDealt"_s, 3456}, {u"shots"_s, 10}, {u"hits"_s, 8},
                                  {u"piercings"_s, 6},           {u"kills"_s, 2},  {u"spotted"_s, 4}};
    QTest::newRow("accuracy from the counts") << shooting << u"combat.accuracy"_s << 80.0;
    QTest::newRow("penetration rate from the counts") << shooting << u"combat.penetrationRate"_s << 75.0;
    QTest::newRow("damage per shot is unbounded") << shooting << u"combat.damagePerShot"_s << 345.6;
    QTest::newRow("ammo efficiency equals damage per shot") << shooting << u"combat.ammoEfficiency"_s << 345.6;
    QTest::newRow("kill efficiency") << shooting << u"combat.killEfficiency"_s << 50.0;
    QTest::newRow("timing") << shooting << u"combat.timing"_s << 20.0;
    QTest::newRow("fire rate") << shooting << u"combat.fireRate"_s << 2.0;
    QTest::newRow("clutch factor") << shooting << u"time.clutchFactor"_s << 54.56;
    QTest::newRow("survived the battle") << QVariantMap{{u"deathReason"_s, -1}} << u"combat.survivalRate"_s << 100.0;
    QTest::newRow("destroyed in the battle") << QVariantMap{{u"deathReason"_s, 0}} << u"combat.survivalRate"_s << 0.0;
    QTest::newRow("clutch factor capped")
        << QVariantMap{{u"totalDamageDealt"_s, 5000}, {u"kills"_s, 6}} << u"time.clutchFactor"_s << 100.0;
}

void TestBehaviorScores::workedFigures()
{
    QFETCH(QVariantMap, metrics);
    QFETCH(QString, score);
    QFETCH(double, expected);
    const QMap<QString, double> scores = allScores(metrics);
    QVERIFY2(scores.contains(score), qPrintable(score));
    QCOMPARE(scores.value(score), expected);
}

// targetSelection is the mean of the accuracy and penetration percents, which come from the counts.
void TestBehaviorScores::percentsFromCounts_data()
{
    QTest::addColumn<QVariantMap>("metrics");
    QTest::addColumn<double>("targetSelection");

    QTest::newRow("two-decimal percents") << shooting(55.5, 80) << 67.75;
    QTest::newRow("hits without shots give accuracy 0")
        << QVariantMap{{u"shots"_s, 0.0}, {u"hits"_s, 5.0}, {u"piercings"_s, 4.0}} << 40.0;
    QTest::newRow("missing keys read 0") << QVariantMap() << 0.0;
    QTest::newRow("percents rounded as their texts show")
        << QVariantMap{{u"shots"_s, 9.0}, {u"hits"_s, 7.0}, {u"piercings"_s, 6.0}} << (77.78 + 85.71) / 2;
}

void TestBehaviorScores::percentsFromCounts()
{
    QFETCH(QVariantMap, metrics);
    QFETCH(double, targetSelection);
    QCOMPARE(allScores(metrics).value(u"combat.targetSelection"_s), targetSelection);
}

void TestBehaviorScores::singleScoreOperationsMatchTheRecords()
{
    const BattleMetrics metrics = metricsOf({{u"totalDamageDealt"_s, 2450},
                                             {u"damageAssisted"_s, 830},
                                             {u"damageBlockedByArmor"_s, 400},
                                             {u"potentialDamageReceived"_s, 3100},
                                             {u"spotted"_s, 3},
                                             {u"achievementsCount"_s, 1},
                                             {u"shots"_s, 9},
                                             {u"hits"_s, 7},
                                             {u"piercings"_s, 6}});
    const BehaviorProfile profile = BehaviorScores::behaviorProfile(metrics);
    QCOMPARE(BehaviorScores::aggressiveness(metrics), profile.aggressiveness);
    QCOMPARE(BehaviorScores::defensiveness(metrics), profile.defensiveness);
    QCOMPARE(BehaviorScores::supportiveness(metrics), profile.supportiveness);
    QCOMPARE(BehaviorScores::positioning(metrics), profile.positioning);
    QCOMPARE(profile.positioning, 0.3 * 77.78 + 0.3 * 85.71 + 0.4 * 40.8);
}

QTEST_GUILESS_MAIN(TestBehaviorScores)
#include "tst_behaviorscores.moc"

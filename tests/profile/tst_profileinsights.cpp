#include "common/testsupport.h"
#include "profile/profileinsights.h"

#include <QTest>

using namespace Qt::StringLiterals;
using ProfileInsights::Advice;
using ProfileInsights::Insight;

namespace {

PlayerStats player(int battles, int wins)
{
    PlayerStats stats;
    stats.name = u"Tester"_s;
    stats.battles = battles;
    stats.wins = wins;
    stats.survived = battles;
    stats.totalDamage = 2000.0 * battles;
    stats.totalKills = battles;
    stats.totalSpotted = battles;
    stats.totalAssisted = 500.0 * battles;
    stats.totalExperience = 1000.0 * battles;
    stats.totalCredits = 50000.0 * battles;
    stats.maxDamage = 2000;
    return stats;
}

} // namespace

// The remarks as records: what was found, about which class, tier, map or vehicle by its code, with its figures. Their
// words are report/profileinsighttexts' (tested there with these rules).
class TestProfileInsights final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(TestSupport::installNewerVehicleList()); }

    void insightsCarryTagsAndFigures()
    {
        PlayerStats stats = player(6, 4);
        stats.battlesByClass = {{u"heavyTank"_s, 3}, {u"lightTank"_s, 3}};
        stats.damageByClass = {{u"heavyTank"_s, 9000}, {u"lightTank"_s, 3000}};
        const QList<Insight> expected{
            {Insight::Kind::BestClass, u"heavyTank"_s, 3000.0, 0},
            {Insight::Kind::WeakestClass, u"lightTank"_s, 1000.0, 0},
            {Insight::Kind::WinRateStrength, {}, 400.0 / 6, 0},
            {Insight::Kind::SurvivalStrength, {}, 100.0, 0},
        };
        QCOMPARE(ProfileInsights::insights(stats), expected);
    }

    // Maps by their arena tags, the battles without a map under ""; the win rate in percent, the damage per battle.
    void adviceNamesMapsByTag()
    {
        PlayerStats stats = player(6, 3);
        stats.battlesByMap = {{u"05_prohorovka"_s, 3}, {QString(), 3}};
        stats.winsByMap = {{u"05_prohorovka"_s, 3}};
        stats.damageByMap = {{u"05_prohorovka"_s, 9000}, {QString(), 3000}};
        const QList<Advice> advice = ProfileInsights::advice(stats);
        const QList<Advice> maps{
            {Advice::Kind::StrongMapByWins, u"05_prohorovka"_s, 100.0},
            {Advice::Kind::WeakMapByWins, QString(), 0.0},
            {Advice::Kind::StrongMapByDamage, u"05_prohorovka"_s, 3000.0},
            {Advice::Kind::WeakMapByDamage, QString(), 1000.0},
        };
        for (const Advice& map : maps)
            QVERIFY2(advice.contains(map), qPrintable(map.subject));
    }

    // Tier XI: its three pieces of advice, then each vehicle of the game's list he played, in the list's order,
    // whether or not a hint is worded for it.
    void tier11AdviceNamesTheVehiclesPlayed()
    {
        PlayerStats stats = player(3, 2);
        stats.battlesByTier = {{u"11"_s, 3}};
        stats.damageByTier = {{u"11"_s, 6000}};
        stats.battlesByVehicle = {{u"Leopard 120 Verbessert"_s, 2}, {u"Taschenratte"_s, 1}, {u"Not a tank"_s, 1}};
        const QList<Advice> advice = ProfileInsights::advice(stats);
        const QList<Advice> expectedTail{
            {Advice::Kind::Tier11Modules, {}, 0.0},
            {Advice::Kind::Tier11Elite, {}, 0.0},
            {Advice::Kind::Tier11Mechanics, {}, 0.0},
            {Advice::Kind::Tier11Vehicle, u"Taschenratte"_s, 0.0},
            {Advice::Kind::Tier11Vehicle, u"Leopard 120 Verbessert"_s, 0.0},
        };
        QCOMPARE(advice.mid(advice.size() - expectedTail.size()), expectedTail);
        QVERIFY(ProfileInsights::insights(stats).contains(Insight{Insight::Kind::Tier11Battles, u"11"_s, 2000.0, 3}));
    }
};

QTEST_GUILESS_MAIN(TestProfileInsights)
#include "tst_profileinsights.moc"

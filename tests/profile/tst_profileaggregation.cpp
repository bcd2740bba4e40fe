#include "profile/profileaggregation.h"
#include "profile/profileformat.h"

#include <QTest>

#include <cmath>

using ProfileAggregation::aggregatePlayers;

namespace {

// One stored battle. The battle metrics travel inside the replay under a key of
// their own, so the aggregation can be fed without a metrics calculation.
struct Battle
{
    QString player = "Tester";
    QVariant map = "Himmelsdorf";
    QVariant winnerTeam = 1;
    int team = 1;
    QString vehicleType = "heavyTank";
    QVariant tier = 10;
    QString vehicle = "IS-7";
    double damage = 0.0;
    double experience = 0.0;
    QVariant deathReason;
};

const QString metricsKey = QStringLiteral("testMetrics");

QVariantMap metricsOf(const Battle& battle)
{
    QVariantMap metrics{{"totalDamageDealt", battle.damage},
                        {"xp", battle.experience},
                        {"team", battle.team},
                        {"vehicleType", battle.vehicleType},
                        {"cleanVehicleName", battle.vehicle}};
    if (battle.tier.isValid())
        metrics.insert("vehicleTier", battle.tier);
    if (battle.deathReason.isValid())
        metrics.insert("deathReason", battle.deathReason);
    return metrics;
}

QVariantMap replayOf(const Battle& battle)
{
    QVariantMap replay{{"playerName", battle.player}, {metricsKey, metricsOf(battle)}};
    if (battle.map.isValid())
        replay.insert("mapName", battle.map);
    if (battle.winnerTeam.isValid())
        replay.insert("common", QVariantMap{{"winnerTeam", battle.winnerTeam}});
    return replay;
}

QVariantMap recordOf(const QVariant& analysisData)
{
    return {{"filePath", "/replays/battle.wotreplay"}, {"analysisData", analysisData}};
}

QVariantList recordsOf(const QList<Battle>& battles)
{
    QVariantList records;
    for (const Battle& battle : battles)
        records << recordOf(replayOf(battle));
    return records;
}

QVariantMap storedMetrics(const QVariantMap& replay)
{
    return replay.value(metricsKey).toMap();
}

QMap<QString, PlayerStats> aggregate(const QVariantList& records)
{
    return aggregatePlayers(records, storedMetrics);
}

PlayerStats onlyPlayer(const QList<Battle>& battles)
{
    const auto players = aggregate(recordsOf(battles));
    return players.size() == 1 ? players.first() : PlayerStats();
}

Battle battleWithDamage(double damage, double experience)
{
    Battle battle;
    battle.damage = damage;
    battle.experience = experience;
    return battle;
}

} // namespace

class ProfileAggregationTest : public QObject
{
    Q_OBJECT

private slots:
    void groupsByExactNameInCodeUnitOrder()
    {
        Battle zed, alpha, upperAlpha;
        zed.player = "Zed";
        alpha.player = "alpha";
        upperAlpha.player = "Alpha";
        const auto players = aggregate(recordsOf({alpha, zed, upperAlpha, alpha}));
        QCOMPARE(players.keys(), QStringList({"Alpha", "Zed", "alpha"}));
        QCOMPARE(players.value("alpha").battles, 2);
        QCOMPARE(players.value("alpha").name, QString("alpha"));
        QCOMPARE(players.value("Alpha").battles, 1);
    }

    void skipsRecordsWithoutPlayer_data()
    {
        QTest::addColumn<QVariantMap>("record");
        QTest::newRow("no analysisData") << QVariantMap{{"filePath", "/replays/a.wotreplay"}};
        QTest::newRow("empty analysisData") << recordOf(QVariantMap());
        QTest::newRow("analysisData not a map") << recordOf(QString("broken"));
        QTest::newRow("no playerName") << recordOf(QVariantMap{{"mapName", "Himmelsdorf"}});
        QTest::newRow("empty playerName") << recordOf(QVariantMap{{"playerName", ""}, {"mapName", "Himmelsdorf"}});
    }

    void skipsRecordsWithoutPlayer()
    {
        QFETCH(QVariantMap, record);
        QVERIFY(aggregate({record, QVariant(), recordOf(replayOf(Battle()))}).keys() == QStringList({"Tester"}));
    }

    void countsSurvivalByDeathReason_data()
    {
        QTest::addColumn<QVariant>("deathReason");
        QTest::addColumn<int>("survived");
        QTest::newRow("absent") << QVariant() << 1;
        QTest::newRow("-1") << QVariant(-1) << 1;
        QTest::newRow("-1 after a restart") << QVariant(-1.0) << 1;
        QTest::newRow("0") << QVariant(0) << 0;
        QTest::newRow("5") << QVariant(5) << 0;
    }

    void countsSurvivalByDeathReason()
    {
        QFETCH(QVariant, deathReason);
        QFETCH(int, survived);
        Battle battle;
        battle.deathReason = deathReason;
        QCOMPARE(onlyPlayer({battle}).survived, survived);
    }

    // The same rule decides the overall, per-class, per-map and recent win counts.
    void appliesOneWinRule_data()
    {
        QTest::addColumn<int>("team");
        QTest::addColumn<QVariant>("winnerTeam");
        QTest::addColumn<bool>("won");
        QTest::newRow("own team won") << 1 << QVariant(1) << true;
        QTest::newRow("after a restart") << 2 << QVariant(2.0) << true;
        QTest::newRow("other team won") << 2 << QVariant(1) << false;
        QTest::newRow("draw") << 1 << QVariant(0) << false;
        QTest::newRow("player not found, draw") << 0 << QVariant(0) << false;
        QTest::newRow("player not found") << 0 << QVariant(1) << false;
        QTest::newRow("no battle results") << 1 << QVariant() << false;
    }

    void appliesOneWinRule()
    {
        QFETCH(int, team);
        QFETCH(QVariant, winnerTeam);
        QFETCH(bool, won);
        Battle battle;
        battle.team = team;
        battle.winnerTeam = winnerTeam;
        const PlayerStats stats = onlyPlayer({battle});
        const int wins = won ? 1 : 0;
        QCOMPARE(stats.wins, wins);
        QCOMPARE(stats.winsByClass.value("heavyTank"), wins);
        QCOMPARE(stats.winsByMap.value("Himmelsdorf"), wins);
        QCOMPARE(stats.recentWins, QList<double>({won ? 1.0 : 0.0}));
    }

    void sumsFiguresPerClassMapTierAndVehicle()
    {
        Battle heavy = battleWithDamage(1000, 500);
        Battle medium = battleWithDamage(3000, 700);
        medium.vehicleType = "mediumTank";
        medium.tier = 8;
        medium.vehicle = "T-44";
        medium.map = "Prokhorovka";
        const PlayerStats stats = onlyPlayer({heavy, medium, heavy});
        QCOMPARE(stats.battles, 3);
        QCOMPARE(stats.totalDamage, 5000.0);
        QCOMPARE(stats.totalExperience, 1700.0);
        QCOMPARE(stats.maxDamage, 3000.0);
        QCOMPARE(stats.battlesByClass, (QMap<QString, int>{{"heavyTank", 2}, {"mediumTank", 1}}));
        QCOMPARE(stats.damageByClass, (QMap<QString, double>{{"heavyTank", 2000}, {"mediumTank", 3000}}));
        QCOMPARE(stats.experienceByClass, (QMap<QString, double>{{"heavyTank", 1000}, {"mediumTank", 700}}));
        QCOMPARE(stats.battlesByTier, (QMap<QString, int>{{"10", 2}, {"8", 1}}));
        QCOMPARE(stats.damageByTier, (QMap<QString, double>{{"10", 2000}, {"8", 3000}}));
        QCOMPARE(stats.battlesByMap, (QMap<QString, int>{{"Himmelsdorf", 2}, {"Prokhorovka", 1}}));
        QCOMPARE(stats.damageByMap, (QMap<QString, double>{{"Himmelsdorf", 2000}, {"Prokhorovka", 3000}}));
        QCOMPARE(stats.battlesByVehicle, (QMap<QString, int>{{"IS-7", 2}, {"T-44", 1}}));
    }

    void readsTheOtherTotalsFromTheMetrics()
    {
        const QVariantMap metrics{{"damageAssisted", 300.0},
                                  {"damageBlockedByArmor", 450.0},
                                  {"kills", 2.0},
                                  {"spotted", 3.0},
                                  {"credits", 25000.0},
                                  {"deathReason", 1}};
        PlayerStats stats;
        ProfileAggregation::addBattle(stats, QVariantMap{{"mapName", "Malinovka"}}, metrics);
        ProfileAggregation::addBattle(stats, QVariantMap{{"mapName", "Malinovka"}}, metrics);
        QCOMPARE(stats.totalAssisted, 600.0);
        QCOMPARE(stats.totalBlocked, 900.0);
        QCOMPARE(stats.totalKills, 4.0);
        QCOMPARE(stats.totalSpotted, 6.0);
        QCOMPARE(stats.totalCredits, 50000.0);
        QCOMPARE(stats.survived, 0);
    }

    // Recorders' clients name the map in their own language; the arena tag decides.
    void groupsAMapUnderItsUkrainianName()
    {
        PlayerStats stats;
        for (const char* displayName : {"Mines", "Rudnici", "Miny"})
            ProfileAggregation::addBattle(stats, QVariantMap{{"mapName", "10_hills"}, {"mapDisplayName", displayName}},
                                          QVariantMap{});
        QCOMPARE(stats.battlesByMap, (QMap<QString, int>{{QString::fromUtf8("Копальні"), 3}}));
    }

    void keepsUnknownVehiclesOutOfTheClasses()
    {
        Battle unknown;
        unknown.vehicleType = "unknown";
        unknown.tier = 0;
        Battle untyped;
        untyped.vehicleType.clear();
        untyped.tier = QVariant();
        untyped.map = QVariant();
        const PlayerStats stats = onlyPlayer({unknown, untyped});
        QVERIFY(stats.battlesByClass.isEmpty());
        QVERIFY(stats.winsByClass.isEmpty());
        QCOMPARE(stats.battlesByTier, (QMap<QString, int>{{"0", 1}}));
        QCOMPARE(stats.battlesByMap, (QMap<QString, int>{{"Himmelsdorf", 1}, {"Unknown", 1}}));
    }

    void countsABattleWithoutMetrics()
    {
        const QVariantMap replay{{"playerName", "Tester"}, {"mapName", ""}, {"common", QVariantMap{{"winnerTeam", 1}}}};
        const auto players = aggregatePlayers({recordOf(replay)}, [](const QVariantMap&) { return QVariantMap(); });
        const PlayerStats stats = players.value("Tester");
        QCOMPARE(stats.battles, 1);
        QCOMPARE(stats.survived, 1);
        QCOMPARE(stats.wins, 0);
        QCOMPARE(stats.totalDamage, 0.0);
        QVERIFY(stats.battlesByClass.isEmpty());
        QVERIFY(stats.battlesByTier.isEmpty());
        QVERIFY(stats.battlesByVehicle.isEmpty());
        QCOMPARE(stats.battlesByMap, (QMap<QString, int>{{"Unknown", 1}}));
    }

    // A battle without results is played, with its vehicle, but enters no average or rate.
    void countsAPartialBattleOnlyAsPlayed()
    {
        Battle complete = battleWithDamage(2000, 800);
        complete.deathReason = 0;
        QVariantMap partial{
            {"filePath", "/replays/partial.wotreplay"},
            {"partial", true},
            {"analysisData",
             QVariantMap{{"playerName", "Tester"}, {"playerVehicle", "ussr-R45_IS-7"}, {"mapName", "04_himmelsdorf"}}}};
        const auto players = aggregate({recordOf(replayOf(complete)), partial});
        const PlayerStats stats = players.value("Tester");
        QCOMPARE(stats.battles, 1);
        QCOMPARE(stats.partialBattles, 1);
        QCOMPARE(stats.battlesPlayed(), 2);
        QCOMPARE(stats.totalDamage, 2000.0);
        QCOMPARE(stats.survived, 0);
        QCOMPARE(stats.wins, 1);
        QCOMPARE(stats.battlesByVehicle, (QMap<QString, int>{{"IS-7", 2}}));
        QCOMPARE(stats.battlesByMap, (QMap<QString, int>{{"Himmelsdorf", 1}}));
        QCOMPARE(stats.recentWins, QList<double>{1.0});

        const auto onlyPartial = aggregate({partial});
        QCOMPARE(onlyPartial.value("Tester").battlesPlayed(), 1);
        QCOMPARE(onlyPartial.value("Tester").battles, 0);
    }

    void keepsTheLastThirtyResults()
    {
        QList<Battle> battles(31);
        QList<double> expected;
        for (int i = 0; i < battles.size(); ++i) {
            const bool won = i % 3 == 0;
            battles[i].winnerTeam = won ? 1 : 2;
            if (i > 0)
                expected << (won ? 1.0 : 0.0);
        }
        const PlayerStats stats = onlyPlayer(battles);
        QCOMPARE(stats.recentWins.size(), 30);
        QCOMPARE(stats.recentWins, expected);
        QCOMPARE(stats.wins, 11);
    }

    void computesScores_data()
    {
        QTest::addColumn<int>("battles");
        QTest::addColumn<double>("damage");
        QTest::addColumn<double>("kills");
        QTest::addColumn<double>("spotted");
        QTest::addColumn<double>("blocked");
        QTest::addColumn<int>("wins");
        QTest::addColumn<int>("survived");
        QTest::addColumn<double>("wn8");
        QTest::addColumn<double>("efficiency");
        QTest::addColumn<QString>("wn8Shown");
        QTest::addColumn<QString>("efficiencyShown");
        QTest::newRow("ten battles") << 10 << 15000.0 << 10.0 << 8.0 << 5000.0 << 5 << 4 << 1195.73 << 26724.57
                                     << "1196"
                                     << "26725";
        QTest::newRow("one all-zero survived battle") << 1 << 0.0 << 0.0 << 0.0 << 0.0 << 0 << 1 << 0.0 << 200.0 << "0"
                                                      << "200";
        QTest::newRow("no battles") << 0 << 5000.0 << 3.0 << 0.0 << 0.0 << 0 << 0 << 0.0 << 0.0 << "0"
                                    << "0";
        QTest::newRow("negative figures") << 1 << -90000.0 << 0.0 << 0.0 << 0.0 << 0 << 0 << 0.0 << 0.0 << "0"
                                          << "0";
    }

    void computesScores()
    {
        PlayerStats stats;
        QFETCH(int, battles);
        stats.battles = battles;
        QFETCH(double, damage);
        stats.totalDamage = damage;
        QFETCH(double, kills);
        stats.totalKills = kills;
        QFETCH(double, spotted);
        stats.totalSpotted = spotted;
        QFETCH(double, blocked);
        stats.totalBlocked = blocked;
        QFETCH(int, wins);
        stats.wins = wins;
        QFETCH(int, survived);
        stats.survived = survived;
        QFETCH(double, wn8);
        QFETCH(double, efficiency);
        QFETCH(QString, wn8Shown);
        QFETCH(QString, efficiencyShown);
        QVERIFY2(std::abs(stats.wn8Score() - wn8) < 0.005, qPrintable(QString::number(stats.wn8Score(), 'f', 4)));
        QVERIFY2(std::abs(stats.efficiencyScore() - efficiency) < 0.005,
                 qPrintable(QString::number(stats.efficiencyScore(), 'f', 4)));
        QCOMPARE(ProfileFormat::plainInteger(ProfileFormat::rounded(stats.wn8Score())), wn8Shown);
        QCOMPARE(ProfileFormat::plainInteger(ProfileFormat::rounded(stats.efficiencyScore())), efficiencyShown);
    }

    void formatsNumbers_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
        QTest::newRow("half rounds up") << ProfileFormat::plainInteger(ProfileFormat::rounded(2.5)) << "3";
        QTest::newRow("negative half rounds down") << ProfileFormat::plainInteger(ProfileFormat::rounded(-2.5)) << "-3";
        QTest::newRow("grouped") << ProfileFormat::groupedInteger(12345) << "12,345";
        QTest::newRow("grouped half") << ProfileFormat::groupedInteger(1234.5) << "1,235";
        QTest::newRow("grouped below thousand") << ProfileFormat::groupedInteger(999.4) << "999";
        QTest::newRow("grouped millions") << ProfileFormat::groupedInteger(1234567) << "1,234,567";
        QTest::newRow("percent") << ProfileFormat::percent(200.0 / 3) << "66.7%";
        QTest::newRow("whole percent") << ProfileFormat::percent(50) << "50.0%";
        QTest::newRow("average of nothing") << QString::number(ProfileFormat::average(500, 0)) << "0";
    }

    void formatsNumbers()
    {
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        QCOMPARE(shown, expected);
    }

    void ignoresTheSystemLocale()
    {
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::Ukrainian));
        const QString grouped = ProfileFormat::groupedInteger(12345);
        const QString percent = ProfileFormat::percent(66.66);
        QLocale::setDefault(previous);
        QCOMPARE(grouped, QString("12,345"));
        QCOMPARE(percent, QString("66.7%"));
    }
};

QTEST_GUILESS_MAIN(ProfileAggregationTest)
#include "tst_profileaggregation.moc"

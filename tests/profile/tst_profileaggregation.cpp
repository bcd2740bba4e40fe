/*
 * Checks how battle summaries become per-player statistics. aggregatePlayers groups a list by
 * player name, while addBattle folds one summary at a time into a PlayerStats the caller owns, and
 * the tests exercise both paths. Summaries are built from testBattle and changed field by field,
 * or made from parsed replay maps through summarizeBattle so the store's result rules are checked
 * end to end. Each case compares totals, the per-class, per-tier, per-map and per-vehicle maps,
 * the recent-results window, the WN8 and EFF ratings, and ProfileFormat's rounding and averaging.
 */
#include "analysis/summary/summarizebattle.h"
#include "profile/profileaggregation.h"
#include "profile/profileformat.h"

#include <QTest>

#include <cmath>

using ProfileAggregation::aggregatePlayers;

namespace {

// Serves as both the replay's playerID and the results' accountDBID, so the two agree in
// replayWithResults.
constexpr quint64 testPlayerId = 7;

// One battle with results of the default player: a won, survived IS-7 (heavy, tier 10) battle on Himmelsdorf.
BattleSummary testBattle()
{
    // The helpers below start from this battle and change only the fields their tests are about;
    // every other figure stays at BattleSummary's default.
    BattleSummary battle;
    battle.playerName = "Tester";
    battle.mapTag = "04_himmelsdorf";
    battle.result = BattleResult::Win;
    battle.team = 1;
    battle.vehicleClass = "heavyTank";
    battle.tier = 10;
    battle.vehicleName = "IS-7";
    battle.survived = true;
    return battle;
}

BattleSummary battleWithDamage(int damage, int experience)
{
    BattleSummary battle = testBattle();
    battle.damage = damage;
    battle.xp = experience;
    return battle;
}

BattleSummary battleWithResult(BattleResult result)
{
    BattleSummary battle = testBattle();
    battle.result = result;
    return battle;
}

BattleSummary battleOf(const QString& player)
{
    BattleSummary battle = testBattle();
    battle.playerName = player;
    return battle;
}

// A tier V battle in the vehicle with this id (0: none known) and these figures.
BattleSummary ratedBattle(quint32 typeCompDescr, int damage, int spots, int kills, int defence, int capture,
                          BattleResult result)
{
    BattleSummary battle = testBattle();
    battle.typeCompDescr = typeCompDescr;
    battle.tier = 5;
    battle.damage = damage;
    battle.spotted = spots;
    battle.kills = kills;
    battle.droppedCapturePoints = defence;
    battle.capturePoints = capture;
    battle.result = result;
    return battle;
}

PlayerStats onlyPlayer(const QList<BattleSummary>& battles)
{
    const auto players = aggregatePlayers(battles);
    // Anything but exactly one group yields a default PlayerStats. A battle filed under a second
    // name then makes the comparisons run against zeros, so the test fails instead of passing by
    // chance.
    return players.size() == 1 ? players.first() : PlayerStats();
}

// A parsed replay with the recording player's battle results, as the store keeps it; the store sums it up with
// summarizeBattle before the profile sees it.
QVariantMap replayWithResults(const QVariantMap& playerResults)
{
    // The results carry accountDBID equal to playerID and sit in personal beside an empty avatar
    // map.
    QVariantMap results = playerResults;
    results.insert("accountDBID", testPlayerId);
    return {{"playerName", "Tester"},
            {"playerID", testPlayerId},
            {"playerVehicle", "ussr-R45_IS-7"},
            {"mapName", "04_himmelsdorf"},
            {"personal", QVariantMap{{"avatar", QVariantMap()}, {"12345", results}}}};
}

} // namespace

class ProfileAggregationTest : public QObject
{
    Q_OBJECT

private slots:
    void groupsByExactNameInCodeUnitOrder()
    {
        const BattleSummary alpha = battleOf("alpha");
        // alpha is passed twice to check that duplicates both count. "Alpha" is passed to check
        // that names differing only in case stay apart.
        const auto players = aggregatePlayers({alpha, battleOf("Zed"), battleOf("Alpha"), alpha});
        // Keys sort by code unit, so upper-case "Alpha" and "Zed" come before lower-case "alpha".
        QCOMPARE(players.keys(), QStringList({"Alpha", "Zed", "alpha"}));
        QCOMPARE(players.value("alpha").battles, 2);
        QCOMPARE(players.value("alpha").name, QString("alpha"));
        QCOMPARE(players.value("Alpha").battles, 1);
    }

    void skipsBattlesWithoutPlayer_data()
    {
        QTest::addColumn<BattleSummary>("battle");
        QTest::newRow("empty summary") << BattleSummary();
        QTest::newRow("empty playerName") << battleOf("");
        // A partial battle takes a different path through aggregation, and it too must be dropped
        // for its empty name.
        QTest::newRow("partial, empty playerName") << [] {
            BattleSummary partial = battleOf("");
            partial.result = BattleResult::Partial;
            return partial;
        }();
    }

    void skipsBattlesWithoutPlayer()
    {
        QFETCH(BattleSummary, battle);
        // testBattle rides along so a skipped battle shows up as a missing key beside "Tester"
        // rather than as an empty result.
        QCOMPARE(aggregatePlayers({battle, testBattle()}).keys(), QStringList({"Tester"}));
    }

    void countsSurvival_data()
    {
        QTest::addColumn<bool>("survivedBattle");
        QTest::addColumn<BattleResult>("result");
        QTest::addColumn<int>("survived");
        QTest::newRow("survived a win") << true << BattleResult::Win << 1;
        QTest::newRow("survived a loss") << true << BattleResult::Loss << 1;
        QTest::newRow("destroyed") << false << BattleResult::Win << 0;
        // A Partial result leaves survived at 0 even with the survived flag set.
        QTest::newRow("survived, no results") << true << BattleResult::Partial << 0;
    }

    void countsSurvival()
    {
        QFETCH(bool, survivedBattle);
        QFETCH(BattleResult, result);
        QFETCH(int, survived);
        BattleSummary battle = battleWithResult(result);
        battle.survived = survivedBattle;
        QCOMPARE(onlyPlayer({battle}).survived, survived);
    }

    // The same rule decides the overall, per-class, per-map and recent win counts.
    void appliesOneWinRule_data()
    {
        QTest::addColumn<BattleResult>("result");
        QTest::addColumn<bool>("won");
        QTest::newRow("win") << BattleResult::Win << true;
        QTest::newRow("loss") << BattleResult::Loss << false;
        QTest::newRow("draw") << BattleResult::Draw << false;
    }

    void appliesOneWinRule()
    {
        QFETCH(BattleResult, result);
        QFETCH(bool, won);
        const PlayerStats stats = onlyPlayer({battleWithResult(result)});
        const int wins = won ? 1 : 0;
        QCOMPARE(stats.battles, 1);
        QCOMPARE(stats.wins, wins);
        QCOMPARE(stats.battlesByClass.value("heavyTank"), 1);
        QCOMPARE(stats.winsByClass.value("heavyTank"), wins);
        QCOMPARE(stats.battlesByMap.value("04_himmelsdorf"), 1);
        QCOMPARE(stats.winsByMap.value("04_himmelsdorf"), wins);
        // recentWins holds 1.0 or 0.0 per battle, so a draw enters it as 0.0, like a loss.
        QCOMPARE(stats.recentWins, QList<double>({won ? 1.0 : 0.0}));
    }

    // The store's summaries keep the rules the profile has always counted a stored replay by.
    void countsAStoredReplayByItsResults_data()
    {
        QTest::addColumn<int>("team");
        QTest::addColumn<QVariant>("winnerTeam");
        QTest::addColumn<QVariant>("deathReason");
        QTest::addColumn<bool>("won");
        QTest::addColumn<int>("survived");
        // team goes into the results, winnerTeam into common and deathReason into the results.
        // Each is left out when its column holds an invalid QVariant.
        QTest::newRow("own team won") << 1 << QVariant(1) << QVariant() << true << 1;
        // A winnerTeam of 2.0 as a double still matches team 2.
        QTest::newRow("after a restart") << 2 << QVariant(2.0) << QVariant() << true << 1;
        QTest::newRow("other team won") << 2 << QVariant(1) << QVariant() << false << 1;
        QTest::newRow("draw") << 1 << QVariant(0) << QVariant() << false << 1;
        // With team 0 the battle never counts as won, even when winnerTeam is also 0.
        QTest::newRow("player not found, draw") << 0 << QVariant(0) << QVariant() << false << 1;
        QTest::newRow("player not found") << 0 << QVariant(1) << QVariant() << false << 1;
        QTest::newRow("no winning team") << 1 << QVariant() << QVariant() << false << 1;
        // deathReason -1, as an int or a double, counts as survived, and so does no deathReason at
        // all. Values 0 and 5 count as destroyed while the win still stands.
        QTest::newRow("deathReason -1") << 1 << QVariant(1) << QVariant(-1) << true << 1;
        QTest::newRow("deathReason -1 after a restart") << 1 << QVariant(1) << QVariant(-1.0) << true << 1;
        QTest::newRow("deathReason 0") << 1 << QVariant(1) << QVariant(0) << true << 0;
        QTest::newRow("deathReason 5") << 1 << QVariant(1) << QVariant(5) << true << 0;
    }

    void countsAStoredReplayByItsResults()
    {
        QFETCH(int, team);
        QFETCH(QVariant, winnerTeam);
        QFETCH(QVariant, deathReason);
        QFETCH(bool, won);
        QFETCH(int, survived);
        QVariantMap results{{"team", team}};
        if (deathReason.isValid())
            results.insert("deathReason", deathReason);
        QVariantMap replay = replayWithResults(results);
        if (winnerTeam.isValid())
            replay.insert("common", QVariantMap{{"winnerTeam", winnerTeam}});
        // The map passes through ParsedReplay::fromJson and summarizeBattle before aggregation,
        // the same route a stored replay takes.
        const PlayerStats stats = onlyPlayer({summarizeBattle(ParsedReplay::fromJson(replay))});
        QCOMPARE(stats.battles, 1);
        QCOMPARE(stats.wins, won ? 1 : 0);
        QCOMPARE(stats.survived, survived);
    }

    void sumsFiguresPerClassMapTierAndVehicle()
    {
        const BattleSummary heavy = battleWithDamage(1000, 500);
        BattleSummary medium = battleWithDamage(3000, 700);
        medium.vehicleClass = "mediumTank";
        medium.tier = 8;
        medium.vehicleName = "T-44";
        medium.mapTag = "05_prohorovka";
        // heavy counts twice and medium once. Damage is 1000+3000+1000 = 5000 and experience
        // 500+700+500 = 1700. The heavy class, tier 10 and Himmelsdorf each sum to 2000 damage.
        const PlayerStats stats = onlyPlayer({heavy, medium, heavy});
        QCOMPARE(stats.battles, 3);
        QCOMPARE(stats.totalDamage, 5000.0);
        QCOMPARE(stats.totalExperience, 1700.0);
        QCOMPARE(stats.maxDamage, 3000.0);
        QCOMPARE(stats.battlesByClass, (QMap<QString, int>{{"heavyTank", 2}, {"mediumTank", 1}}));
        QCOMPARE(stats.damageByClass, (QMap<QString, double>{{"heavyTank", 2000}, {"mediumTank", 3000}}));
        QCOMPARE(stats.experienceByClass, (QMap<QString, double>{{"heavyTank", 1000}, {"mediumTank", 700}}));
        // Tiers are keyed by their number as a string, so the map orders "10" before "8".
        QCOMPARE(stats.battlesByTier, (QMap<QString, int>{{"10", 2}, {"8", 1}}));
        QCOMPARE(stats.damageByTier, (QMap<QString, double>{{"10", 2000}, {"8", 3000}}));
        QCOMPARE(stats.battlesByMap, (QMap<QString, int>{{"04_himmelsdorf", 2}, {"05_prohorovka", 1}}));
        QCOMPARE(stats.damageByMap, (QMap<QString, double>{{"04_himmelsdorf", 2000}, {"05_prohorovka", 3000}}));
        QCOMPARE(stats.battlesByVehicle, (QMap<QString, int>{{"IS-7", 2}, {"T-44", 1}}));
    }

    void readsTheOtherTotalsFromTheSummary()
    {
        BattleSummary battle = testBattle();
        battle.assisted = 300;
        battle.blocked = 450;
        battle.kills = 2;
        battle.spotted = 3;
        battle.credits = 25000;
        battle.survived = false;
        PlayerStats stats;
        // addBattle adds into the stats it is given, so calling it twice with one summary doubles
        // each total: 300 assisted becomes 600 and 25000 credits become 50000.
        ProfileAggregation::addBattle(stats, battle);
        ProfileAggregation::addBattle(stats, battle);
        QCOMPARE(stats.battles, 2);
        QCOMPARE(stats.totalAssisted, 600.0);
        QCOMPARE(stats.totalBlocked, 900.0);
        QCOMPARE(stats.totalKills, 4.0);
        QCOMPARE(stats.totalSpotted, 6.0);
        QCOMPARE(stats.totalCredits, 50000.0);
        // Both battles have survived false, so the survival count stays at 0.
        QCOMPARE(stats.survived, 0);
    }

    // Recorders' clients name the map in their own language; the arena tag decides.
    void groupsAMapUnderItsArenaTag()
    {
        PlayerStats stats;
        for (const char* displayName : {"Mines", "Rudnici", "Miny"}) {
            // Every replay carries the same mapName with a different mapDisplayName, and all three
            // land under "10_hills".
            QVariantMap replay = replayWithResults({{"team", 1}});
            replay.insert("mapName", "10_hills");
            replay.insert("mapDisplayName", displayName);
            ProfileAggregation::addBattle(stats, summarizeBattle(ParsedReplay::fromJson(replay)));
        }
        QCOMPARE(stats.battlesByMap, (QMap<QString, int>{{"10_hills", 3}}));
    }

    // Tier 0 is a vehicle the game's lists do not know; an empty map name is a replay that names no map.
    void keepsUnknownVehiclesOutOfTheClasses()
    {
        BattleSummary unknown = testBattle();
        unknown.vehicleClass = "unknown";
        unknown.tier = 0;
        BattleSummary untyped = testBattle();
        // An emptied class with tier 0 is left out of the class and tier maps, just as "unknown"
        // with tier 0 is. The battle still counts overall.
        untyped.vehicleClass.clear();
        untyped.tier = 0;
        untyped.mapTag.clear();
        const PlayerStats stats = onlyPlayer({unknown, untyped});
        QCOMPARE(stats.battles, 2);
        QVERIFY(stats.battlesByClass.isEmpty());
        QVERIFY(stats.winsByClass.isEmpty());
        QVERIFY(stats.battlesByTier.isEmpty());
        QVERIFY(stats.damageByTier.isEmpty());
        // The emptied mapTag is not dropped: that battle is filed under "" beside the one on
        // Himmelsdorf.
        QCOMPARE(stats.battlesByMap, (QMap<QString, int>{{"04_himmelsdorf", 1}, {"", 1}}));
    }

    // Results whose player the replay does not name yield no figures; the battle still counts, survived.
    void countsABattleWithoutFigures()
    {
        // personal is empty and no team is given, so the summary has no player figures, and
        // winnerTeam 1 still yields no win.
        const QVariantMap replay{{"playerName", "Tester"},
                                 {"mapName", ""},
                                 {"personal", QVariantMap()},
                                 {"common", QVariantMap{{"winnerTeam", 1}}}};
        const PlayerStats stats = aggregatePlayers({summarizeBattle(ParsedReplay::fromJson(replay))}).value("Tester");
        QCOMPARE(stats.battles, 1);
        QCOMPARE(stats.survived, 1);
        QCOMPARE(stats.wins, 0);
        QCOMPARE(stats.totalDamage, 0.0);
        QVERIFY(stats.battlesByClass.isEmpty());
        QVERIFY(stats.battlesByTier.isEmpty());
        QVERIFY(stats.battlesByVehicle.isEmpty());
        QCOMPARE(stats.battlesByMap, (QMap<QString, int>{{"", 1}}));
    }

    // A battle without results is played, with its vehicle, but enters no average or rate.
    void countsAPartialBattleOnlyAsPlayed()
    {
        BattleSummary complete = battleWithDamage(2000, 800);
        complete.survived = false;
        // The partial battle's 900 damage and one kill must not reach the totals or maxDamage,
        // which stay at the complete battle's 2000 damage and 0 kills.
        BattleSummary partial = battleWithDamage(900, 0);
        partial.filePath = "/replays/partial.wotreplay";
        partial.result = BattleResult::Partial;
        partial.kills = 1;
        const auto players = aggregatePlayers({complete, partial});
        const PlayerStats stats = players.value("Tester");
        QCOMPARE(stats.battles, 1);
        QCOMPARE(stats.partialBattles, 1);
        // battlesPlayed counts both kinds: one complete plus one partial gives 2, and a partial
        // battle alone gives 1 with battles at 0.
        QCOMPARE(stats.battlesPlayed(), 2);
        QCOMPARE(stats.totalDamage, 2000.0);
        QCOMPARE(stats.maxDamage, 2000.0);
        QCOMPARE(stats.totalKills, 0.0);
        QCOMPARE(stats.survived, 0);
        QCOMPARE(stats.wins, 1);
        // Only the vehicle map takes the partial battle, so IS-7 shows 2 while class, tier and map
        // each show 1.
        QCOMPARE(stats.battlesByVehicle, (QMap<QString, int>{{"IS-7", 2}}));
        QCOMPARE(stats.battlesByClass, (QMap<QString, int>{{"heavyTank", 1}}));
        QCOMPARE(stats.battlesByTier, (QMap<QString, int>{{"10", 1}}));
        QCOMPARE(stats.battlesByMap, (QMap<QString, int>{{"04_himmelsdorf", 1}}));
        QCOMPARE(stats.recentWins, QList<double>{1.0});

        const auto onlyPartial = aggregatePlayers({partial});
        QCOMPARE(onlyPartial.value("Tester").battlesPlayed(), 1);
        QCOMPARE(onlyPartial.value("Tester").battles, 0);
    }

    void keepsTheLastThirtyResults()
    {
        QList<BattleSummary> battles;
        QList<double> expected;
        // There are 31 battles, each won when i is divisible by 3. Indexes 0, 3, ..., 30 give 11
        // wins in the overall count, which is not windowed.
        for (int i = 0; i < 31; ++i) {
            const bool won = i % 3 == 0;
            battles << battleWithResult(won ? BattleResult::Win : BattleResult::Loss);
            // The first battle is the one pushed out of the 30-long window, so the expected list
            // starts at i = 1 and keeps oldest-first order.
            if (i > 0)
                expected << (won ? 1.0 : 0.0);
        }
        const PlayerStats stats = onlyPlayer(battles);
        QCOMPARE(stats.recentWins.size(), 30);
        QCOMPARE(stats.recentWins, expected);
        QCOMPARE(stats.wins, 11);
    }

    // By hand from the published formulas and data/wn8-expected.csv: a T-34 (id 1: 491.322 damage, 1.388 spots,
    // 0.986 kills, 1.136 defence, 54.807 % wins) and a T14 (id 33: 641.402, 1.581, 1.246, 1.159, 55.747), all tier V.
    // WN8 of the sums; EFF of the averages per battle and the average tier.
    void computesRatings_data()
    {
        QTest::addColumn<QList<BattleSummary>>("battles");
        QTest::addColumn<double>("wn8");
        QTest::addColumn<double>("efficiency");
        QTest::addColumn<bool>("hasWn8");
        // After the vehicle id, ratedBattle takes damage, spots, kills, defence points, capture
        // points and result, in that order.
        const BattleSummary strong = ratedBattle(1, 1200, 3, 2, 0, 0, BattleResult::Win);
        const BattleSummary weak = ratedBattle(1, 300, 0, 0, 10, 50, BattleResult::Loss);
        const BattleSummary heavy = ratedBattle(33, 900, 1, 1, 2, 0, BattleResult::Win);
        // Vehicle id 0 has no expected values, so this tier VIII battle can move only EFF.
        BattleSummary unrated = ratedBattle(0, 5000, 0, 0, 0, 0, BattleResult::Win);
        unrated.tier = 8;
        QTest::newRow("one battle") << QList{strong} << 5316.5968 << 1515.7143 << true;
        QTest::newRow("two vehicles") << QList{strong, weak, heavy} << 2385.3200 << 2211.3594 << true;
        // Adding the unrated battle leaves WN8 at 2385.3200 while EFF rises from 2211.3594 to
        // 2321.8074.
        QTest::newRow("a vehicle without expected values counts in EFF alone")
            << QList{strong, weak, heavy, unrated} << 2385.3200 << 2321.8074 << true;
        // With no rated vehicle, WN8 is 0 and hasWn8 is false, yet EFF still comes out at 1950.
        QTest::newRow("no vehicle with expected values") << QList{unrated} << 0.0 << 1950.0 << false;
        // No battles at all give 0 for both ratings.
        QTest::newRow("no battles") << QList<BattleSummary>() << 0.0 << 0.0 << false;
    }

    void computesRatings()
    {
        QFETCH(QList<BattleSummary>, battles);
        QFETCH(double, wn8);
        QFETCH(double, efficiency);
        QFETCH(bool, hasWn8);
        PlayerStats stats;
        for (const BattleSummary& battle : battles)
            ProfileAggregation::addBattle(stats, battle);
        // The 0.0005 tolerance matches the four decimals of the hand-worked figures, and the
        // failure message prints the value reached.
        QVERIFY2(std::abs(stats.wn8() - wn8) < 0.0005, qPrintable(QString::number(stats.wn8(), 'f', 4)));
        QVERIFY2(std::abs(stats.efficiency() - efficiency) < 0.0005,
                 qPrintable(QString::number(stats.efficiency(), 'f', 4)));
        QCOMPARE(stats.hasWn8(), hasWn8);
    }

    // A class's WN8 is that of its own battles' sums: the two T-34 battles count together as medium tanks, the T14
    // battle gives the heavies its own 2,138, whatever the other class did.
    void ratesEachClassOnItsOwn()
    {
        BattleSummary heavy = ratedBattle(33, 900, 1, 1, 2, 0, BattleResult::Win);
        heavy.vehicleClass = QStringLiteral("heavyTank");
        QList<BattleSummary> battles{ratedBattle(1, 1200, 3, 2, 0, 0, BattleResult::Win),
                                     ratedBattle(1, 300, 0, 0, 10, 50, BattleResult::Loss), heavy};
        // The first two battles, both vehicle id 1, become medium tanks; the id 33 battle was made
        // heavy above.
        for (int i = 0; i < 2; ++i)
            battles[i].vehicleClass = QStringLiteral("mediumTank");
        PlayerStats stats;
        for (const BattleSummary& battle : battles)
            ProfileAggregation::addBattle(stats, battle);
        PlayerStats heavyAlone;
        ProfileAggregation::addBattle(heavyAlone, heavy);
        // The heavy class's rating must equal that of the heavy battle added to a fresh
        // PlayerStats on its own.
        QCOMPARE(stats.ratingsByClass.value(QStringLiteral("heavyTank")).wn8(), heavyAlone.wn8());
        QCOMPARE(qRound(heavyAlone.wn8()), 2138);
        QCOMPARE(stats.ratingsByClass.value(QStringLiteral("mediumTank")).wn8Sums.battles, 2);
        // mediumTank's sums hold two battles and the overall sums hold three, so the two WN8
        // values must differ.
        QVERIFY(stats.ratingsByClass.value(QStringLiteral("mediumTank")).wn8() != stats.wn8());
    }

    // Three battles of WN8 5,317, 491 and 2,138 alone, which average 2,648: together they make the formula on their
    // sums, 2,385.
    void wn8OfManyBattlesIsTheFormulaOnTheirSums()
    {
        const QList<BattleSummary> battles{ratedBattle(1, 1200, 3, 2, 0, 0, BattleResult::Win),
                                           ratedBattle(1, 300, 0, 0, 10, 50, BattleResult::Loss),
                                           ratedBattle(33, 900, 1, 1, 2, 0, BattleResult::Win)};
        double averageOfBattles = 0.0;
        PlayerStats together;
        for (const BattleSummary& battle : battles) {
            PlayerStats alone;
            ProfileAggregation::addBattle(alone, battle);
            // Each battle's WN8 is divided by the count as it is added, which builds the plain
            // average of the three.
            averageOfBattles += alone.wn8() / battles.size();
            ProfileAggregation::addBattle(together, battle);
        }
        QCOMPARE(qRound(averageOfBattles), 2648);
        QCOMPARE(qRound(together.wn8()), 2385);
    }

    void formatsNumbers_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("expected");
        // rounded takes halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
        QTest::newRow("half rounds up") << ProfileFormat::plainInteger(ProfileFormat::rounded(2.5)) << "3";
        QTest::newRow("negative half rounds down") << ProfileFormat::plainInteger(ProfileFormat::rounded(-2.5)) << "-3";
        // An average over zero battles yields 0 rather than dividing by zero.
        QTest::newRow("average of nothing") << QString::number(ProfileFormat::average(500, 0)) << "0";
    }

    void formatsNumbers()
    {
        QFETCH(QString, shown);
        QFETCH(QString, expected);
        QCOMPARE(shown, expected);
    }
};

QTEST_GUILESS_MAIN(ProfileAggregationTest)
#include "tst_profileaggregation.moc"

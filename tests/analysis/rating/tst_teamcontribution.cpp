/*
 * Checks teamContribution, which finds the player flagged as recorder, places him in his team by
 * damage, experience and WN8, and totals both teams. Each test builds its players with the local
 * player helper. The tests cover several cases: no result when no recorder is present, tied
 * figures taking the better place, unrated players left out of WN8 averages and places, and a zero
 * kill share for a team without kills.
 */
#include "analysis/rating/teamcontribution.h"

#include <QTest>

namespace {

// Kills go into figures.frags. A WN8 value creates a rating, while std::nullopt leaves rating
// empty, the state of an unrated player.
PlayerRating player(int team, double damage, double kills, double experience, std::optional<double> wn8,
                    bool recorder = false)
{
    PlayerRating rated;
    rated.team = team;
    rated.recorder = recorder;
    rated.figures.damage = damage;
    rated.figures.frags = kills;
    rated.experience = experience;
    if (wn8) {
        rated.rating = BattleRating();
        rated.rating->wn8 = *wn8;
    }
    return rated;
}

} // namespace

class TestTeamContribution final : public QObject
{
    Q_OBJECT

private slots:
    void placesAndShares();
    void equalFiguresShareTheBetterPlace();
    void unratedRecorderHasNoWn8Place();
    void withoutTheRecorderNothing();
};

// Four against three: he dealt the most damage, earned the second most experience and rates third; the enemies'
// unrated player leaves their average to the rated two.
void TestTeamContribution::placesAndShares()
{
    // Team 1 dealt 1000 + 3000 + 500 + 1500 = 6000 damage and made 4 kills, so the recorder's 3000
    // and 2 give 50% each. His 800 experience is third behind 1200 and 900, and his 2100 WN8 is
    // second behind 2500.
    const QList<PlayerRating> players{
        player(1, 1000, 1, 900, 1500),         player(1, 3000, 2, 800, 2100, true), player(1, 500, 0, 1200, 2500),
        player(1, 1500, 1, 100, std::nullopt), player(2, 2000, 1, 700, 1000),       player(2, 1000, 1, 600, 2000),
        player(2, 800, 0, 500, std::nullopt),
    };
    const std::optional<TeamContribution> part = teamContribution(players);
    QVERIFY(part);
    QCOMPARE(part->teamSize, 4);
    QCOMPARE(part->damageRank, 1);
    QCOMPARE(part->experienceRank, 3);
    QCOMPARE(part->wn8Rank, std::optional(2));
    QCOMPARE(part->damageShare, 50.0);
    QCOMPARE(part->killShare, 50.0);
    QCOMPARE(part->own.team, 1);
    QCOMPARE(part->own.damage, 6000.0);
    QCOMPARE(part->own.kills, 4.0);
    // The unrated fourth player is skipped: (1500 + 2100 + 2500) / 3.
    QCOMPARE(part->own.averageWn8, std::optional(6100.0 / 3));
    QCOMPARE(part->enemy.team, 2);
    QCOMPARE(part->enemy.players, 3);
    QCOMPARE(part->enemy.damage, 3800.0);
    // Damage counts all three enemies (2000 + 1000 + 800), while the average counts only the rated
    // two: (1000 + 2000) / 2.
    QCOMPARE(part->enemy.averageWn8, std::optional(1500.0));
}

void TestTeamContribution::equalFiguresShareTheBetterPlace()
{
    const QList<PlayerRating> players{player(1, 1000, 0, 500, 900, true), player(1, 1000, 0, 500, 900),
                                      player(1, 2000, 0, 100, 100)};
    const std::optional<TeamContribution> part = teamContribution(players);
    // With damage of 1000, 1000 and 2000 he ties for second and gets 2; with 500, 500 and 100
    // experience the tie is for first.
    QCOMPARE(part->damageRank, 2);
    QCOMPARE(part->experienceRank, 1);
    // A team without a kill gives him no share of kills rather than a division by nothing.
    QCOMPARE(part->killShare, 0.0);
    // With no team 2 in the list, the enemy side has no players and no average.
    QVERIFY(!part->enemy.averageWn8);
    QCOMPARE(part->enemy.players, 0);
}

void TestTeamContribution::unratedRecorderHasNoWn8Place()
{
    const QList<PlayerRating> players{player(1, 1000, 1, 500, std::nullopt, true), player(2, 1000, 1, 500, 900)};
    QVERIFY(!teamContribution(players)->wn8Rank);
}

void TestTeamContribution::withoutTheRecorderNothing()
{
    QVERIFY(!teamContribution({}));
    QVERIFY(!teamContribution({player(1, 1000, 1, 500, 900)}));
}

QTEST_GUILESS_MAIN(TestTeamContribution)
#include "tst_teamcontribution.moc"

/*
 * Tests teamStarts, which finds the recorder's team's starting places and the enemy's. It takes
 * them from the arena's listed bases or spawns, indexed by team, where these exist. Otherwise it
 * takes his team's opening places from the tracks and places the enemy's start opposite the box
 * centre. Each row of one table pairs a battle with the expected own and enemy points, over known,
 * bare and unknown arenas and missing or teamless recorders.
 */
#include "analysis/positions/teamstarts.h"

#include <QTest>

namespace {

using Points = QList<QPointF>;

// A square arena 1 km across about the origin; team 1's base 400 m south of the centre, team 2's 400 m north.
ArenaGeometry listedArena()
{
    ArenaGeometry arena;
    arena.box = {-500, -500, 500, 500};
    arena.bases[0] = {QPointF(0, -400)};
    arena.bases[1] = {QPointF(0, 400)};
    return arena;
}

// The same ground for a kind of battle the list describes by its box alone.
ArenaGeometry bareArena()
{
    ArenaGeometry arena;
    arena.box = {-500, -500, 500, 500};
    return arena;
}

VehicleTrack vehicle(int team, float firstClock, float x, float z, bool recorder = false)
{
    VehicleTrack track;
    track.team = team;
    track.recorder = recorder;
    // Two samples 30 s apart, the second 100 m further north; only the first sample's place
    // appears in the expected starts.
    track.samples = {{firstClock, x, z, 0, 0}, {firstClock + 30, x, z + 100, 0, 0}};
    return track;
}

// The recorder of team 1 and an ally stand 400 m south at the opening; another ally first shows at 60 s, after the
// vehicles have moved, and an enemy at 70 s.
BattleTracks battleOn(const std::optional<ArenaGeometry>& arena)
{
    BattleTracks tracks;
    tracks.arena = arena;
    // Allies first seen at 0 s and 2 s give the opening places; the ally first seen at 60 s and
    // the enemy at 70 s never appear in the expected starts.
    tracks.vehicles = {vehicle(1, 0, 0, -400, true), vehicle(1, 2, 100, -400), vehicle(1, 60, 0, 0),
                       vehicle(2, 70, 0, -300)};
    return tracks;
}

} // namespace

Q_DECLARE_METATYPE(BattleTracks)

class TestTeamStarts final : public QObject
{
    Q_OBJECT

private slots:
    void startsOfABattle_data()
    {
        QTest::addColumn<BattleTracks>("tracks");
        QTest::addColumn<Points>("own");
        QTest::addColumn<Points>("enemy");

        QTest::newRow("the list's bases") << battleOn(listedArena()) << Points{{0, -400}} << Points{{0, 400}};
        QTest::newRow("the list's spawns for the recorder of team 2") << [] {
            ArenaGeometry arena = bareArena();
            arena.spawns[0] = {QPointF(-400, 0), QPointF(-400, 50)};
            arena.spawns[1] = {QPointF(400, 0)};
            BattleTracks tracks = battleOn(arena);
            for (VehicleTrack& track : tracks.vehicles)
                track.team = 3 - track.team;
            return tracks;
        }() << Points{{400, 0}} << Points{{-400, 0}, {-400, 50}};
        // The opening places (0, −400) and (100, −400) average to (50, −400); mirrored through the
        // box centre (0, 0) this gives the single enemy point (−50, 400).
        QTest::newRow("no listed start: his team's opening places, the enemy's across the centre")
            << battleOn(bareArena()) << Points{{0, -400}, {100, -400}} << Points{{-50, 400}};
        QTest::newRow("across the centre of a box off the origin") << [] {
            ArenaGeometry arena = bareArena();
            // The centre moves to (50, 50), so the same average (50, −400) mirrors to (2 × 50 −
            // 50, 2 × 50 + 400) = (50, 500).
            arena.box = {-300, -300, 400, 400};
            return battleOn(arena);
        }() << Points{{0, -400}, {100, -400}} << Points{{50, 500}};
        QTest::newRow("the enemy's start from the list's own") << [] {
            ArenaGeometry arena = listedArena();
            // With the enemy's base cleared, his start is the listed own base (0, −400) mirrored
            // through the centre.
            arena.bases[1].clear();
            return battleOn(arena);
        }() << Points{{0, -400}} << Points{{0, 400}};
        QTest::newRow("his team's start from the battle beside the list's enemy") << [] {
            ArenaGeometry arena = listedArena();
            arena.bases[0].clear();
            return battleOn(arena);
        }() << Points{{0, -400}, {100, -400}} << Points{{0, 400}};
        // Without an arena there is no centre to mirror through, so the enemy's start stays empty.
        QTest::newRow("an arena the list does not know")
            << battleOn(std::nullopt) << Points{{0, -400}, {100, -400}} << Points{};
        QTest::newRow("a recorder without a team stands alone") << [] {
            BattleTracks tracks = battleOn(bareArena());
            // A teamless recorder counts no allies: his own start is his place alone, and the
            // enemy's is its mirror.
            tracks.vehicles.first().team = 0;
            return tracks;
        }() << Points{{0, -400}} << Points{{0, 400}};
        QTest::newRow("a battle without its recorder") << [] {
            BattleTracks tracks = battleOn(bareArena());
            // Without a recorder neither start can be found.
            tracks.vehicles.removeFirst();
            return tracks;
        }() << Points{} << Points{};
    }

    void startsOfABattle()
    {
        QFETCH(BattleTracks, tracks);
        QFETCH(Points, own);
        QFETCH(Points, enemy);
        const TeamStarts starts = teamStarts(tracks);
        QCOMPARE(starts.own, own);
        QCOMPARE(starts.enemy, enemy);
    }
};

QTEST_GUILESS_MAIN(TestTeamStarts)
#include "tst_teamstarts.moc"

#include "analysis/positions/battletracks.h"
#include "replay/replayparser.h"

#include <QDir>
#include <QLineF>
#include <QTest>

#include <limits>

namespace {

ParsedReplay parsedReplay(const QString& name)
{
    return ReplayParser().parseReplay(QDir(QStringLiteral(VARNHOLT_REPLAYS_DIR)).filePath(name)).value();
}

// The distance from a point to the nearest of the places; infinite without places.
double nearest(const QList<QPointF>& places, const QPointF& point)
{
    double distance = std::numeric_limits<double>::infinity();
    for (const QPointF& place : places)
        distance = std::min(distance, QLineF(place, point).length());
    return distance;
}

// A team's bases and spawn points together: standard battles have bases, the others spawns.
QList<QPointF> startingPlaces(const ArenaGeometry& arena, int team)
{
    const std::size_t index = team == 1 ? 0 : 1;
    return arena.bases[index] + arena.spawns[index];
}

} // namespace

class TestBattleTracks final : public QObject
{
    Q_OBJECT

private slots:
    void everyRecorderOnTheMap_data()
    {
        QTest::addColumn<QString>("file");
        for (const QString& file :
             QDir(QStringLiteral(VARNHOLT_REPLAYS_DIR)).entryList({QStringLiteral("*.wotreplay")}))
            QTest::newRow(qPrintable(file)) << file;
    }

    // Every recorder has positions for the whole recording, inside his arena's box (1 m of slack), and starts nearer
    // his own team's bases or spawn points than the other team's.
    void everyRecorderOnTheMap()
    {
        QFETCH(QString, file);
        const ParsedReplay replay = parsedReplay(file);
        const BattleTracks tracks = battleTracks(replay);
        QVERIFY(tracks.arena);
        const VehicleTrack* recorder = tracks.recorder();
        QVERIFY(recorder);
        QVERIFY(recorder->team == 1 || recorder->team == 2);
        QVERIFY(recorder->samples.size() > 100);
        QVERIFY(recorder->samples.first().clock < 1);

        const ArenaBox& box = tracks.arena->box;
        for (const PositionSample& sample : recorder->samples)
            QVERIFY2(sample.x >= box.minX - 1 && sample.x <= box.maxX + 1 && sample.z >= box.minZ - 1 &&
                         sample.z <= box.maxZ + 1,
                     qPrintable(QStringLiteral("%1, %2").arg(sample.x).arg(sample.z)));

        const QPointF start(recorder->samples.first().x, recorder->samples.first().z);
        const int other = recorder->team == 1 ? 2 : 1;
        QVERIFY(nearest(startingPlaces(*tracks.arena, recorder->team), start) <
                nearest(startingPlaces(*tracks.arena, other), start));
    }

    // Every recorder is the same told by his name as by his account: "playerID" 0 names nobody.
    void recorderByNameAlone()
    {
        QFETCH(QString, file);
        ParsedReplay replay = parsedReplay(file);
        const BattleTracks tracks = battleTracks(replay);
        const VehicleTrack* byAccount = tracks.recorder();
        QVERIFY(byAccount);
        replay.playerId = 0;
        const BattleTracks byName = battleTracks(replay);
        QVERIFY(byName.recorder());
        QCOMPARE(byName.recorder()->entityId, byAccount->entityId);
    }

    void recorderByNameAlone_data() { everyRecorderOnTheMap_data(); }

    // The 1.19 battle: thirty vehicles, the recorder first, and a destroyed vehicle placed where it was hit last.
    void vehiclesOfABattle()
    {
        const BattleTracks tracks =
            battleTracks(parsedReplay(QStringLiteral("1-1_19_0_2-37_caucasus-NA-full.wotreplay")));
        QCOMPARE(tracks.vehicles.size(), 30);
        QVERIFY(tracks.vehicles.first().recorder);
        QCOMPARE(tracks.recorder()->name, QStringLiteral("_Dacite"));
        const auto destroyed = std::count_if(tracks.vehicles.cbegin(), tracks.vehicles.cend(),
                                             [](const VehicleTrack& track) { return track.destroyedClock >= 0; });
        QVERIFY(destroyed > 0);
        for (const VehicleTrack& track : tracks.vehicles) {
            if (track.destroyedAt)
                QVERIFY(track.destroyedAt->clock <= track.destroyedClock);
        }
    }

    // One 1.0.2 file writes "playerID" 0, which names no account, beside the results' entries that carry accounts and
    // no names: the recorder is told by his name in the results' players.
    void recorderOfABattleWithoutHisId()
    {
        const auto entry = [](int account, int team) {
            return QVariantList{QVariantMap{{QStringLiteral("accountDBID"), account}, {QStringLiteral("team"), team}}};
        };
        const auto player = [](const QString& name, int team) {
            return QVariantMap{{QStringLiteral("name"), name}, {QStringLiteral("team"), team}};
        };
        ParsedReplay replay = ParsedReplay::fromJson({
            {QStringLiteral("playerID"), 0},
            {QStringLiteral("playerName"), QStringLiteral("Me")},
            {QStringLiteral("personal"), QVariantMap()},
            {QStringLiteral("vehicles"),
             QVariantMap{{QStringLiteral("11"), entry(501, 2)}, {QStringLiteral("12"), entry(502, 1)}}},
            {QStringLiteral("players"), QVariantMap{{QStringLiteral("501"), player(QStringLiteral("Other"), 2)},
                                                    {QStringLiteral("502"), player(QStringLiteral("Me"), 1)}}},
        });
        replay.positions = VehiclePositions{{{11, {{0, 10, 10, 0, 0}}}, {12, {{0, 0, 0, 0, 0}, {5, 0, 50, 0, 0}}}}};
        const BattleTracks tracks = battleTracks(replay);
        const VehicleTrack* recorder = tracks.recorder();
        QVERIFY(recorder);
        QCOMPARE(recorder->entityId, 12u);
        QCOMPARE(recorder->name, QStringLiteral("Me"));
        QCOMPARE(tracks.recorderTeam(), 1);
        QCOMPARE(std::count_if(tracks.vehicles.cbegin(), tracks.vehicles.cend(),
                               [](const VehicleTrack& track) { return track.recorder; }),
                 1);
    }

    void noPositionsNoTracks()
    {
        ParsedReplay replay;
        replay.vehicles = {ReplayVehicle{}};
        QVERIFY(battleTracks(replay).vehicles.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestBattleTracks)
#include "tst_battletracks.moc"

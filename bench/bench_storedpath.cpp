// What a battle's stored path costs: its encoded size for each real replay and for a synthetic 30-minute battle, and
// what a store of battles with paths takes per battle, each beside the limit of 16 KiB a battle.
#include "analysis/positions/storedpath.h"
#include "benchsupport.h"
#include "library/battlestoring.h"
#include "storage/battledatabase.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

// A uniform value in [low, high).
float between(QRandomGenerator& random, double low, double high)
{
    // generateDouble() gives a value in [0, 1), which is stretched to the width of the range and
    // shifted by low; for low -0.08, high 0.08 and a draw of 0.25 this gives -0.04, narrowed to
    // float.
    return float(low + random.generateDouble() * (high - low));
}

// 16384 bytes; row() marks a size equal to the limit as "ok" and only a larger one as "OVER".
constexpr qsizetype limitBytes = 16 * 1024;
// Real replays are reused in turn (index modulo their count) until this many battles are stored.
constexpr int storedBattles = 300;

void row(const QString& what, qsizetype points, qsizetype destructions, qsizetype bytes)
{
    // Every count is cast to qlonglong so that it matches %lld whatever width qsizetype has on the
    // platform.
    std::printf("%-52s %6lld points %3lld destructions %7lld B   limit %lld B   %s\n", qPrintable(what),
                qlonglong(points), qlonglong(destructions), qlonglong(bytes), qlonglong(limitBytes),
                bytes <= limitBytes ? "ok" : "OVER");
}

// A recorder sampled ten times a second for 30 minutes, driving at up to 12 m/s and turning as a tank does, and 30
// destructions about the map.
StoredPath syntheticBattle()
{
    // A fixed seed makes the synthetic battle the same on every run, so its encoded size can be
    // compared between runs.
    QRandomGenerator random(20240506);
    StoredPath path;
    path.gameplay = QStringLiteral("ctf");
    path.clientVersion = QStringLiteral("World of Tanks v.1.24.1.0 #1234");
    QList<PositionSample> samples;
    float x = -400.0f;
    float z = 380.0f;
    float heading = 0.0f;
    float speed = 0.0f;
    // Runs from 0 to 18000 inclusive, so 18001 samples whose times, tenth / 10, end at 1800 s, the
    // full 30 minutes.
    for (int tenth = 0; tenth <= 18000; ++tenth) {
        // The heading drifts by at most 0.08 per tenth and the speed by at most 0.6, kept within 0
        // to 12.
        heading += between(random, -0.08, 0.08);
        speed = std::clamp(speed + between(random, -0.6, 0.6), 0.0f, 12.0f);
        // Each tenth moves the recorder 0.1 s times its speed along the heading: at speed 10 and
        // heading 0, z grows by 1.0 and x stays put, and both stay within ±500.
        x = std::clamp(x + 0.1f * speed * std::sin(heading), -500.0f, 500.0f);
        z = std::clamp(z + 0.1f * speed * std::cos(heading), -500.0f, 500.0f);
        samples.append({float(tenth) / 10.0f, x, z, 0.0f, heading});
    }
    // The samples reach the stored path through storedPathOf, as a real replay's do, via a replay
    // with one vehicle whose entity id 1 is the key the positions are filed under.
    ParsedReplay replay;
    replay.playerName = QStringLiteral("Гравець");
    ReplayVehicle recorder;
    recorder.entityId = 1;
    recorder.team = 1;
    recorder.name = replay.playerName;
    replay.vehicles = {recorder};
    replay.positions = VehiclePositions{{{1, samples}}};
    path.recorder = storedPathOf(replay).recorder;
    // Each of the 30 gets two values in [-500, 500) and one in [60, 1800), alternates 1 and 2, and
    // cycles through knownVehicleClasses by index.
    for (int index = 0; index < 30; ++index)
        path.destructions.append({between(random, 60.0, 1800.0), between(random, -500.0, 500.0),
                                  between(random, -500.0, 500.0), 1 + index % 2,
                                  knownVehicleClasses.at(std::size_t(index) % knownVehicleClasses.size()), false});
    return path;
}

void storeBytesPerBattle(const QList<ParsedReplay>& replays)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("store.sqlite"));
    qint64 pathBytes = 0;
    {
        // Kept in its own block so that the database object is gone before the probe connection
        // opens the same file.
        BattleDatabase database(file);
        QList<StoredBattle> battles;
        for (int index = 0; index < storedBattles; ++index) {
            const QString path = QStringLiteral("/replays/battle-%1.wotreplay").arg(index);
            // Each copy gets its own path and arena id, index + 1, so the store holds 300 distinct
            // battles.
            const ParsedReplay replay =
                BenchSupport::battleCopy(replays.at(index % replays.size()), path, quint64(index + 1));
            battles.append(BattleStoring::storedBattleOf(path, replay));
        }
        database.saveAll(battles);
    }
    {
        // A separately named connection, so the default connection is left alone.
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("probe"));
        database.setDatabaseName(file);
        database.open();
        QSqlQuery query(database);
        // If the query fails, pathBytes stays 0 and the printed path share reads 0.
        if (query.exec(QStringLiteral("SELECT SUM(LENGTH(path)) FROM battle_paths")) && query.next())
            pathBytes = query.value(0).toLongLong();
        // Moves the write-ahead log into the main file and truncates the log, so the file size
        // read below includes everything written.
        query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    // Called only after the block above has ended, when no QSqlDatabase or QSqlQuery still uses
    // the "probe" connection.
    QSqlDatabase::removeDatabase(QStringLiteral("probe"));
    // Whole-file bytes divided by 300 with integer division, so the printed average is rounded
    // down.
    const qint64 fileBytes = QFileInfo(file).size();
    std::printf("store of %d battles: %lld B a battle in all, of which %lld B its path   limit %lld B a path\n",
                storedBattles, qlonglong(fileBytes / storedBattles), qlonglong(pathBytes / storedBattles),
                qlonglong(limitBytes));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    // Every Qt message is discarded, so only the printed table reaches the output.
    qInstallMessageHandler(BenchSupport::silenceLog);
    const QList<ParsedReplay> replays = BenchSupport::parsedRealReplays();
    for (const ParsedReplay& replay : replays) {
        const StoredPath path = storedPathOf(replay);
        row(QFileInfo(replay.filePath).fileName(), path.recorder.size(), path.destructions.size(),
            encodeStoredPath(path).size());
    }
    const StoredPath synthetic = syntheticBattle();
    row(QStringLiteral("synthetic 30-minute battle"), synthetic.recorder.size(), synthetic.destructions.size(),
        encodeStoredPath(synthetic).size());
    storeBytesPerBattle(replays);
    return 0;
}

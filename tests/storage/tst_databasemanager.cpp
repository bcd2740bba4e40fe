/*
 * Exercises DatabaseManager against a real SQLite file in a per-test app-data folder, where a
 * manager built with no arguments opens varnholt.sqlite. Battles go in through BattleStoring::save
 * or saveReplays, built from sampleReplay maps. They come back through battleSummaries,
 * battleSummary and getReplayData, often after one manager is destroyed and another opened on the
 * same file to prove the data persisted. TestSupport helpers refuse writes or age stored rows to
 * reach failure and refresh paths, and QSignalSpy counts dataChanged to check when changes are
 * announced. The old replays.json layout is checked in both directions, by import and by export.
 */
#include "common/battlestoringsupport.h"
#include "common/gradewordsstore.h"
#include "common/testsupport.h"
#include "storage/databasemanager.h"
#include "storage/shoteventwords.h"
#include "storage/storefile.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace {

// Returns an empty array when the file cannot be opened, so a missing or unopenable file reads the
// same as an empty one; the unopenable legacy row below relies on this when it expects empty
// contents.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    // Creates the parent folder first, because the isolated app-data folder may not exist yet when
    // a test writes a store or legacy file before any DatabaseManager has been built.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // On failure QVERIFY returns only from this helper, not from the calling test, which then goes
    // on and fails at a later check.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A battle with results: the recorder's figures in "personal", one damage event.
QVariantMap sampleReplay(int damage, qulonglong arenaId)
{
    // The event's damage of 150 and timestamp of 12.5 are read back after a restart; 12.5 is exact
    // as a float, so QCOMPARE can match it.
    const QVariantMap event{{"attackerId", 7u}, {"damage", 150}, {"timestamp", 12.5f}};
    // battlesComeBackAfterRestart expects BattleResult::Win from this pairing of team 1 with
    // winnerTeam 1 in "common".
    const QVariantMap results{{"accountDBID", 42}, {"team", 1}, {"damageDealt", damage}};
    // Two calls with the same arenaId and the same playerID are the same battle to the store, so
    // tests pass a new arenaId (11, 12, 13 ...) for each distinct battle and reuse one only to
    // make a duplicate.
    return {{"playerName", "Tester"},
            {"playerID", 42},
            {"playerVehicle", "ussr-R45_IS-7"},
            {"mapName", "04_himmelsdorf"},
            {"arenaUniqueID", arenaId},
            {"personal", QVariantMap{{"7169", results}}},
            {"common", QVariantMap{{"winnerTeam", 1}}},
            {"shot_events", QVariantList{event}}};
}

ParsedReplay sampleBattle(int damage, qulonglong arenaId)
{
    // Returns the parsed form that save and saveReplays take; the legacy helpers use the raw map
    // instead, because the old file holds analysisData as JSON.
    return ParsedReplay::fromJson(sampleReplay(damage, arenaId));
}

// Keeps the order of battleSummaries, so tests that compare whole lists check order as well as
// membership, for example that a replaced path keeps its first place.
QStringList storedPaths(const DatabaseManager& store)
{
    QStringList paths;
    for (const BattleSummary& battle : store.battleSummaries())
        paths << battle.filePath;
    return paths;
}

// Returns bare file names, not full paths, matching a wildcard; used to find kept-aside and
// migrated files whose suffix the test cannot know in advance.
QStringList filesLike(const QString& folder, const QString& pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files);
}

// Builds a replays.json in the old layout, with one filePath/analysisData record per entry in list
// order; a later entry with the same arena and player is then the one reported as a duplicate on
// import.
QByteArray legacyFile(const QList<std::pair<QString, QVariantMap>>& battles)
{
    QList<QByteArray> records;
    for (const auto& [path, replay] : battles)
        records << StoreFile::serialiseRecord({{"filePath", path}, {"analysisData", replay}});
    return StoreFile::assemble(records);
}

} // namespace

// Registers StoreProblem so it can serve as a QTest data column and be read with QFETCH in
// storeInUseOrNewerIsNeverKeptAside.
Q_DECLARE_METATYPE(StoreProblem)

class DatabaseManagerTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function, so each one starts without the store or legacy file of an
    // earlier test; the empty-store expectations in the first test depend on this.
    void init() { m_folder = TestSupport::isolateAppData(); }

    void firstStartCreatesAnEmptyDatabase()
    {
        DatabaseManager store;
        QCOMPARE(store.storeFilePath(), QDir(m_folder).filePath("varnholt.sqlite"));
        // The file exists as soon as the manager is built, before anything is saved.
        QVERIFY(QFile::exists(store.storeFilePath()));
        QCOMPARE(store.openingNotice(), DatabaseManager::OpeningNotice::None);
        QVERIFY(store.battleSummaries().isEmpty());
        // A fresh folder has no replays.json, so there is nothing to import.
        QVERIFY(!store.hasLegacyStore());
    }

    void battlesComeBackAfterRestart()
    {
        {
            // Scoped so this manager is destroyed and its connection closed before the reopened
            // one opens the same file.
            DatabaseManager store;
            QSignalSpy changed(&store, &DatabaseManager::dataChanged);
            QCOMPARE(BattleStoring::save(store, "/r/a.wotreplay", sampleBattle(100, 11)),
                     DatabaseManager::SaveResult::Saved);
            QCOMPARE(BattleStoring::save(store, "/r/b.wotreplay", sampleBattle(200, 12)),
                     DatabaseManager::SaveResult::Saved);
            // Each single save announces dataChanged once: two saves give two signals.
            QCOMPARE(changed.count(), 2);
        }
        DatabaseManager reopened;
        // Battles come back in the order they were saved.
        QCOMPARE(storedPaths(reopened), QStringList({"/r/a.wotreplay", "/r/b.wotreplay"}));
        const BattleSummary first = reopened.battleSummaries().first();
        QCOMPARE(first.damage, 100);
        QCOMPARE(first.result, BattleResult::Win);
        QCOMPARE(first.vehicleName, QString("IS-7"));
        // The arena id is compared as an unsigned value, hence 11u.
        QCOMPARE(first.arenaUniqueId, 11u);
        // The full parsed replay, including its shot events, is stored, not only the summary
        // fields.
        const ShotEvent event = reopened.getReplayData("/r/a.wotreplay").value().shotEvents.value().first();
        QCOMPARE(event.damage, 150);
        QCOMPARE(event.timestamp, 12.5f);
        // An unknown path gives an empty result rather than a default replay.
        QVERIFY(!reopened.getReplayData("/r/unknown.wotreplay"));
    }

    void savingAPathTwiceReplacesInPlace()
    {
        DatabaseManager store;
        BattleStoring::save(store, "/r/a.wotreplay", sampleBattle(100, 11));
        BattleStoring::save(store, "/r/b.wotreplay", sampleBattle(200, 12));
        // Saving an already stored path again is a replacement and reports Saved, even though the
        // arena id and player match the stored battle.
        QCOMPARE(BattleStoring::save(store, "/r/a.wotreplay", sampleBattle(300, 11)),
                 DatabaseManager::SaveResult::Saved);

        // The replaced battle keeps its first place ahead of b.
        QCOMPARE(storedPaths(store), QStringList({"/r/a.wotreplay", "/r/b.wotreplay"}));
        QCOMPARE(store.battleSummary("/r/a.wotreplay")->damage, 300);
        // battleSummary finds nothing for a path that differs from a stored one only in letter
        // case.
        QVERIFY(!store.battleSummary("/r/A.wotreplay"));
    }

    void sameBattleUnderAnotherNameKeepsTheFirst()
    {
        DatabaseManager store;
        BattleStoring::save(store, "/r/a.wotreplay", sampleBattle(100, 11));
        QSignalSpy changed(&store, &DatabaseManager::dataChanged);
        // Same arena id and player under a new path: reported as DuplicateBattle, nothing is
        // stored and no signal is sent.
        QCOMPARE(BattleStoring::save(store, "/r/copy of a.wotreplay", sampleBattle(100, 11)),
                 DatabaseManager::SaveResult::DuplicateBattle);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(storedPaths(store), QStringList({"/r/a.wotreplay"}));
    }

    // A batch stores each battle as one save would, in one transaction, and announces the change once.
    void batchReportsEachBattle()
    {
        DatabaseManager store;
        BattleStoring::save(store, "/r/a.wotreplay", sampleBattle(100, 11));
        QSignalSpy changed(&store, &DatabaseManager::dataChanged);
        // Results come back one per entry in input order; "copy of a" repeats a battle stored
        // before the batch, while "copy of b" repeats one saved earlier in this same batch, so
        // duplicates are also caught within a batch.
        const QList<DatabaseManager::SaveResult> results =
            saveReplays(store, {{"/r/b.wotreplay", sampleBattle(200, 12)},
                                {"/r/copy of a.wotreplay", sampleBattle(100, 11)},
                                {"/r/copy of b.wotreplay", sampleBattle(200, 12)},
                                {"/r/c.wotreplay", sampleBattle(300, 13)}});
        using Result = DatabaseManager::SaveResult;
        QCOMPARE(results,
                 QList<Result>({Result::Saved, Result::DuplicateBattle, Result::DuplicateBattle, Result::Saved}));
        // One signal for the whole batch, even though it stored two new battles.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(storedPaths(store), QStringList({"/r/a.wotreplay", "/r/b.wotreplay", "/r/c.wotreplay"}));
        QCOMPARE(store.battleSummary("/r/c.wotreplay")->damage, 300);

        // A batch that stores nothing announces nothing, so the count stays at 1.
        QCOMPARE(saveReplays(store, {{"/r/again a.wotreplay", sampleBattle(100, 11)}}),
                 QList<Result>({Result::DuplicateBattle}));
        QCOMPARE(changed.count(), 1);
    }

    void removingUnknownPathDoesNotAnnounce()
    {
        DatabaseManager store;
        BattleStoring::save(store, "/r/a.wotreplay", sampleBattle(100, 11));
        QSignalSpy changed(&store, &DatabaseManager::dataChanged);
        // Removing a path that was never stored changes nothing and sends no signal.
        store.removeReplayData("/r/unknown.wotreplay");
        QCOMPARE(changed.count(), 0);
        store.removeReplayData("/r/a.wotreplay");
        QCOMPARE(changed.count(), 1);
        QVERIFY(store.battleSummaries().isEmpty());
    }

    void resetEmptiesTheStore()
    {
        DatabaseManager store;
        BattleStoring::save(store, "/r/a.wotreplay", sampleBattle(100, 11));
        QSignalSpy changed(&store, &DatabaseManager::dataChanged);
        // resetAllData reports success as a bool and announces the change once.
        QVERIFY(store.resetAllData());
        QCOMPARE(changed.count(), 1);
        QVERIFY(store.battleSummaries().isEmpty());
    }

    // A refused write (a full disk, say), alone or in a batch, fails, says nothing changed, and loses nothing stored
    // before.
    void refusedWriteKeepsWhatWasStored()
    {
        {
            // Written by a normal manager before writes are refused, so this battle must still
            // read back afterwards.
            DatabaseManager store;
            BattleStoring::save(store, "/r/a.wotreplay", sampleBattle(100, 11));
        }
        // From here on the store file refuses changes.
        TestSupport::refuseStoreChanges(QDir(m_folder).filePath("varnholt.sqlite"));
        DatabaseManager store;
        QSignalSpy changed(&store, &DatabaseManager::dataChanged);
        using Result = DatabaseManager::SaveResult;
        QCOMPARE(BattleStoring::save(store, "/r/b.wotreplay", sampleBattle(200, 12)), Result::Failed);
        // Every entry of the batch is reported Failed, including c, because the batch's single
        // transaction fails as a whole.
        QCOMPARE(
            saveReplays(store, {{"/r/b.wotreplay", sampleBattle(200, 12)}, {"/r/c.wotreplay", sampleBattle(300, 13)}}),
            QList<Result>({Result::Failed, Result::Failed}));
        // No failed write is announced.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(storedPaths(store), QStringList({"/r/a.wotreplay"}));
    }

    void unusableDatabaseIsKeptAside_data()
    {
        // Each row holds content SQLite will not open as a database.
        QTest::addColumn<QByteArray>("content");
        // This is the exact text the export of an empty store writes in exportOfAnEmptyStore.
        QTest::newRow("the old JSON store") << QByteArray("[\n]\n");
        QTest::newRow("garbage") << QByteArray(8192, 'x');
        // 16 bytes: the 15 characters of SQLite's header string plus its terminating NUL; 0xff
        // filler brings the file to 4096 bytes.
        QByteArray damaged("SQLite format 3", 16);
        damaged += QByteArray(4080, '\xff');
        QTest::newRow("damaged header") << damaged;
    }

    // What SQLite calls not a database is kept aside as it was, and a fresh store starts. A log that is not a log of
    // it is SQLite's to drop; a log's frames SQLite can use go into the file kept aside.
    void unusableDatabaseIsKeptAside()
    {
        QFETCH(QByteArray, content);
        const QString path = QDir(m_folder).filePath("varnholt.sqlite");
        writeFile(path, content);
        writeFile(path + "-wal", "log");

        DatabaseManager store;
        // The notice tells the user the old file was moved aside and a new store was started.
        QCOMPARE(store.openingNotice(), DatabaseManager::OpeningNotice::DamagedStoreKeptAside);
        const QStringList kept = filesLike(m_folder, "varnholt.sqlite.corrupt-*");
        // Exactly one kept-aside file exists, and keptAsidePath names it.
        QCOMPARE(kept, QStringList{QFileInfo(store.keptAsidePath()).fileName()});
        // Kept byte for byte, even the 8 KiB garbage row, so the user's file can still be
        // examined.
        QCOMPARE(readFile(store.keptAsidePath()), content);
        QCOMPARE(BattleStoring::save(store, "/r/a.wotreplay", sampleBattle(100, 11)),
                 DatabaseManager::SaveResult::Saved);
        // The fresh store accepts and returns battles at once.
        QCOMPARE(storedPaths(store), QStringList({"/r/a.wotreplay"}));
    }

    // A store whose schema step is refused (a full disk, say) is not damaged: it stays where it is, as it was, and
    // the store is unavailable, saying why, until the step can be taken.
    void storeThatCannotBeBroughtUpToDateStaysAsItIs()
    {
        const QString path = QDir(m_folder).filePath("varnholt.sqlite");
        QVERIFY(QDir().mkpath(m_folder));
        // Writes a store at GradeWordsStore's schema version with one graded battle, so opening
        // has to take a schema step.
        QVERIFY(GradeWordsStore::write(path, {{"/r/a.wotreplay", "Хороший"}}));
        TestSupport::refuseStoreChanges(path);

        DatabaseManager store;
        QCOMPARE(store.openingNotice(), DatabaseManager::OpeningNotice::StoreUnavailable);
        QVERIFY(!store.isAvailable());
        // A problem is reported, but not Damaged, which is why nothing is kept aside.
        QVERIFY(store.lastProblem() != StoreProblem::None);
        QVERIFY(store.lastProblem() != StoreProblem::Damaged);
        QVERIFY(filesLike(m_folder, "varnholt.sqlite.corrupt-*").isEmpty());
        // Saves fail while the store is unavailable.
        QCOMPARE(BattleStoring::save(store, "/r/b.wotreplay", sampleBattle(100, 11)),
                 DatabaseManager::SaveResult::Failed);
        // user_version is unchanged and the row is intact, so the refused step left the file
        // exactly as it was.
        QCOMPARE(TestSupport::storedValue(path, "PRAGMA user_version").toInt(), GradeWordsStore::schemaVersion);
        // Path and grade are joined into one text value so a single query result can be compared.
        QCOMPARE(TestSupport::storedValue(path, "SELECT file_path || ' ' || grade FROM battles").toString(),
                 QString("/r/a.wotreplay Хороший"));
    }

    // A store written by a newer version, or one that another program holds past every wait, is left as it is:
    // neither is damage, and neither may be replaced by an empty store.
    void storeInUseOrNewerIsNeverKeptAside_data()
    {
        QTest::addColumn<bool>("newer");
        QTest::addColumn<StoreProblem>("problem");
        QTest::newRow("newer version") << true << StoreProblem::NewerVersion;
        QTest::newRow("held by another program") << false << StoreProblem::Busy;
    }

    void storeInUseOrNewerIsNeverKeptAside()
    {
        QFETCH(bool, newer);
        QFETCH(StoreProblem, problem);
        const QString path = QDir(m_folder).filePath("varnholt.sqlite");
        {
            DatabaseManager store;
            QCOMPARE(BattleStoring::save(store, "/r/a.wotreplay", sampleBattle(100, 11)),
                     DatabaseManager::SaveResult::Saved);
        }
        // A second connection to the same file plays the other program; the name "holder" lets it
        // be removed by name at the end.
        QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "holder");
        holder.setDatabaseName(path);
        QVERIFY(holder.open());
        QSqlQuery hold(holder);
        if (newer) {
            // A user_version above the manager's schema version marks the file as written by a
            // newer version.
            QVERIFY(hold.exec("PRAGMA user_version = 99"));
        } else {
            // Exclusive locking in WAL mode keeps every other connection out, readers too.
            QVERIFY(hold.exec("PRAGMA locking_mode = EXCLUSIVE"));
            QVERIFY(hold.exec("BEGIN EXCLUSIVE"));
            // This uncommitted delete is rolled back later, which is why the battle is still there
            // when the store reopens at the end.
            QVERIFY(hold.exec("DELETE FROM battle_paths"));
        }

        // Waits far shorter than a second keep the busy row from slowing the test; the manager
        // gets them explicitly, together with the Main connection and the store's path.
        const StoreWaits shortWaits{std::chrono::milliseconds(100), std::chrono::milliseconds(300)};
        {
            // Scoped so this manager is closed before the holder gives the file back.
            DatabaseManager store(DatabaseManager::Connection::Main, path, shortWaits);
            QCOMPARE(store.openingNotice(), DatabaseManager::OpeningNotice::StoreUnavailable);
            QCOMPARE(store.lastProblem(), problem);
            QVERIFY(filesLike(m_folder, "varnholt.sqlite.corrupt-*").isEmpty());
            // An unavailable store reads as empty instead of failing.
            QVERIFY(store.battleSummaries().isEmpty());
            // Reopening still fails while the holder keeps its hold.
            QVERIFY(!store.reopen());
        }
        // The query is finished before the holder restores the schema version or rolls back the
        // delete.
        hold.finish();
        if (newer)
            QVERIFY(hold.exec("PRAGMA user_version = " + QString::number(BattleDatabase::schemaVersion())));
        else
            QVERIFY(hold.exec("ROLLBACK"));
        holder.close();
        // The handle is dropped before removeDatabase, because Qt warns about connections that are
        // still in use when they are removed.
        holder = QSqlDatabase();
        QSqlDatabase::removeDatabase("holder");

        // Once the holder is gone, a default manager opens normally and finds the battle saved at
        // the start, so nothing was replaced.
        DatabaseManager store;
        QCOMPARE(store.openingNotice(), DatabaseManager::OpeningNotice::None);
        QCOMPARE(storedPaths(store), QStringList({"/r/a.wotreplay"}));
    }

    // Another program that has just created the store has an empty file: that is a new store, not a damaged one.
    void emptyFileIsANewStore()
    {
        // A zero-byte file is opened as a new store: no notice is given and nothing is kept aside.
        writeFile(QDir(m_folder).filePath("varnholt.sqlite"), {});
        DatabaseManager store;
        QCOMPARE(store.openingNotice(), DatabaseManager::OpeningNotice::None);
        QCOMPARE(BattleStoring::save(store, "/r/a.wotreplay", sampleBattle(100, 11)),
                 DatabaseManager::SaveResult::Saved);
        QVERIFY(filesLike(m_folder, "varnholt.sqlite.corrupt-*").isEmpty());
    }

    // A battle is the same battle when its arena id and its recorder are: a copy under another name is skipped,
    // another player's recording of it is stored. Without an arena id, the same blocks make the same battle.
    void battlesAreToldApartByArenaAndRecorder()
    {
        DatabaseManager store;
        using Result = DatabaseManager::SaveResult;
        // Same arena id 11 but another player (43), so it counts as another battle.
        QVariantMap platoonMate = sampleReplay(700, 11);
        platoonMate["playerName"] = "Mate";
        platoonMate["playerID"] = 43;
        // With the arena id and results removed, only the blocks identify the battle;
        // laterWithoutResults differs only in dateTime, and that difference is enough to make it
        // another battle.
        QVariantMap withoutResults = sampleReplay(0, 0);
        withoutResults.remove("arenaUniqueID");
        withoutResults.remove("personal");
        withoutResults["dateTime"] = "01.02.2024 20:15:00";
        QVariantMap laterWithoutResults = withoutResults;
        laterWithoutResults["dateTime"] = "01.02.2024 20:30:00";

        // Expected results: a Saved; copy of a is a duplicate (same arena, same player); the
        // mate's file is Saved (other player); partial is Saved; the same blocks under elsewhere
        // are a duplicate; later is Saved (different dateTime).
        QCOMPARE(saveReplays(store, {{"/r/a.wotreplay", sampleBattle(100, 11)},
                                     {"/r/copy of a.wotreplay", sampleBattle(100, 11)},
                                     {"/mate/a.wotreplay", ParsedReplay::fromJson(platoonMate)},
                                     {"/r/partial.wotreplay", ParsedReplay::fromJson(withoutResults)},
                                     {"/elsewhere/partial.wotreplay", ParsedReplay::fromJson(withoutResults)},
                                     {"/r/later.wotreplay", ParsedReplay::fromJson(laterWithoutResults)}}),
                 QList<Result>({Result::Saved, Result::DuplicateBattle, Result::Saved, Result::Saved,
                                Result::DuplicateBattle, Result::Saved}));
        QCOMPARE(storedPaths(store),
                 QStringList({"/r/a.wotreplay", "/mate/a.wotreplay", "/r/partial.wotreplay", "/r/later.wotreplay"}));
        // The mate's battle is stored under its own player name.
        QCOMPARE(store.battleSummary("/mate/a.wotreplay")->playerName, QString("Mate"));
        // The same file analysed again keeps its place.
        QCOMPARE(BattleStoring::save(store, "/r/partial.wotreplay", ParsedReplay::fromJson(withoutResults)),
                 Result::Saved);
        // Re-saving partial under its own path replaces it, so the count stays at 4.
        QCOMPARE(store.battleSummaries().size(), 4);
    }

    void legacyStoreIsImportedAndRenamed()
    {
        const QString legacyPath = QDir(m_folder).filePath("replays.json");
        // The third record repeats the first battle under another path.
        const QByteArray legacy = legacyFile({{"/r/a.wotreplay", sampleReplay(100, 11)},
                                              {"/r/b.wotreplay", sampleReplay(200, 12)},
                                              {"/r/copy.wotreplay", sampleReplay(100, 11)}});
        writeFile(legacyPath, legacy);

        DatabaseManager store;
        QVERIFY(store.hasLegacyStore());
        QList<qsizetype> reported;
        const DatabaseManager::LegacyImport result =
            store.importLegacyStore(BattleStoring::storedBattleOf, [&reported](qsizetype done, qsizetype total) {
                QCOMPARE(total, 3);
                reported << done;
            });
        QVERIFY(result.imported);
        // Two records stored and one skipped as a duplicate; the duplicate still counts as done,
        // so progress reaches 3.
        QCOMPARE(result.battles, 2);
        QCOMPARE(result.duplicates, 1);
        QCOMPARE(reported, (QList<qsizetype>{1, 2, 3}));
        QCOMPARE(storedPaths(store), QStringList({"/r/a.wotreplay", "/r/b.wotreplay"}));
        // The raw "personal" block is kept as the old file held it.
        QCOMPARE(store.getReplayData("/r/b.wotreplay").value().blocks.value("personal"),
                 sampleReplay(200, 12).value("personal"));

        // After a successful import the file is renamed aside, so it is not offered again.
        QVERIFY(!store.hasLegacyStore());
        const QStringList migrated = filesLike(m_folder, "replays.json.migrated-*");
        QCOMPARE(migrated, QStringList{QFileInfo(result.renamedTo).fileName()});
        // The renamed file, replays.json.migrated-<suffix>, keeps the original bytes.
        QCOMPARE(readFile(result.renamedTo), legacy);
    }

    void failedImportLeavesEverythingAsItWas_data()
    {
        QTest::addColumn<QByteArray>("legacy");
        QTest::addColumn<bool>("databaseRefuses");
        QTest::addColumn<bool>("unopenable");
        // Expects empty contents because readFile gives an empty array for the folder that stands
        // at the file's path.
        QTest::newRow("file that does not open") << QByteArray() << false << true;
        QTest::newRow("database refuses the battles")
            << legacyFile({{"/r/a.wotreplay", sampleReplay(100, 11)}, {"/r/b.wotreplay", sampleReplay(200, 12)}})
            << true << false;
    }

    void failedImportLeavesEverythingAsItWas()
    {
        QFETCH(QByteArray, legacy);
        QFETCH(bool, databaseRefuses);
        QFETCH(bool, unopenable);
        const QString legacyPath = QDir(m_folder).filePath("replays.json");
        if (unopenable)
            QVERIFY(QDir().mkpath(legacyPath)); // a folder by the file's name exists but never opens as a file
        else
            writeFile(legacyPath, legacy);
        if (databaseRefuses) {
            {
                // Created and closed first, so a store file exists to be made to refuse changes.
                DatabaseManager created;
            }
            TestSupport::refuseStoreChanges(QDir(m_folder).filePath("varnholt.sqlite"));
        }

        DatabaseManager store;
        QSignalSpy changed(&store, &DatabaseManager::dataChanged);
        // The import fails, announces nothing and stores nothing.
        QVERIFY(!store.importLegacyStore(BattleStoring::storedBattleOf).imported);
        QCOMPARE(changed.count(), 0);
        QVERIFY(store.battleSummaries().isEmpty());
        // The legacy file is neither renamed nor changed.
        QCOMPARE(readFile(legacyPath), legacy);
        QVERIFY2(store.hasLegacyStore(), "tried again at the next start");
        // A second attempt does not keep the file aside either: neither failure is treated as a
        // bad file.
        QVERIFY(store.importLegacyStore(BattleStoring::storedBattleOf).keptAsideAs.isEmpty());
    }

    // A file that is not a list of battles never will be: it is renamed once, unchanged, and not tried again.
    void legacyStoreThatIsNoListIsKeptAside_data()
    {
        QTest::addColumn<QByteArray>("legacy");
        QTest::newRow("not JSON") << QByteArray("{ not a list");
        QTest::newRow("an object") << QByteArray(R"({"filePath": "/r/a.wotreplay"})");
        // An empty file also counts as no list.
        QTest::newRow("empty") << QByteArray();
    }

    void legacyStoreThatIsNoListIsKeptAside()
    {
        QFETCH(QByteArray, legacy);
        const QString legacyPath = QDir(m_folder).filePath("replays.json");
        writeFile(legacyPath, legacy);

        DatabaseManager store;
        const DatabaseManager::LegacyImport result = store.importLegacyStore(BattleStoring::storedBattleOf);
        QVERIFY(!result.imported);
        // A file that is kept aside is reported through keptAsideAs, not renamedTo.
        QVERIFY(result.renamedTo.isEmpty());
        QVERIFY(QFileInfo(result.keptAsideAs).fileName().startsWith("replays.json.corrupt-"));
        // It stays in the same folder as the store, with its bytes unchanged.
        QCOMPARE(QFileInfo(result.keptAsideAs).dir(), QDir(m_folder));
        QCOMPARE(readFile(result.keptAsideAs), legacy);
        QVERIFY(!store.hasLegacyStore());
        QVERIFY(store.battleSummaries().isEmpty());
        // A new manager also sees no legacy store, so it is not tried again at the next start.
        QVERIFY(!DatabaseManager().hasLegacyStore());
    }

    // What export-store writes is the old file's exact layout, its damage events in words, and an import of it gives
    // the same battles.
    void exportWritesTheOldLayout()
    {
        QByteArray exported;
        QList<BattleSummary> before;
        {
            DatabaseManager store;
            BattleStoring::save(store, "/r/a.wotreplay", sampleBattle(100, 11));
            BattleStoring::save(store, "/r/b.wotreplay", sampleBattle(200, 12));
            QBuffer output(&exported);
            QVERIFY(output.open(QIODevice::WriteOnly));
            QVERIFY(store.exportLegacyLayout(output));
            // The expected text is built separately: each stored battle's JSON with its shot
            // events worded, wrapped as filePath/analysisData and printed indented; byte equality
            // fixes key order and indentation.
            QJsonArray expected;
            for (const char* path : {"/r/a.wotreplay", "/r/b.wotreplay"})
                expected.append(QJsonObject{{"filePath", path},
                                            {"analysisData", QJsonObject::fromVariantMap(ShotEventWords::worded(
                                                                 store.getReplayData(path).value().toJson()))}});
            QCOMPARE(exported, QJsonDocument(expected).toJson(QJsonDocument::Indented));
            // Critical hits are written as a list of words, never as the stored mask.
            QVERIFY(exported.contains("\"criticalHits\": [\n"));
            QVERIFY(!exported.contains("criticalHitMask"));
            // The summaries are kept, then the store is emptied so the import below starts from
            // nothing.
            before = store.battleSummaries();
            QVERIFY(store.resetAllData());
        }
        writeFile(QDir(m_folder).filePath("replays.json"), exported);
        DatabaseManager store;
        QVERIFY(store.importLegacyStore(BattleStoring::storedBattleOf).imported);
        // Re-importing the export gives summaries equal to those before it.
        QCOMPARE(store.battleSummaries(), before);
    }

    // An old replays.json keeps its damage events' critical hits and the vehicle the replay did not name as words: the
    // store takes them as codes, and export-store writes the same words again.
    void legacyEventWordsBecomeCodesAndGoBackOut()
    {
        QVariantMap battle = sampleReplay(100, 11);
        // An event in the old layout names its attacker by a word and lists its critical hits as
        // words.
        battle.insert("shot_events", QVariantList{QVariantMap{{"attackerName", "Невідомо"},
                                                              {"targetName", "Tester"},
                                                              {"damage", 150},
                                                              {"criticalHits", QStringList{"пожежа", "знищено"}}}});
        writeFile(QDir(m_folder).filePath("replays.json"), legacyFile({{"/r/a.wotreplay", battle}}));
        DatabaseManager store;
        QVERIFY(store.importLegacyStore(BattleStoring::storedBattleOf).imported);
        const ShotEvent event = store.getReplayData("/r/a.wotreplay").value().shotEvents.value().first();
        // The two words are stored as the combined flags Fire | Destroyed.
        QCOMPARE(event.criticalHits, CriticalHit::Fire | CriticalHit::Destroyed);
        // The attacker word is read as "not known" with no name, instead of being kept as a name.
        QVERIFY(!event.attackerKnown);
        QCOMPARE(event.attackerName, QString());
        QCOMPARE(event.targetName, QString("Tester"));

        QByteArray exported;
        QBuffer output(&exported);
        QVERIFY(output.open(QIODevice::WriteOnly));
        QVERIFY(store.exportLegacyLayout(output));
        const QJsonObject exportedEvent = QJsonDocument::fromJson(exported)
                                              .array()
                                              .first()["analysisData"]["shot_events"]
                                              .toArray()
                                              .first()
                                              .toObject();
        // The words come back in a different order from the input, so the expected list is written
        // in the export's order.
        QCOMPARE(exportedEvent["criticalHits"].toArray(), (QJsonArray{"знищено", "пожежа"}));
        QCOMPARE(exportedEvent["attackerName"].toString(), QString("Невідомо"));
        QCOMPARE(exportedEvent["targetName"].toString(), QString("Tester"));
        // attackerKnown is not written out; the attacker word stands for it again.
        QVERIFY(!exportedEvent.contains("attackerKnown"));
    }

    // A refresh asked to stop after its first batch keeps that batch; the next refresh, at the next start, does the
    // rest.
    void refreshStoppedAfterTheFirstBatchResumesThere()
    {
        // 250 battles: one full batch of 200 and a remainder of 50.
        constexpr int battles = 250;
        {
            DatabaseManager store;
            QList<std::pair<QString, ParsedReplay>> replays;
            for (int i = 0; i < battles; ++i)
                replays.append({QString("/r/%1.wotreplay").arg(i), sampleBattle(1000 + i, 100 + i)});
            saveReplays(store, replays);
            // Makes the stored battles outdated, which also sets their damage to 0 (row 200 below
            // reads 0), so damage = 0 counts the rows not yet refreshed.
            TestSupport::makeStoredBattlesOutdated(store.storeFilePath());
        }
        // The default path is the file just written, queried directly to count rows still waiting.
        const QString path = DatabaseManager::defaultStorePath();
        const QString damageToCome = "SELECT COUNT(*) FROM battles WHERE damage = 0";
        QList<std::pair<qsizetype, qsizetype>> calls;
        // Progress comes before the first batch (done 0) and after each batch; returning true only
        // at done 0 stops the refresh after the first batch of 200.
        const auto record = [&calls](qsizetype done, qsizetype total) {
            calls.append({done, total});
            return done == 0;
        };
        {
            DatabaseManager store;
            QCOMPARE(store.outdatedBattleCount(), battles);
            const DatabaseManager::SummaryRefresh stopped =
                store.refreshOutdatedBattles(BattleStoring::summaryOf, record);
            QVERIFY(!stopped.complete);
            QCOMPARE(calls, (QList<std::pair<qsizetype, qsizetype>>{{0, battles}, {200, battles}}));
            // 200 refreshed, 50 left: battle 199 has its damage of 1000 + 199 = 1199 again, while
            // battle 200 still reads 0.
            QCOMPARE(stopped.battles, 200);
            QCOMPARE(TestSupport::storedValue(path, damageToCome).toInt(), battles - 200);
            QCOMPARE(store.battleSummary("/r/199.wotreplay")->damage, 1199);
            QCOMPARE(store.battleSummary("/r/200.wotreplay")->damage, 0);
        }
        DatabaseManager store;
        QSignalSpy changed(&store, &DatabaseManager::dataChanged);
        calls.clear();
        // The callback always returns true, so the refresh runs to the end.
        const DatabaseManager::SummaryRefresh resumed =
            store.refreshOutdatedBattles(BattleStoring::summaryOf, [&calls](qsizetype done, qsizetype total) {
                calls.append({done, total});
                return true;
            });
        QVERIFY(resumed.complete);
        QCOMPARE(resumed.battles, battles - 200);
        // Only the 50 left over are counted: progress before them and after them.
        QCOMPARE(calls, (QList<std::pair<qsizetype, qsizetype>>{{0, 50}, {50, 50}}));
        QCOMPARE(TestSupport::storedValue(path, damageToCome).toInt(), 0);
        // The last battle regains 1000 + 249 = 1249.
        QCOMPARE(store.battleSummary("/r/249.wotreplay")->damage, 1249);
        QCOMPARE(store.outdatedBattleCount(), 0);
        // The whole refresh is announced once.
        QCOMPARE(changed.count(), 1);
    }

    void exportOfAnEmptyStore()
    {
        const DatabaseManager store;
        QByteArray exported;
        QBuffer output(&exported);
        QVERIFY(output.open(QIODevice::WriteOnly));
        QVERIFY(store.exportLegacyLayout(output));
        // An empty store writes an empty list in the same indented layout.
        QCOMPARE(exported, QByteArray("[\n]\n"));
        QBuffer closed;
        // A buffer that was never opened makes the export report failure.
        QVERIFY(!store.exportLegacyLayout(closed));
    }

private:
    // Holds the app-data folder that init sets for the current test; the store and legacy files
    // are made in it.
    QString m_folder;
};

QTEST_MAIN(DatabaseManagerTest)
#include "tst_databasemanager.moc"

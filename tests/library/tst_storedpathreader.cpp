#include "common/testsupport.h"
#include "library/battlestoring.h"
#include "library/storedpathreader.h"
#include "storage/databasemanager.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString realReplay = u"1-1_19_0_2-37_caucasus-NA-full.wotreplay"_s;

// The battles of a store written before paths were kept: one whose file is there, one whose file is gone and one
// whose file is too short to be a replay.
struct PathlessBattles
{
    QString present;
    QString missing;
    QString unreadable;
};

PathlessBattles storePathlessBattles(DatabaseManager& store, const QString& folder)
{
    const QDir dir(folder);
    PathlessBattles battles{dir.filePath(u"present.wotreplay"_s), dir.filePath(u"missing.wotreplay"_s),
                            dir.filePath(u"unreadable.wotreplay"_s)};
    QFile::copy(QDir(QStringLiteral(VARNHOLT_REPLAYS_DIR)).filePath(realReplay), battles.present);
    QFile garbage(battles.unreadable);
    if (garbage.open(QIODevice::WriteOnly))
        garbage.write("junk"); // shorter than a replay's header
    garbage.close();
    // Read back from the store's JSON, a replay has no positions: as the battles stored before paths were.
    qint64 arena = 0;
    for (const QString& filePath : {battles.present, battles.missing, battles.unreadable})
        BattleStoring::save(store, filePath,
                            ParsedReplay::fromJson({{u"playerName"_s, u"Гравець"_s}, {u"arenaUniqueID"_s, ++arena}}));
    return battles;
}

} // namespace

class TestStoredPathReader final : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::isolateAppData(); }

    // The file that is there gives its path; the unreadable one is marked and not read again; the missing one waits.
    void backfillReadsEachPresentFileOnce()
    {
        QTemporaryDir replays;
        DatabaseManager store;
        const PathlessBattles battles = storePathlessBattles(store, replays.path());
        QVERIFY(QFile::exists(battles.present));
        QCOMPARE(store.battlesWithoutPathCount(), 3);

        QList<std::pair<qsizetype, qsizetype>> progress;
        const StoredPathBackfill::Outcome first =
            StoredPathBackfill::run(store, [&progress](qsizetype done, qsizetype total) {
                progress.append({done, total});
                return true;
            });
        QVERIFY(first.complete);
        QCOMPARE(first.read, 1);
        QCOMPARE(first.unreadable, 1);
        QCOMPARE(first.missing, 1);
        QCOMPARE(progress.first(), std::make_pair(qsizetype(0), qsizetype(3)));
        QCOMPARE(progress.last(), std::make_pair(qsizetype(3), qsizetype(3)));

        const std::optional<StoredPath> path = store.storedPath(battles.present);
        QVERIFY(path);
        QVERIFY(path->clientVersion.contains(u"1.19.0.2"_s));
        QVERIFY(path->recorder.size() > 60);
        QVERIFY(!path->destructions.isEmpty());
        QVERIFY(!store.storedPath(battles.unreadable));
        QCOMPARE(store.battlesWithoutPath(), QStringList{battles.missing});

        const StoredPathBackfill::Outcome again = StoredPathBackfill::run(store);
        QVERIFY(again.complete);
        QCOMPARE(again.read + again.unreadable, 0);
        QCOMPARE(again.missing, 1);
    }

    // A stop before the first batch writes nothing, and leaves every battle for the next run.
    void stoppedBackfillLeavesTheRest()
    {
        QTemporaryDir replays;
        DatabaseManager store;
        storePathlessBattles(store, replays.path());
        const StoredPathBackfill::Outcome stopped =
            StoredPathBackfill::run(store, [](qsizetype, qsizetype) { return false; });
        QVERIFY(!stopped.complete);
        QCOMPARE(store.battlesWithoutPathCount(), 3);
    }

    // A stored path that can no longer be decoded is read again from its file, which is there, when it is asked for.
    void damagedPathIsReadAgain()
    {
        QTemporaryDir replays;
        DatabaseManager store;
        const PathlessBattles battles = storePathlessBattles(store, replays.path());
        QVERIFY(StoredPathBackfill::run(store).complete);
        const StoredPath original = store.storedPath(battles.present).value();
        TestSupport::execute(store.storeFilePath(),
                             u"UPDATE battle_paths SET path = X'00FFFF' WHERE path IS NOT NULL"_s);

        const QHash<QString, StoredPath> paths = StoredPathBackfill::storedPaths(store, {battles.present});
        QVERIFY(paths.contains(battles.present));
        QCOMPARE(paths.value(battles.present).recorder.size(), original.recorder.size());
        QCOMPARE(store.storedPath(battles.present)->destructions.size(), original.destructions.size());
        QCOMPARE(store.battlesWithoutPath(), QStringList{battles.missing});
    }

    // On its own thread with its own connection: the window's store sees the path once it has finished.
    void readerStoresThePathsInTheBackground()
    {
        QTemporaryDir replays;
        DatabaseManager store;
        const PathlessBattles battles = storePathlessBattles(store, replays.path());
        StoredPathReader reader;
        QSignalSpy finished(&reader, &StoredPathReader::finished);
        reader.start();
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toBool(), true);
        QVERIFY(!reader.isRunning());
        QVERIFY(store.storedPaths({battles.present, battles.missing}).contains(battles.present));
    }
};

QTEST_GUILESS_MAIN(TestStoredPathReader)
#include "tst_storedpathreader.moc"

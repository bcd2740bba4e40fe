#include "background/backgroundpool.h"
#include "common/replayfixture.h"
#include "common/testsupport.h"
#include "library/importtexts.h"
#include "library/replayimport.h"
#include "library/storeproblemtexts.h"
#include "storage/databasemanager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QThreadPool>

using namespace ReplayImport;

namespace {

const QString battleWithResults = QStringLiteral("1-1_19_0_2-37_caucasus-NA-full.wotreplay");
const QString otherBattleWithResults = QStringLiteral("1-0_9_15_1-10_hills-EU-full.wotreplay");
const QString battleWithoutResults = QStringLiteral("1-1_18_1_1-115_sweden-NA.wotreplay");

// A folder of replays as a player keeps them, with what an import must leave out or fail on.
struct ReplayFolder
{
    QString root;
    QString full;
    QString partial;
    QString other;
    QString otherCopy; // the same battle as `other`
    QString broken;    // a replay's header and nothing after it
    QString empty;     // named as a replay, but not one by its first bytes
    QString notReplay; // likewise

    QStringList replays() const { return {partial, full, broken, otherCopy, other}; }
};

void copyRealReplay(const QString& name, const QString& target)
{
    QVERIFY(QDir().mkpath(QFileInfo(target).path()));
    QVERIFY(QFile::copy(QDir(QStringLiteral(VARNHOLT_REPLAYS_DIR)).filePath(name), target));
    QVERIFY(QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner));
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

ReplayFolder makeReplayFolder(const QString& root)
{
    const QDir folder(root);
    ReplayFolder replays{root,
                         folder.filePath("a/full.wotreplay"),
                         folder.filePath("a/b/partial.WOTREPLAY"),
                         folder.filePath("c/other.wotreplay"),
                         folder.filePath("c/other copy.wotreplay"),
                         folder.filePath("broken.wotreplay"),
                         folder.filePath("a/empty.wotreplay"),
                         folder.filePath("c/notes.wotreplay")};
    copyRealReplay(battleWithResults, replays.full);
    copyRealReplay(battleWithoutResults, replays.partial);
    copyRealReplay(otherBattleWithResults, replays.other);
    copyRealReplay(otherBattleWithResults, replays.otherCopy);
    copyRealReplay(battleWithResults, folder.filePath("c/temp.wotreplay"));
    writeFile(replays.broken, ReplayFixture::ReplayFile().declareBlockCount(1).bytes());
    writeFile(replays.empty, QByteArray());
    // The replay's identifier, but not at the start.
    writeFile(replays.notReplay, "notes " + ReplayFixture::ReplayFile().bytes());
    writeFile(folder.filePath("a/notes.txt"), ReplayFixture::ReplayFile().bytes());
    return replays;
}

qsizetype filesCounted(const ImportSummary& summary)
{
    return summary.imported + summary.skipped + summary.withoutResults + summary.failed;
}

} // namespace

class ReplayImportTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestSupport::isolateAppData();
        QVERIFY(m_folder.isValid());
        QDir(m_folder.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_folder.path()));
        m_replays = makeReplayFolder(m_folder.path());
    }

    void cleanup() { BackgroundPool::instance()->setMaxThreadCount(QThread::idealThreadCount()); }

    // In a folder a replay is known by its name and its first bytes; a file named on its own is kept whatever it
    // holds, so that the import reports it.
    void findsEveryReplayOnceAndLeavesOutTheRecordingInProgress()
    {
        const QStringList found = replayFilesUnder({m_replays.root, m_replays.full, m_replays.root + "/c"});
        QStringList expected = m_replays.replays();
        expected.sort();
        QCOMPARE(found, expected);
        QCOMPARE(replayFilesUnder({QDir(m_replays.root).filePath("c/temp.wotreplay")}), QStringList());
        QCOMPARE(replayFilesUnder({m_replays.empty, m_replays.notReplay}),
                 QStringList({m_replays.empty, m_replays.notReplay}));
    }

    // Each replay of the folder in one count; the files that only bear a replay's name are in none, not failures.
    void importCountsEachOutcome()
    {
        DatabaseManager store;
        QList<ImportProgress> reports;
        const ImportSummary summary =
            importReplays(store, replayFilesUnder({m_replays.root}), [&](const ImportProgress& progress) {
                reports << progress;
                return true;
            });
        QCOMPARE(summary.imported, 2);
        QCOMPARE(summary.withoutResults, 1);
        QCOMPARE(summary.skipped, 1); // the copy of a battle stored under its first name
        QCOMPARE(summary.failed, 1);
        QVERIFY(!summary.cancelled);
        QCOMPARE(summary.failures.size(), 1);
        QCOMPARE(summary.failures.first().filePath, m_replays.broken);
        QCOMPARE(summary.failures.first().problem, ReplayImport::ImportProblem::Unreadable);
        QCOMPARE(summary.failures.first().reason, ImportTexts::unreadableFile());

        QCOMPARE(store.battleSummaries().size(), 3);
        QCOMPARE(store.battleSummary(m_replays.partial)->result, BattleResult::Partial);
        QVERIFY(store.battleSummary(m_replays.full));
        QVERIFY(store.battleSummary(m_replays.otherCopy) || store.battleSummary(m_replays.other));

        QCOMPARE(reports.size(), m_replays.replays().size());
        for (qsizetype i = 0; i < reports.size(); ++i) {
            QCOMPARE(reports.at(i).done, i + 1);
            QCOMPARE(reports.at(i).total, m_replays.replays().size());
            QVERIFY(m_replays.replays().contains(reports.at(i).currentFile));
        }
    }

    // A store that refuses every write: each battle read fails as not saved, told apart from an unreadable file.
    void refusedBattlesFailAsNotSaved()
    {
        DatabaseManager store;
        TestSupport::refuseStoreChanges(store.storeFilePath());
        const ImportSummary summary = importReplays(store, {m_replays.full, m_replays.broken});
        QCOMPARE(summary.imported, 0);
        QCOMPARE(summary.failed, 2);
        QCOMPARE(summary.failures.size(), 2);
        for (const ImportFailure& failure : summary.failures) {
            const bool unreadable = failure.filePath == m_replays.broken;
            QCOMPARE(failure.problem, unreadable ? ImportProblem::Unreadable : ImportProblem::NotSaved);
            QCOMPARE(failure.reason,
                     unreadable ? ImportTexts::unreadableFile()
                                : ImportTexts::notSaved().arg(StoreProblemTexts::reason(failure.storeProblem)));
            QCOMPARE(failure.storeProblem == StoreProblem::None, unreadable);
        }
        QVERIFY(store.battleSummaries().isEmpty());
    }

    // Stored files are known by their size and time, without reading them: a stored file whose bytes changed but
    // whose size and time did not is skipped all the same, while one with a new time is read again.
    void secondImportSkipsWhatIsStored()
    {
        DatabaseManager store;
        const QStringList files = replayFilesUnder({m_replays.root});
        importReplays(store, files);

        QFile full(m_replays.full);
        QVERIFY(full.open(QIODevice::ReadWrite));
        const QDateTime modified = full.fileTime(QFileDevice::FileModificationTime);
        QVERIFY(full.write(QByteArray(full.size(), 'x')) > 0);
        QVERIFY(full.flush());
        QVERIFY(full.setFileTime(modified, QFileDevice::FileModificationTime));
        full.close();

        const ImportSummary again = importReplays(store, files);
        QCOMPARE(again.imported, 0);
        QCOMPARE(again.withoutResults, 0);
        QCOMPARE(again.skipped, 4);
        QCOMPARE(again.failed, 1);

        QFile partial(m_replays.partial);
        QVERIFY(partial.open(QIODevice::ReadWrite));
        QVERIFY(partial.setFileTime(modified.addSecs(60), QFileDevice::FileModificationTime));
        partial.close();
        const ImportSummary afterTouch = importReplays(store, files);
        QCOMPARE(afterTouch.withoutResults, 1);
        QCOMPARE(afterTouch.skipped, 3);
        QCOMPARE(store.battleSummaries().size(), 3);
    }

    void cancellingStopsEarlyAndKeepsWhatIsStored()
    {
        // One thread reads two files ahead, so a cancel at the first report leaves files unstarted.
        BackgroundPool::instance()->setMaxThreadCount(1);
        DatabaseManager store;
        const QStringList files = replayFilesUnder({m_replays.root});
        int reports = 0;
        const ImportSummary cancelled = importReplays(store, files, [&](const ImportProgress&) {
            ++reports;
            return false;
        });
        QVERIFY(cancelled.cancelled);
        QCOMPARE(reports, 1);
        QVERIFY(filesCounted(cancelled) < files.size());
        const qsizetype stored = cancelled.imported + cancelled.withoutResults;
        QVERIFY(stored > 0);
        QCOMPARE(store.battleSummaries().size(), stored);

        const ImportSummary rest = importReplays(store, files);
        QVERIFY(!rest.cancelled);
        QCOMPARE(rest.skipped, stored + 1);
        QCOMPARE(store.battleSummaries().size(), 3);
    }

private:
    QTemporaryDir m_folder;
    ReplayFolder m_replays;
};

QTEST_GUILESS_MAIN(ReplayImportTest)
#include "tst_replayimport.moc"

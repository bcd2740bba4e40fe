#include "library/replayfolderwatcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int stableInterval = 500;
// Room for a busy machine, and for the slow rescan where the system's notification is lost.
constexpr int reportTimeout = 15000;

void appendTo(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList sorted(QStringList paths)
{
    paths.sort();
    return paths;
}

QStringList reportedPaths(const QSignalSpy& spy)
{
    QStringList paths;
    for (const QList<QVariant>& signal : spy)
        paths << signal.first().toString();
    return paths;
}

} // namespace

class ReplayFolderWatcherTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ReplayFolderWatcher> m_watcher;

    QString pathOf(const QString& name) const { return QDir(m_dir->path()).filePath(name); }

    QString write(const QString& name, const QByteArray& bytes = "replay bytes") const
    {
        const QString path = pathOf(name);
        appendTo(path, bytes);
        return path;
    }

    // Writes a file that will be reported and waits for its report: every file written before it has been looked at
    // by then, so what was not reported up to this point is left out, with no fixed wait.
    bool reportsMarker(const QSignalSpy& spy, const QString& name = QStringLiteral("marker.wotreplay"))
    {
        return reportsWhenWritten(spy, pathOf(name));
    }

    static bool reportsWhenWritten(const QSignalSpy& spy, const QString& path)
    {
        appendTo(path, "replay bytes");
        return QTest::qWaitFor([&] { return reportedPaths(spy).contains(path); }, reportTimeout);
    }

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_watcher = std::make_unique<ReplayFolderWatcher>();
        m_watcher->setStableInterval(stableInterval);
    }

    void cleanup()
    {
        m_watcher.reset();
        m_dir.reset();
    }

    // The reader would see half a battle: the report waits until the file stops changing, and comes once. The pieces
    // come slower than the watcher looks at the file, but within the stable interval.
    void fileWrittenInPiecesIsReportedWhenWholeOnce()
    {
        constexpr int slowStableInterval = 1500;
        constexpr int pieceInterval = 400;
        m_watcher->setStableInterval(slowStableInterval);
        m_watcher->setFolder(m_dir->path());
        QSignalSpy spy(m_watcher.get(), &ReplayFolderWatcher::replayReady);
        qint64 sizeWhenReported = -1;
        connect(m_watcher.get(), &ReplayFolderWatcher::replayReady, this,
                [&](const QString& path) { sizeWhenReported = QFileInfo(path).size(); });

        const QString battle = write("20261216_1930_ussr-R45_IS-7_05_prohorovka.wotreplay", QByteArray(100, 'a'));
        for (int piece = 0; piece < 5; ++piece) {
            QTest::qWait(pieceInterval);
            appendTo(battle, QByteArray(100, 'b'));
        }
        QTRY_COMPARE_WITH_TIMEOUT(spy.size(), 1, reportTimeout);
        QCOMPARE(spy.first().first().toString(), battle);
        QCOMPARE(sizeWhenReported, 600);

        QVERIFY(reportsMarker(spy));
        QCOMPARE(reportedPaths(spy).count(battle), 1);
    }

    void whichFilesAreReplays_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("reported");
        QTest::newRow("a battle") << "20261216_1930_ussr-R45_IS-7_05_prohorovka.wotreplay" << QByteArray("x") << true;
        QTest::newRow("extension in capitals") << "BATTLE.WOTREPLAY" << QByteArray("x") << true;
        QTest::newRow("recording in progress") << "temp.wotreplay" << QByteArray("x") << false;
        QTest::newRow("recording in progress, capitals") << "TEMP.WotReplay" << QByteArray("x") << false;
        QTest::newRow("another extension") << "notes.txt" << QByteArray("x") << false;
        QTest::newRow("extension not at the end") << "battle.wotreplay.part" << QByteArray("x") << false;
        QTest::newRow("empty file") << "empty.wotreplay" << QByteArray() << false;
    }

    void whichFilesAreReplays()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, reported);
        m_watcher->setFolder(m_dir->path());
        QSignalSpy spy(m_watcher.get(), &ReplayFolderWatcher::replayReady);

        const QString path = write(name, bytes);
        QVERIFY(reportsMarker(spy));
        QCOMPARE(reportedPaths(spy).contains(path), reported);
    }

    void filesPresentAtStartAreNotNew()
    {
        const QString old = write("old.wotreplay");
        m_watcher->setFolder(m_dir->path());
        QSignalSpy spy(m_watcher.get(), &ReplayFolderWatcher::replayReady);

        QVERIFY(reportsMarker(spy));
        QCOMPARE(reportedPaths(spy), QStringList{pathOf("marker.wotreplay")});
        QVERIFY(!reportedPaths(spy).contains(old));
    }

    // As the game ends a battle: the recording in progress is stored under the battle's name.
    void recordingRenamedToItsNameIsReported()
    {
        m_watcher->setFolder(m_dir->path());
        QSignalSpy spy(m_watcher.get(), &ReplayFolderWatcher::replayReady);
        const QString recording = write("temp.wotreplay", QByteArray(500, 'r'));
        QVERIFY(reportsMarker(spy, "first marker.wotreplay"));

        const QString battle = pathOf("20261216_1930_ussr-R45_IS-7_05_prohorovka.wotreplay");
        QVERIFY(QFile::rename(recording, battle));
        QTRY_VERIFY_WITH_TIMEOUT(reportedPaths(spy).contains(battle), reportTimeout);
        QVERIFY(reportsMarker(spy, "second marker.wotreplay"));
        QCOMPARE(sorted(reportedPaths(spy)),
                 sorted({pathOf("first marker.wotreplay"), battle, pathOf("second marker.wotreplay")}));
    }

    void switchingFolderForgetsTheOldOne()
    {
        QTemporaryDir other;
        QVERIFY(other.isValid());
        m_watcher->setFolder(m_dir->path());
        QSignalSpy spy(m_watcher.get(), &ReplayFolderWatcher::replayReady);
        write("still being written.wotreplay");

        m_watcher->setFolder(other.path());
        QCOMPARE(m_watcher->folder(), other.path());
        write("written after the switch.wotreplay");
        const QString inOther = QDir(other.path()).filePath("battle.wotreplay");
        appendTo(inOther, "replay bytes");
        QTRY_VERIFY_WITH_TIMEOUT(!spy.isEmpty(), reportTimeout);

        m_watcher->setFolder(QString());
        QVERIFY(m_watcher->folder().isEmpty());
        appendTo(QDir(other.path()).filePath("after stopping.wotreplay"), "replay bytes");
        // Set again: nothing written meanwhile is new, and the watcher reports again from here on.
        m_watcher->setFolder(m_dir->path());
        QVERIFY(reportsMarker(spy));
        QCOMPARE(reportedPaths(spy), QStringList({inOther, pathOf("marker.wotreplay")}));
    }

    // A folder of a game not installed yet, or on a drive not mounted: followed once it is there.
    void missingFolderIsFollowedOnceItExists()
    {
        const QString missing = pathOf("World_of_Tanks/replays");
        m_watcher->setFolder(missing);
        QSignalSpy spy(m_watcher.get(), &ReplayFolderWatcher::replayReady);
        QTest::qWait(stableInterval);
        QVERIFY(spy.isEmpty());

        QVERIFY(QDir().mkpath(missing));
        const QString battle = QDir(missing).filePath("battle.wotreplay");
        appendTo(battle, "replay bytes");
        QTRY_COMPARE_WITH_TIMEOUT(reportedPaths(spy), QStringList{battle}, reportTimeout);
    }

    // A folder removed and made again (a share that went away and came back): followed again, what was reported
    // before is not reported again.
    void vanishedFolderIsFollowedWhenItReturns()
    {
        const QString folder = pathOf("replays");
        QVERIFY(QDir().mkpath(folder));
        const QString old = QDir(folder).filePath("old.wotreplay");
        appendTo(old, "replay bytes");
        m_watcher->setFolder(folder);
        QSignalSpy spy(m_watcher.get(), &ReplayFolderWatcher::replayReady);

        const QString copy = pathOf("old copy");
        QVERIFY(QFile::copy(old, copy));
        QFile copyFile(copy);
        QVERIFY(copyFile.open(QIODevice::Append));
        QVERIFY(copyFile.setFileTime(QFileInfo(old).lastModified(), QFileDevice::FileModificationTime));
        copyFile.close();
        QVERIFY(QDir(folder).removeRecursively());
        QTest::qWait(stableInterval);
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::rename(copy, old));
        const QString battle = QDir(folder).filePath("battle.wotreplay");
        QVERIFY(reportsWhenWritten(spy, battle));
        const QString marker = QDir(folder).filePath("marker.wotreplay");
        QVERIFY(reportsWhenWritten(spy, marker));
        QCOMPARE(sorted(reportedPaths(spy)), sorted({battle, marker}));
    }
};

QTEST_GUILESS_MAIN(ReplayFolderWatcherTest)
#include "tst_replayfolderwatcher.moc"

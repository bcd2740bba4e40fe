#include "common/testsupport.h"
#include "library/battlestoring.h"
#include "storage/databasemanager.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <vector>

namespace {

constexpr int battlesPerWriter = 40;

// Writers started together on one store, each saving its own player's battles through the store as every program
// does; the store file they share.
class Writers
{
public:
    explicit Writers(const QString& dataHome)
    {
        m_environment = QProcessEnvironment::systemEnvironment();
        m_environment.insert("XDG_DATA_HOME", dataHome);
        m_environment.insert("QT_QPA_PLATFORM", "offscreen");
        m_storePath = QDir(dataHome).filePath("varnholt_store_writer/varnholt.sqlite");
    }

    QString storePath() const { return m_storePath; }

    void start(const QStringList& players)
    {
        for (const QString& player : players) {
            auto& child = m_children.emplace_back(std::make_unique<QProcess>());
            child->setProcessEnvironment(m_environment);
            child->start(QStringLiteral(VARNHOLT_STORE_WRITER_PATH), {player, QString::number(battlesPerWriter)});
        }
    }

    bool isRunning() const
    {
        for (const auto& child : m_children) {
            if (child->state() != QProcess::NotRunning)
                return true;
        }
        return false;
    }

    // Each writer's exit code and what it said, once all have ended.
    QStringList outcomes()
    {
        QStringList outcomes;
        for (const auto& child : m_children) {
            child->waitForFinished(120000);
            outcomes << QStringLiteral("%1 %2 %3")
                            .arg(child->exitCode())
                            .arg(QString::fromUtf8(child->readAllStandardOutput()).trimmed(),
                                 QString::fromUtf8(child->readAllStandardError()).trimmed());
        }
        return outcomes;
    }

private:
    QProcessEnvironment m_environment;
    QString m_storePath;
    std::vector<std::unique_ptr<QProcess>> m_children;
};

QStringList expectedOutcomes(int writers)
{
    return QStringList(writers, QStringLiteral("0 %1 ").arg(battlesPerWriter));
}

QStringList keptAside(const QString& storePath)
{
    return QDir(QFileInfo(storePath).path()).entryList({"*.corrupt-*"}, QDir::Files);
}

} // namespace

class StoreSharingTest : public QObject
{
    Q_OBJECT

private slots:
    // Programs that start together on a store that does not exist yet all create and migrate the same one, wait for
    // each other, and keep every battle each was told was stored.
    void writersOnANewStoreLoseNothing()
    {
        VARNHOLT_SKIP_UNLESS_XDG_DATA_HOME();
        QVERIFY(QFile::exists(QStringLiteral(VARNHOLT_STORE_WRITER_PATH)));
        for (int round = 0; round < 4; ++round) {
            QTemporaryDir dataHome;
            QVERIFY(dataHome.isValid());
            Writers writers(dataHome.path());
            writers.start({"First", "Second", "Third"});
            QCOMPARE(writers.outcomes(), expectedOutcomes(3));
            const DatabaseManager store(DatabaseManager::Connection::Main, writers.storePath(), {});
            QCOMPARE(store.openingNotice(), DatabaseManager::OpeningNotice::None);
            QCOMPARE(store.battleSummaries().size(), 3 * battlesPerWriter);
            QVERIFY(keptAside(writers.storePath()).isEmpty());
        }
    }

    // The window keeps its store open, and opens and closes further connections for its background jobs, while
    // command-line runs write beside it: nothing is lost, nothing is set aside, the window's log stays, and the window
    // hears of the new battles.
    void windowBesideCommandLineWriters()
    {
        VARNHOLT_SKIP_UNLESS_XDG_DATA_HOME();
        QTemporaryDir dataHome;
        QVERIFY(dataHome.isValid());
        Writers writers(dataHome.path());
        DatabaseManager window(DatabaseManager::Connection::Main, writers.storePath(), {});
        QVERIFY(window.isAvailable());
        QCOMPARE(window.battleSummaries().size(), 0);
        QSignalSpy changed(&window, &DatabaseManager::dataChanged);
        window.followChangesElsewhere(std::chrono::milliseconds(20));

        writers.start({"First", "Second"});
        while (writers.isRunning()) {
            {
                const DatabaseManager backgroundJob(DatabaseManager::Connection::Worker, writers.storePath(), {});
                QVERIFY(backgroundJob.isAvailable());
                backgroundJob.battleSummaries();
            }
            window.battleSummaries();
            QTest::qWait(5);
        }
        QCOMPARE(writers.outcomes(), expectedOutcomes(2));

        QVERIFY(QFileInfo::exists(writers.storePath() + "-wal"));
        QCOMPARE(window.battleSummaries().size(), 2 * battlesPerWriter);
        QTRY_VERIFY(changed.count() > 0);
        QVERIFY(keptAside(writers.storePath()).isEmpty());
        const DatabaseManager restarted(DatabaseManager::Connection::Main, writers.storePath(), {});
        QCOMPARE(restarted.openingNotice(), DatabaseManager::OpeningNotice::None);
        QCOMPARE(restarted.battleSummaries().size(), 2 * battlesPerWriter);
    }

    // Battles stored or deleted by another program are announced, the window's own changes are not announced twice.
    void changesElsewhereAreAnnounced()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("varnholt.sqlite");
        DatabaseManager window(DatabaseManager::Connection::Main, path, {});
        QSignalSpy changed(&window, &DatabaseManager::dataChanged);
        window.followChangesElsewhere(std::chrono::milliseconds(10));
        const ParsedReplay battle = ParsedReplay::fromJson({{"playerName", "Other"}, {"arenaUniqueID", 5}});

        DatabaseManager other(DatabaseManager::Connection::Worker, path, {});
        QCOMPARE(BattleStoring::save(other, "/r/a.wotreplay", battle), DatabaseManager::SaveResult::Saved);
        QTRY_COMPARE(changed.count(), 1);
        QVERIFY(other.removeReplayData("/r/a.wotreplay"));
        QTRY_COMPARE(changed.count(), 2);

        QCOMPARE(BattleStoring::save(window, "/r/b.wotreplay", battle), DatabaseManager::SaveResult::Saved);
        QCOMPARE(changed.count(), 3);
        QTest::qWait(50);
        QCOMPARE(changed.count(), 3);
    }
};

QTEST_MAIN(StoreSharingTest)
#include "tst_storesharing.moc"

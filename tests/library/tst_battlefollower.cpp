/*
 * Drives a BattleFollower on a temporary folder against a DatabaseManager store. Each test points
 * the follower at the folder with apply, writes replay files with the ReplayFixture helpers,
 * watches battleAdded through a QSignalSpy and then checks the store. A follower that adds nothing
 * emits nothing to wait for, so those tests write a marker battle last and wait for it instead;
 * anything not added by then counts as not added. Each test gets a new folder, store and follower
 * from init.
 */
#include "common/replayfixture.h"
#include "common/testsupport.h"
#include "library/battlefollower.h"
#include "library/followsettings.h"
#include "library/replayfolderwatcher.h"
#include "library/replayimport.h"
#include "storage/databasemanager.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using ReplayFixture::DamageReport;

namespace {

// The longest any wait here lasts, in milliseconds, which is how QTRY_COMPARE_WITH_TIMEOUT and
// QTest::qWaitFor take it.
constexpr int reportTimeout = 20000;

// The header for one battle: player 7 is on team 1, which wins, and the personal entry holds
// damageDealt 2345, the damage the first test expects back. Callers give each battle its own arena
// id, except the copy test, which reuses one for a second file.
QVariantMap battleJson(quint64 arenaUniqueId, const QString& vehicle, const QString& map)
{
    return {
        {"arenaUniqueID", arenaUniqueId},
        {"playerID", 7},
        {"playerName", "Recorder"},
        {"playerVehicle", vehicle},
        {"serverName", "EU2"},
        {"mapName", map},
        {"common", QVariantMap{{"winnerTeam", 1}}},
        {"vehicles", QVariantMap{{"7", QVariantMap{{"name", "Recorder"}, {"team", 1}}},
                                 {"8", QVariantMap{{"name", "Enemy"}, {"team", 2}}}}},
        {"personal", QVariantMap{{"avatar", QVariantMap{{"team", 1}}},
                                 {"12345", QVariantMap{{"accountDBID", 7}, {"damageDealt", 2345}, {"team", 1}}}}},
    };
}

// Returns false if the fixture could not write the file, so every caller wraps it in QVERIFY.
bool writeBattle(const QString& path, quint64 arenaUniqueId, const QString& vehicle = QStringLiteral("ussr-R45_IS-7"),
                 const QString& map = QStringLiteral("05_prohorovka"))
{
    return ReplayFixture::writeReplay(path, battleJson(arenaUniqueId, vehicle, map),
                                      {DamageReport{65.4, 8, 7, 350, 0x0002}});
}

// The file path of the BattleSummary carried by each battleAdded emission, in the order the spy
// recorded them.
QStringList addedPaths(const QSignalSpy& spy)
{
    QStringList paths;
    for (const QList<QVariant>& signal : spy)
        paths << signal.first().value<BattleSummary>().filePath;
    return paths;
}

} // namespace

class BattleFollowerTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<DatabaseManager> m_store;
    std::unique_ptr<BattleFollower> m_follower;

    QString pathOf(const QString& name) const { return QDir(m_folder->path()).filePath(name); }

    // A battle written after the others and waited for: what was not added by the time it is, is not added.
    bool addsMarker(const QSignalSpy& added)
    {
        // Arena id 999 and a vehicle and map that no other battle here uses, so the marker is
        // never taken for a stored battle.
        const QString marker = pathOf("marker.wotreplay");
        return writeBattle(marker, 999, "germany-G04_PzVI_Tiger_I", "02_malinovka") &&
               QTest::qWaitFor([&] { return addedPaths(added).contains(marker); }, reportTimeout);
    }

private slots:
    void init()
    {
        TestSupport::isolateAppData();
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
        // A new store and follower for every test. The follower is not yet pointed at a folder,
        // because each test calls apply itself.
        m_store = std::make_unique<DatabaseManager>();
        m_follower = std::make_unique<BattleFollower>(m_store.get(), nullptr);
        // Sets the stable interval of the ReplayFolderWatcher that the follower holds as a child,
        // found by its type.
        m_follower->findChild<ReplayFolderWatcher*>()->setStableInterval(300);
    }

    void cleanup()
    {
        // The follower was given the store's pointer, so it is destroyed first and the folder
        // last.
        m_follower.reset();
        m_store.reset();
        m_folder.reset();
    }

    void battleAppearingInTheFolderIsStored()
    {
        m_follower->apply({m_folder->path(), true});
        QSignalSpy added(m_follower.get(), &BattleFollower::battleAdded);
        // Spies made after apply count only what writing the battle causes: one battle gives one
        // store change.
        QSignalSpy reloads(m_store.get(), &DatabaseManager::dataChanged);

        const QString battle = pathOf("20261216_1930_ussr-R45_IS-7_05_prohorovka.wotreplay");
        QVERIFY(writeBattle(battle, 101));
        QTRY_COMPARE_WITH_TIMEOUT(added.size(), 1, reportTimeout);
        const auto summary = added.first().first().value<BattleSummary>();
        QCOMPARE(summary.filePath, battle);
        QCOMPARE(summary.mapTag, QString("05_prohorovka"));
        QCOMPARE(summary.vehicleName, QString("IS-7"));
        QCOMPARE(summary.damage, 2345);
        QCOMPARE(m_store->battleSummary(battle), std::optional(summary));
        QCOMPARE(reloads.size(), 1);
    }

    // Battles that end while an import runs wait for the next one; none is lost.
    void battlesEndingTogetherAreAllStored()
    {
        m_follower->apply({m_folder->path(), true});
        QSignalSpy added(m_follower.get(), &BattleFollower::battleAdded);
        QStringList battles;
        for (int battle = 1; battle <= 4; ++battle) {
            battles << pathOf(QStringLiteral("battle %1.wotreplay").arg(battle));
            QVERIFY(writeBattle(battles.last(), 200 + battle));
            // Only 100 ms between files, so later battles are written while earlier ones are still
            // pending.
            QTest::qWait(100);
        }
        QTRY_COMPARE_WITH_TIMEOUT(added.size(), battles.size(), reportTimeout);
        QStringList stored = addedPaths(added);
        // Emission order is not fixed, so the lists are compared sorted. The files battle 1 to
        // battle 4 were already written in sorted order.
        stored.sort();
        QCOMPARE(stored, battles);
        QCOMPARE(m_store->battleSummaries().size(), battles.size());
    }

    void unreadableFileAddsNothing()
    {
        m_follower->apply({m_folder->path(), true});
        QSignalSpy added(m_follower.get(), &BattleFollower::battleAdded);
        const QString broken = pathOf("broken.wotreplay");
        // Registered before the file is written, since the warning may be logged as soon as the
        // file is seen.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^New replay not added: .*broken\\.wotreplay"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a replay");
        file.close();

        QVERIFY(addsMarker(added));
        QCOMPARE(addedPaths(added), QStringList{pathOf("marker.wotreplay")});
        QVERIFY(!m_store->battleSummary(broken));
    }

    // A copy of a stored battle under another name is the same battle: stored once, under its first name.
    void sameBattleUnderAnotherNameIsNotAdded()
    {
        QTemporaryDir elsewhere;
        const QString first = QDir(elsewhere.path()).filePath("battle.wotreplay");
        QVERIFY(writeBattle(first, 300));
        // Stored from outside the watched folder before following starts, so the copy is the only
        // file the follower sees besides the marker.
        ReplayImport::importReplays(*m_store, {first});
        QVERIFY(m_store->battleSummary(first));

        m_follower->apply({m_folder->path(), true});
        QSignalSpy added(m_follower.get(), &BattleFollower::battleAdded);
        QVERIFY(QFile::copy(first, pathOf("battle copy.wotreplay")));
        QVERIFY(addsMarker(added));
        QCOMPARE(addedPaths(added), QStringList{pathOf("marker.wotreplay")});
        // Two summaries, the original and the marker: the copy added none.
        QCOMPARE(m_store->battleSummaries().size(), 2);
    }

    // Battles that ended while adding was off stay out when it is turned on again: they are not new then.
    void addingOffAddsNothing()
    {
        m_follower->apply({m_folder->path(), false});
        QSignalSpy added(m_follower.get(), &BattleFollower::battleAdded);
        const QString battle = pathOf("battle.wotreplay");
        QVERIFY(writeBattle(battle, 400));

        m_follower->apply({m_folder->path(), true});
        QVERIFY(addsMarker(added));
        QCOMPARE(addedPaths(added), QStringList{pathOf("marker.wotreplay")});
        // Absent from the store too, not only from the signals.
        QVERIFY(!m_store->battleSummary(battle));
    }
};

QTEST_GUILESS_MAIN(BattleFollowerTest)
#include "tst_battlefollower.moc"

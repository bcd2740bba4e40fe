#include "library/battlefollower.h"

#include "library/followsettings.h"
#include "library/importrunner.h"
#include "library/librarylog.h"
#include "library/replayfolderwatcher.h"
#include "storage/databasemanager.h"

#include <QDir>

#include <utility>

BattleFollower::BattleFollower(DatabaseManager* store, QObject* parent)
    : QObject(parent)
    , m_store(store)
    , m_watcher(new ReplayFolderWatcher(this))
    , m_runner(new ImportRunner(this))
{
    connect(m_watcher, &ReplayFolderWatcher::replayReady, this, &BattleFollower::enqueue);
    connect(m_runner, &ImportRunner::finished, this, &BattleFollower::onImportFinished);
}

void BattleFollower::apply(const FollowSettings& settings)
{
    const bool following = settings.autoAdd && !settings.replayFolder.isEmpty();
    m_watcher->setFolder(following ? settings.replayFolder : QString());
    if (!following)
        m_waiting.clear();
}

void BattleFollower::enqueue(const QString& filePath)
{
    if (!m_waiting.contains(filePath))
        m_waiting << filePath;
    // Once the watcher has said all it has now: the files that became ready together go in one import, in one
    // transaction, and their failures are logged before their battles are announced.
    QMetaObject::invokeMethod(this, &BattleFollower::startNextImport, Qt::QueuedConnection);
}

void BattleFollower::startNextImport()
{
    if (m_runner->isRunning() || m_waiting.isEmpty())
        return;
    const QStringList files = std::exchange(m_waiting, {});
    // Read before the import: afterwards a stored file cannot tell whether it was stored by this import.
    m_notStoredBefore.clear();
    for (const QString& filePath : files) {
        if (!m_store->battleSummary(filePath))
            m_notStoredBefore << filePath;
    }
    m_runner->start(files);
}

void BattleFollower::onImportFinished(const ReplayImport::ImportSummary& summary)
{
    for (const ReplayImport::ImportFailure& failure : summary.failures) {
        qCWarning(libraryLog).noquote() << "New replay not added:" << QDir::toNativeSeparators(failure.filePath) << "-"
                                        << failure.reason;
        emit battleNotAdded(failure.filePath, failure.reason);
    }
    QList<BattleSummary> added;
    for (const QString& filePath : std::as_const(m_notStoredBefore)) {
        if (const std::optional<BattleSummary> stored = m_store->battleSummary(filePath))
            added << *stored;
    }
    m_notStoredBefore.clear();
    // The pages reload first, so that whoever hears of a battle finds it in them.
    if (!added.isEmpty())
        m_store->announceChangesFromElsewhere();
    for (const BattleSummary& battle : std::as_const(added))
        emit battleAdded(battle);
    startNextImport();
}

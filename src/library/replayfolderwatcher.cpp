#include "library/replayfolderwatcher.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The fallback for notifications a file system does not send: slow, since a folder may hold thousands of replays.
constexpr int rescanInterval = 3000;
// One scan for a burst of notifications, as a move or a copy of several files sends.
constexpr int scanSoonDelay = 200;
// How often the files that may still be written are looked at: only these, not the whole folder.
constexpr int pendingCheckInterval = 250;

const QString replayPattern = u"*.wotreplay"_s;
// The file the game writes while a battle is being recorded.
const QString recordingInProgress = u"temp.wotreplay"_s;

} // namespace

ReplayFolderWatcher::ReplayFolderWatcher(QObject* parent)
    : QObject(parent)
    , m_systemWatcher(new QFileSystemWatcher(this))
    , m_rescanTimer(new QTimer(this))
    , m_scanSoonTimer(new QTimer(this))
    , m_pendingTimer(new QTimer(this))
{
    m_rescanTimer->setInterval(rescanInterval);
    m_scanSoonTimer->setInterval(scanSoonDelay);
    m_scanSoonTimer->setSingleShot(true);
    m_pendingTimer->setInterval(pendingCheckInterval);
    connect(m_rescanTimer, &QTimer::timeout, this, &ReplayFolderWatcher::scan);
    connect(m_scanSoonTimer, &QTimer::timeout, this, &ReplayFolderWatcher::scan);
    connect(m_pendingTimer, &QTimer::timeout, this, &ReplayFolderWatcher::checkPending);
    // Not restarted while it runs, so that a stream of notifications cannot put the scan off for ever.
    connect(m_systemWatcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        if (!m_scanSoonTimer->isActive())
            m_scanSoonTimer->start();
    });
}

void ReplayFolderWatcher::setFolder(const QString& folder)
{
    const QString cleanFolder = folder.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (cleanFolder == m_folder)
        return;
    if (!m_systemWatcher->directories().isEmpty())
        m_systemWatcher->removePaths(m_systemWatcher->directories());
    m_rescanTimer->stop();
    m_scanSoonTimer->stop();
    m_pendingTimer->stop();
    m_pending.clear();
    m_watchRefused = false;
    m_folder = cleanFolder;
    if (m_folder.isEmpty()) {
        m_reported.clear();
        return;
    }
    m_reported = replaysInFolder();
    watchFolderIfPresent();
    m_rescanTimer->start();
}

ReplayFolderWatcher::FileState ReplayFolderWatcher::stateOf(const QString& filePath)
{
    const QFileInfo file(filePath);
    return {file.size(), file.lastModified().toMSecsSinceEpoch()};
}

QHash<QString, ReplayFolderWatcher::FileState> ReplayFolderWatcher::replaysInFolder() const
{
    QHash<QString, FileState> replays;
    // Name filters compare without case unless told otherwise: "B.WOTREPLAY" is a replay.
    const QFileInfoList files = QDir(m_folder).entryInfoList({replayPattern}, QDir::Files | QDir::Hidden);
    for (const QFileInfo& file : files) {
        if (file.fileName().compare(recordingInProgress, Qt::CaseInsensitive) == 0)
            continue;
        replays.insert(file.absoluteFilePath(), {file.size(), file.lastModified().toMSecsSinceEpoch()});
    }
    return replays;
}

// The system drops its watch when the folder is removed; a folder made again, or mounted again, is watched anew.
void ReplayFolderWatcher::watchFolderIfPresent()
{
    if (m_watchRefused || !m_systemWatcher->directories().isEmpty() || !QFileInfo(m_folder).isDir())
        return;
    // Refused when the system's watches run out; Qt has logged why, once is enough.
    m_watchRefused = !m_systemWatcher->addPath(m_folder);
}

void ReplayFolderWatcher::scan()
{
    if (m_folder.isEmpty())
        return;
    watchFolderIfPresent();
    const QHash<QString, FileState> replays = replaysInFolder();
    for (auto replay = replays.cbegin(); replay != replays.cend(); ++replay) {
        const auto reported = m_reported.constFind(replay.key());
        if (reported != m_reported.cend() && *reported == replay.value())
            continue;
        const auto pending = m_pending.constFind(replay.key());
        if (pending != m_pending.cend() && pending->state == replay.value())
            continue;
        PendingFile changed{replay.value(), {}};
        changed.unchangedFor.start();
        m_pending.insert(replay.key(), changed);
    }
    if (!m_pending.isEmpty() && !m_pendingTimer->isActive())
        m_pendingTimer->start();
}

void ReplayFolderWatcher::checkPending()
{
    QStringList ready;
    for (auto pending = m_pending.begin(); pending != m_pending.end();) {
        const QString& filePath = pending.key();
        if (!QFileInfo::exists(filePath)) {
            pending = m_pending.erase(pending);
            continue;
        }
        const FileState state = stateOf(filePath);
        if (state != pending->state) {
            pending->state = state;
            pending->unchangedFor.start();
        } else if (state.size > 0 && pending->unchangedFor.hasExpired(m_stableInterval)) {
            m_reported.insert(filePath, state);
            ready << filePath;
            pending = m_pending.erase(pending);
            continue;
        }
        ++pending;
    }
    if (m_pending.isEmpty())
        m_pendingTimer->stop();

    // A receiver may switch to another folder: the files of this one are no longer wanted then.
    const QString folder = m_folder;
    for (const QString& filePath : std::as_const(ready)) {
        if (m_folder != folder)
            return;
        emit replayReady(filePath);
    }
}

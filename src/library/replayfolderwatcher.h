#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QTimer;

// Follows the game's replays folder and reports each replay file that appears in it once it is written whole. The
// game records into temp.wotreplay, which is never reported, and stores the battle under its own name at the end; a
// file copied in by hand arrives the same way. Files already in the folder when it is set are not new.
//
// A file is ready when its size and time have not changed for the stable interval and it is not empty; each state of
// a file (path, size, time) is reported once. Change notifications are missed on some file systems (network shares,
// Wine drives), so the folder is also scanned every few seconds. A folder that does not exist yet, or vanishes, is
// looked at again at each scan.
class ReplayFolderWatcher final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReplayFolderWatcher)

public:
    explicit ReplayFolderWatcher(QObject* parent = nullptr);

    QString folder() const { return m_folder; }
    // Starts following the folder; an empty text stops. Setting the folder already followed changes nothing.
    void setFolder(const QString& folder);
    void setStableInterval(int milliseconds) { m_stableInterval = milliseconds; }

signals:
    void replayReady(const QString& filePath);

private:
    struct FileState
    {
        qint64 size = 0;
        qint64 modified = 0; // milliseconds since the epoch

        friend bool operator==(const FileState&, const FileState&) = default;
    };

    struct PendingFile
    {
        FileState state;
        QElapsedTimer unchangedFor;
    };

    static FileState stateOf(const QString& filePath);
    QHash<QString, FileState> replaysInFolder() const;
    void watchFolderIfPresent();
    void scan();
    void checkPending();

    QFileSystemWatcher* m_systemWatcher;
    QTimer* m_rescanTimer;
    QTimer* m_scanSoonTimer;
    QTimer* m_pendingTimer;
    QString m_folder;
    int m_stableInterval = 2000;
    bool m_watchRefused = false;          // by the system, for this folder: the scans alone follow it
    QHash<QString, FileState> m_reported; // and the files found when the folder was set
    QHash<QString, PendingFile> m_pending;
};

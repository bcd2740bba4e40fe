#pragma once

#include "library/replayimport.h"

#include <QObject>
#include <QStringList>

#include <atomic>

class QThread;

// Runs an import of replay files on a thread of its own, with a store connection of its own, so that the window stays
// responsive; progress and the summary arrive as signals on the thread that started it. Cancelling keeps what is
// stored.
class ImportRunner final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ImportRunner)

public:
    explicit ImportRunner(QObject* parent = nullptr);
    // Cancels a running import and waits for it.
    ~ImportRunner() override;

    bool isRunning() const { return m_thread != nullptr; }
    // Every replay under the folders, and the files given.
    void start(const QStringList& filesOrFolders);
    void cancel() { m_cancelled = true; }

signals:
    void progressed(qsizetype done, qsizetype total);
    void finished(const ReplayImport::ImportSummary& summary);

private:
    void run(const QStringList& filesOrFolders);
    void onThreadFinished();

    QThread* m_thread = nullptr;
    std::atomic_bool m_cancelled = false;
    ReplayImport::ImportSummary m_summary;
};

/*
 * Runs one import at a time on a thread it creates. start launches run on that thread, and run
 * opens its own store connection and reports progress through a callback. When the thread ends,
 * onThreadFinished runs on the runner's own thread, frees the thread and emits the summary.
 */
#include "library/importrunner.h"

#include "storage/databasemanager.h"

#include <QThread>

ImportRunner::ImportRunner(QObject* parent)
    : QObject(parent)
{}

ImportRunner::~ImportRunner()
{
    if (!m_thread)
        return;
    // Cancelling first makes the progress callback return false, so the wait ends once
    // importReplays stops.
    cancel();
    m_thread->wait();
}

void ImportRunner::start(const QStringList& filesOrFolders)
{
    if (m_thread)
        return;
    // Cleared so that a cancel from the previous import does not stop this one.
    m_cancelled = false;
    m_thread = QThread::create([this, filesOrFolders] { run(filesOrFolders); });
    m_thread->setParent(this);
    connect(m_thread, &QThread::finished, this, &ImportRunner::onThreadFinished);
    m_thread->start();
}

// On the import's thread: the store's connection belongs to the thread that opens it.
void ImportRunner::run(const QStringList& filesOrFolders)
{
    DatabaseManager store(DatabaseManager::Connection::Worker);
    const QStringList files = ReplayImport::replayFilesUnder(filesOrFolders);
    m_summary = ReplayImport::importReplays(store, files, [this](const ReplayImport::ImportProgress& progress) {
        emit progressed(progress.done, progress.total);
        return !m_cancelled;
    });
}

void ImportRunner::onThreadFinished()
{
    m_thread->deleteLater();
    m_thread = nullptr;
    emit finished(m_summary);
}

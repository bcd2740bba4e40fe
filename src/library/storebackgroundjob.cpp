/*
 * Runs its work on a QThread created at each start and parented to the job. On that thread the
 * work gets a DatabaseManager with a worker connection, plus a progress callback that emits
 * progressed and returns false once stop was called. When the thread ends, finished carries the
 * work's result. The destructor stops the job and waits for its thread.
 */
#include "library/storebackgroundjob.h"

#include "storage/databasemanager.h"

#include <QThread>

#include <utility>

StoreBackgroundJob::StoreBackgroundJob(Work work, QObject* parent)
    : QObject(parent)
    , m_work(std::move(work))
{}

StoreBackgroundJob::~StoreBackgroundJob()
{
    if (!m_thread)
        return;
    stop();
    m_thread->wait();
}

void StoreBackgroundJob::start()
{
    if (m_thread)
        return;
    // Cleared so that a job stopped earlier can run again.
    m_stopped = false;
    m_thread = QThread::create([this] { run(); });
    m_thread->setParent(this);
    // finished comes from the new thread, so onThreadFinished runs on the job's own thread through
    // a queued call.
    connect(m_thread, &QThread::finished, this, &StoreBackgroundJob::onThreadFinished);
    m_thread->start();
}

// On the job's thread: the store's connection belongs to the thread that opens it.
void StoreBackgroundJob::run()
{
    DatabaseManager store(DatabaseManager::Connection::Worker);
    m_complete = m_work(store, [this](qsizetype done, qsizetype total) {
        emit progressed(done, total);
        return !m_stopped;
    });
}

void StoreBackgroundJob::onThreadFinished()
{
    m_thread->deleteLater();
    // Cleared before the signal, so a slot can call start again while the old thread object is
    // still waiting for deletion.
    m_thread = nullptr;
    emit finished(m_complete);
}

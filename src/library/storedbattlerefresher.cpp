#include "library/storedbattlerefresher.h"

#include "storage/databasemanager.h"

#include <QThread>

StoredBattleRefresher::StoredBattleRefresher(QObject* parent)
    : QObject(parent)
{}

StoredBattleRefresher::~StoredBattleRefresher()
{
    if (!m_thread)
        return;
    stop();
    m_thread->wait();
}

void StoredBattleRefresher::start()
{
    if (m_thread)
        return;
    m_stopped = false;
    m_thread = QThread::create([this] { run(); });
    m_thread->setParent(this);
    connect(m_thread, &QThread::finished, this, &StoredBattleRefresher::onThreadFinished);
    m_thread->start();
}

// On the refresh's thread: the store's connection belongs to the thread that opens it.
void StoredBattleRefresher::run()
{
    DatabaseManager store;
    m_complete = store
                     .refreshOutdatedBattles([this](qsizetype done, qsizetype total) {
                         emit progressed(done, total);
                         return !m_stopped;
                     })
                     .complete;
}

void StoredBattleRefresher::onThreadFinished()
{
    m_thread->deleteLater();
    m_thread = nullptr;
    emit finished(m_complete);
}

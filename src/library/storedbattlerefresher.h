#pragma once

#include <QObject>

#include <atomic>

class QThread;

// Summarizes again the stored battles whose figures an earlier version made, on a thread of its own with a store
// connection of its own, so that the window stays responsive; progress and the end arrive as signals on the thread
// that started it. Stopping keeps the batches written; the rest follows at the next start.
class StoredBattleRefresher final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StoredBattleRefresher)

public:
    explicit StoredBattleRefresher(QObject* parent = nullptr);
    // Stops a running refresh after its current batch and waits for it.
    ~StoredBattleRefresher() override;

    bool isRunning() const { return m_thread != nullptr; }
    void start();
    void stop() { m_stopped = true; }

signals:
    void progressed(qsizetype done, qsizetype total);
    // complete: no stored battle is out of date any more.
    void finished(bool complete);

private:
    void run();
    void onThreadFinished();

    QThread* m_thread = nullptr;
    std::atomic_bool m_stopped = false;
    bool m_complete = false;
};

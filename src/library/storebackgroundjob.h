#pragma once

#include <QObject>

#include <atomic>
#include <functional>

class DatabaseManager;
class QThread;

// A piece of work on the store, in batches, on a thread of its own with a store connection of its own, so that the
// window stays responsive; progress and the end arrive as signals on the thread that started it. Stopping ends it
// after its current batch, keeping the batches written.
class StoreBackgroundJob : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StoreBackgroundJob)

public:
    // progress(done, total) is for the work to call before its first batch and after each; it returns false once the
    // job is stopped. The work returns whether it is complete.
    using Progress = std::function<bool(qsizetype, qsizetype)>;
    using Work = std::function<bool(DatabaseManager& store, const Progress& progress)>;

    // Stops a running job after its current batch and waits for it.
    ~StoreBackgroundJob() override;

    bool isRunning() const { return m_thread != nullptr; }
    void start();
    void stop() { m_stopped = true; }

signals:
    void progressed(qsizetype done, qsizetype total);
    // complete: the work has nothing left to do.
    void finished(bool complete);

protected:
    StoreBackgroundJob(Work work, QObject* parent);

private:
    void run();
    void onThreadFinished();

    Work m_work;
    QThread* m_thread = nullptr;
    std::atomic_bool m_stopped = false;
    bool m_complete = false;
};

#pragma once

#include <QObject>

#include <atomic>
#include <functional>

class DatabaseManager;
class QThread;

// Reads the paths of the battles stored before the store kept them (or from a replay whose stream was not read) from
// their replay files. A file that is gone is left for a later start, since it may come back; one that cannot be read
// is marked so and not tried again. Each batch is one transaction, so a stop keeps what was read.
namespace StoredPathBackfill {

struct Outcome
{
    qsizetype read = 0;       // battles whose file was read, those without positions among them
    qsizetype unreadable = 0; // files that could not be read
    qsizetype missing = 0;    // files that are gone
    bool complete = false;    // every battle whose file is there has been read
};

// progress(done, total) is called before the first batch and after each; returning false stops before the next.
Outcome run(DatabaseManager& store, const std::function<bool(qsizetype, qsizetype)>& progress = {});

} // namespace StoredPathBackfill

// StoredPathBackfill::run on a thread of its own with a store connection of its own, so that the window stays
// responsive; progress and the end arrive as signals on the thread that started it.
class StoredPathReader final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StoredPathReader)

public:
    explicit StoredPathReader(QObject* parent = nullptr);
    // Stops a running reader after its current batch and waits for it.
    ~StoredPathReader() override;

    bool isRunning() const { return m_thread != nullptr; }
    void start();
    void stop() { m_stopped = true; }

signals:
    void progressed(qsizetype done, qsizetype total);
    // complete: every stored battle whose file is there has its path read.
    void finished(bool complete);

private:
    void run();
    void onThreadFinished();

    QThread* m_thread = nullptr;
    std::atomic_bool m_stopped = false;
    bool m_complete = false;
};

#pragma once

#include "storage/storedbattle.h"

#include <QString>

#include <memory>
#include <optional>

// Reads replay files on the BackgroundPool, at most `capacity` at a time, each into the battle the store keeps
// (BattleStoring: parsed and analysed on the pool's threads, in parallel), and hands them back in the order they
// finish. Used from one thread; the destructor waits for the files still being read, so no work outlives it.
class ParallelReplayReader final
{
public:
    struct ReadFile
    {
        QString filePath;
        std::optional<StoredBattle> battle; // nothing when the file could not be read or gives no battle
    };

    explicit ParallelReplayReader(qsizetype capacity);
    ~ParallelReplayReader();
    ParallelReplayReader(const ParallelReplayReader&) = delete;
    ParallelReplayReader& operator=(const ParallelReplayReader&) = delete;

    bool hasRoom() const { return m_inFlight < m_capacity; }
    qsizetype inFlight() const { return m_inFlight; }
    void start(const QString& filePath);
    // Blocks until a started file has been parsed; only while inFlight() > 0.
    ReadFile takeNext();

private:
    struct Finished;

    const qsizetype m_capacity;
    qsizetype m_inFlight = 0;
    // Shared with the running tasks.
    std::shared_ptr<Finished> m_finished;
};

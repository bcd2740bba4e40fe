#pragma once

#include "replay/parsedreplay.h"

#include <QString>

#include <memory>
#include <optional>

// Parses replay files on QThreadPool::globalInstance(), at most `capacity` at a time, and hands the parsed replays
// back in the order they finish. Used from one thread; the destructor waits for the files still being read, so no
// work outlives it.
class ParallelReplayReader final
{
public:
    struct ReadFile
    {
        QString filePath;
        std::optional<ParsedReplay> replay; // nothing when the file could not be read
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

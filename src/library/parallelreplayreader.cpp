/*
 * Parses replays on the shared background pool and collects the results in a mutex-guarded queue.
 * The owning thread drains that queue with takeNext, which blocks until a result arrives. The
 * queue sits in a shared_ptr copied into each task, so a task always appends to a live queue.
 */
#include "library/parallelreplayreader.h"

#include "background/backgroundpool.h"
#include "library/battlestoring.h"
#include "replay/replaycontent.h"
#include "replay/replayparser.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>
#include <QWaitCondition>

#include <algorithm>

struct ParallelReplayReader::Finished
{
    QMutex mutex;
    QWaitCondition added;
    QList<ReadFile> replays;
};

// A capacity of 0 or less becomes 1, so hasRoom is true for an empty reader.
ParallelReplayReader::ParallelReplayReader(qsizetype capacity)
    : m_capacity(std::max<qsizetype>(capacity, 1))
    , m_finished(std::make_shared<Finished>())
{}

ParallelReplayReader::~ParallelReplayReader()
{
    while (m_inFlight > 0)
        takeNext();
}

void ParallelReplayReader::start(const QString& filePath)
{
    ++m_inFlight;
    BackgroundPool::instance()->start([finished = m_finished, filePath] {
        // A file that fails to parse or is unusable still enqueues an entry, with no battle, so
        // each start is matched by exactly one takeNext.
        ReadFile parsed{filePath, std::nullopt};
        const std::optional<ParsedReplay> replay = ReplayParser().parseReplay(filePath);
        if (replay && ReplayContent::isUsable(*replay))
            parsed.battle = BattleStoring::storedBattleOf(filePath, *replay);
        const QMutexLocker lock(&finished->mutex);
        finished->replays.append(std::move(parsed));
        finished->added.wakeOne();
    });
}

ParallelReplayReader::ReadFile ParallelReplayReader::takeNext()
{
    QMutexLocker lock(&m_finished->mutex);
    // A loop rather than a single wait, since a wakeup may come while the queue is still empty.
    while (m_finished->replays.isEmpty())
        m_finished->added.wait(&m_finished->mutex);
    --m_inFlight;
    return m_finished->replays.takeFirst();
}

/*
 * Imports a list of replay files into the store. A loop keeps a ParallelReplayReader filled up to
 * its limit, skips any file whose stored summary still matches it, and hands each finished read to
 * an ImportTally. The tally counts every outcome and reports progress through the caller's
 * callback. It also gathers parsed battles and saves them with DatabaseManager::saveBattles,
 * battlesPerTransaction at a time. finish saves what is left. Cancelling stops new reads from
 * starting, but reads already in flight are still taken and stored.
 */
#include "library/replayimport.h"

#include "background/backgroundpool.h"
#include "library/importtexts.h"
#include "library/parallelreplayreader.h"
#include "library/storeproblemtexts.h"
#include "replay/replaycontent.h"
#include "storage/databasemanager.h"

#include <QFileInfo>
#include <QThreadPool>

#include <utility>

namespace ReplayImport {

namespace {

// Enough files read ahead to keep every thread of the pool busy, few enough that memory stays flat.
constexpr int filesInFlightPerThread = 2;
// Battles stored per transaction: fewer synchronised writes, while a failed batch loses little work.
constexpr qsizetype battlesPerTransaction = 16;

// True only when the store has a summary for this path and the file still exists with the same
// size and the same modification time in milliseconds. A stored time that is invalid counts as
// changed, so that file is read again.
bool isStoredUnchanged(const DatabaseManager& store, const QString& filePath)
{
    const std::optional<BattleSummary> stored = store.battleSummary(filePath);
    if (!stored)
        return false;
    const QFileInfo file(filePath);
    return file.exists() && stored->fileSize == file.size() && stored->fileModified.isValid() &&
           stored->fileModified.toMSecsSinceEpoch() == file.lastModified().toMSecsSinceEpoch();
}

// Counts each file's outcome, reports progress and keeps the parsed battles until a batch is full.
class ImportTally final
{
public:
    ImportTally(DatabaseManager& store, qsizetype total, std::function<bool(const ImportProgress&)> onProgress)
        : m_store(store)
        , m_total(total)
        , m_onProgress(std::move(onProgress))
    {}

    bool isCancelled() const { return m_summary.cancelled; }

    void skipUnchanged(const QString& filePath)
    {
        ++m_summary.skipped;
        reportDone(filePath);
    }

    // filePath is copied before the battle is moved out. A read without a battle counts as an
    // Unreadable failure. Progress is reported for every file, whatever the outcome.
    void take(ParallelReplayReader::ReadFile parsed)
    {
        const QString filePath = parsed.filePath;
        if (parsed.battle) {
            m_batch.append(std::move(*parsed.battle));
            // When the batch reaches 16 battles it is written at once, so at most 15 parsed
            // battles wait in memory.
            if (m_batch.size() >= battlesPerTransaction)
                storeBatch();
        } else {
            fail(filePath, ImportProblem::Unreadable);
        }
        reportDone(filePath);
    }

    ImportSummary finish()
    {
        storeBatch();
        return m_summary;
    }

private:
    void storeBatch()
    {
        if (m_batch.isEmpty())
            return;
        // The store's last problem is read once and given to every failed battle in this batch.
        const QList<DatabaseManager::SaveResult> results = m_store.saveBattles(m_batch);
        const StoreProblem problem = m_store.lastProblem();
        // results.value(i, Failed) counts any battle without a matching result entry as a failure.
        for (qsizetype i = 0; i < m_batch.size(); ++i)
            count(m_batch.at(i), results.value(i, DatabaseManager::SaveResult::Failed), problem);
        m_batch.clear();
    }

    // A saved battle counts as imported only if its replay has battle results. A duplicate battle
    // counts as skipped.
    void count(const StoredBattle& battle, DatabaseManager::SaveResult result, StoreProblem problem)
    {
        switch (result) {
        case DatabaseManager::SaveResult::Saved:
            if (ReplayContent::hasBattleResults(battle.replay))
                ++m_summary.imported;
            else
                ++m_summary.withoutResults;
            return;
        case DatabaseManager::SaveResult::DuplicateBattle:
            ++m_summary.skipped;
            return;
        case DatabaseManager::SaveResult::Failed:
            fail(battle.summary.filePath, ImportProblem::NotSaved, problem);
            return;
        }
    }

    void fail(const QString& filePath, ImportProblem problem, StoreProblem storeProblem = StoreProblem::None)
    {
        ++m_summary.failed;
        // The user's text is built here. A NotSaved failure appends the store's reason to the
        // notSaved sentence.
        const QString reason = problem == ImportProblem::Unreadable
                                   ? ImportTexts::unreadableFile()
                                   : ImportTexts::notSaved().arg(StoreProblemTexts::reason(storeProblem));
        m_summary.failures.append({filePath, problem, storeProblem, reason});
    }

    void reportDone(const QString& filePath)
    {
        ++m_done;
        // Once the callback has returned false it is not called again, but m_done keeps counting.
        // Example: with 100 files, if the callback refuses at done 10, the files already in flight
        // are still taken and tallied without being reported.
        if (!m_summary.cancelled && m_onProgress && !m_onProgress({m_done, m_total, filePath}))
            m_summary.cancelled = true;
    }

    DatabaseManager& m_store;
    const qsizetype m_total;
    const std::function<bool(const ImportProgress&)> m_onProgress;
    QList<StoredBattle> m_batch;
    ImportSummary m_summary;
    qsizetype m_done = 0;
};

} // namespace

// The reader may hold 2 × the background pool's thread count, for example 16 files with 8 threads.
// A file skipped as unchanged takes no room, so one pass of the inner loop can skip many files.
ImportSummary importReplays(DatabaseManager& store, const QStringList& files,
                            const std::function<bool(const ImportProgress&)>& onProgress)
{
    ImportTally tally(store, files.size(), onProgress);
    ParallelReplayReader reader(filesInFlightPerThread * BackgroundPool::instance()->maxThreadCount());
    qsizetype next = 0;
    for (;;) {
        while (!tally.isCancelled() && next < files.size() && reader.hasRoom()) {
            const QString& filePath = files.at(next++);
            if (isStoredUnchanged(store, filePath))
                tally.skipUnchanged(filePath);
            else
                reader.start(filePath);
        }
        // Nothing in flight means every file was started and taken, or the import was cancelled
        // and drained. The same is true when all remaining files were skipped.
        if (reader.inFlight() == 0)
            break;
        tally.take(reader.takeNext());
    }
    return tally.finish();
}

} // namespace ReplayImport

/*
 * Fills in stored paths from replay files. readPaths parses each file into a StoredPathRecord and
 * counts it as read, unreadable or missing. run walks battlesWithoutPath in batches of 20, writing
 * each batch with one storeReadPaths call. storedPaths repairs damaged paths on request, and
 * StoredPathReader runs run in the background.
 */
#include "library/storedpathreader.h"

#include "library/battlestoring.h"
#include "replay/replayparser.h"
#include "storage/databasemanager.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// Replay files read per transaction: a few seconds of parsing at most, which a stop waits for.
constexpr qsizetype batchSize = 20;

// The paths read from these files, counted into the outcome; a file that is gone gives no record.
QList<StoredPathRecord> readPaths(const QStringList& filePaths, StoredPathBackfill::Outcome& outcome)
{
    const ReplayParser parser;
    QList<StoredPathRecord> records;
    for (const QString& filePath : filePaths) {
        // A missing file gives no record, so the battle stays pending for a later run.
        if (!QFileInfo::exists(filePath)) {
            ++outcome.missing;
            continue;
        }
        if (const std::optional<ParsedReplay> replay = parser.parseReplay(filePath)) {
            records.append(BattleStoring::pathRecordOf(filePath, *replay));
            ++outcome.read;
        } else {
            // An unreadable file is stored with the Unreadable state so that it is not tried
            // again.
            records.append({filePath, StoredPathState::Unreadable, {}});
            ++outcome.unreadable;
        }
    }
    return records;
}

} // namespace

namespace StoredPathBackfill {

QHash<QString, StoredPath> storedPaths(DatabaseManager& store, const QStringList& filePaths)
{
    QStringList damaged;
    QHash<QString, StoredPath> paths = store.storedPaths(filePaths, &damaged);
    // A read-only store cannot take the repaired paths, so the damaged ones are returned as the
    // store gave them.
    if (damaged.isEmpty() || store.isReadOnly())
        return paths;
    Outcome outcome;
    if (store.storeReadPaths(readPaths(damaged, outcome)))
        paths.insert(store.storedPaths(damaged));
    return paths;
}

Outcome run(DatabaseManager& store, const std::function<bool(qsizetype, qsizetype)>& progress)
{
    Outcome outcome;
    const QStringList pending = store.battlesWithoutPath();
    qsizetype done = 0;
    for (qsizetype first = 0; first < pending.size(); first += batchSize) {
        // Stopping or a failed write returns early with complete still false.
        if (progress && !progress(done, pending.size()))
            return outcome;
        if (!store.storeReadPaths(readPaths(pending.mid(first, batchSize), outcome)))
            return outcome;
        // Example: with 45 pending, done goes 20, 40, then 45.
        done = std::min(first + batchSize, pending.size());
    }
    if (progress)
        progress(done, pending.size());
    outcome.complete = true;
    return outcome;
}

} // namespace StoredPathBackfill

StoredPathReader::StoredPathReader(QObject* parent)
    : StoreBackgroundJob([](DatabaseManager& store,
                            const Progress& progress) { return StoredPathBackfill::run(store, progress).complete; },
                         parent)
{}

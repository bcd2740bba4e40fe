#include "library/storedpathreader.h"

#include "replay/replayparser.h"
#include "storage/databasemanager.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// Replay files read per transaction: a few seconds of parsing at most, which a stop waits for.
constexpr qsizetype batchSize = 20;

} // namespace

namespace StoredPathBackfill {

Outcome run(DatabaseManager& store, const std::function<bool(qsizetype, qsizetype)>& progress)
{
    Outcome outcome;
    const QStringList pending = store.battlesWithoutPath();
    const ReplayParser parser;
    qsizetype done = 0;
    for (qsizetype first = 0; first < pending.size(); first += batchSize) {
        if (progress && !progress(done, pending.size()))
            return outcome;
        QList<StoredPathRecord> records;
        for (const QString& filePath : pending.mid(first, batchSize)) {
            if (!QFileInfo::exists(filePath)) {
                ++outcome.missing;
                continue;
            }
            if (const std::optional<ParsedReplay> replay = parser.parseReplay(filePath)) {
                records.append(storedPathRecordOf(filePath, *replay));
                ++outcome.read;
            } else {
                records.append({filePath, StoredPathState::Unreadable, {}});
                ++outcome.unreadable;
            }
        }
        if (!store.storeReadPaths(records))
            return outcome;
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

#pragma once

#include "library/storebackgroundjob.h"
#include "storage/storedpathrecord.h"

#include <QHash>
#include <QStringList>

#include <functional>

class DatabaseManager;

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

// The stored paths of these battles, as DatabaseManager::storedPaths gives them; a stored path that turns out damaged
// is read again from its file, where the file is there.
QHash<QString, StoredPath> storedPaths(DatabaseManager& store, const QStringList& filePaths);

} // namespace StoredPathBackfill

// StoredPathBackfill::run in the background.
class StoredPathReader final : public StoreBackgroundJob
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(StoredPathReader)

public:
    explicit StoredPathReader(QObject* parent = nullptr);
};

#pragma once

#include "storage/storeproblem.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class DatabaseManager;

// The import of many replay files into the store, without a window: the files are read in parallel and stored in
// batches, one transaction each, so that a folder of thousands of battles goes in quickly and with flat memory.
namespace ReplayImport {

// Why a file was not stored: what a window decides on; the reason says it to the user.
enum class ImportProblem
{
    Unreadable, // not a replay of a battle (ReplayContent::isUsable)
    NotSaved,   // read, but the store refused it
};

struct ImportFailure
{
    QString filePath;
    ImportProblem problem = ImportProblem::Unreadable;
    StoreProblem storeProblem = StoreProblem::None; // why the store refused it (NotSaved)
    QString reason;                                 // for the user, from ImportTexts
};

// Every file ends in exactly one count.
struct ImportSummary
{
    qsizetype imported = 0;       // battles with results, stored
    qsizetype skipped = 0;        // stored before: the same file unchanged, or the same battle under another name
    qsizetype withoutResults = 0; // battles whose recording ended before the results, stored
    qsizetype failed = 0;
    QList<ImportFailure> failures;
    bool cancelled = false;
};

struct ImportProgress
{
    qsizetype done = 0; // files read, or skipped without reading
    qsizetype total = 0;
    QString currentFile; // the file just dealt with
};

// Every .wotreplay file under each folder, at any depth, that starts as a replay does (fileStartsAsReplay: its first
// four bytes are read, so call it off the window's thread), and each file given, whatever it holds, so that it is
// reported; sorted, without repeats. The game's recording in progress (temp.wotreplay) is left out: it is stored once
// the battle ends, under its own name.
QStringList replayFilesUnder(const QStringList& filesOrFolders);

// Reads the files on QThreadPool::globalInstance(), a bounded number at a time, and stores their battles in the store
// on the calling thread, which must not be a thread of that pool. A file stored before with the same size and time is
// not read again. onProgress is called on the calling thread after each file; returning false cancels: no further
// file is started, the files already read are stored, and the summary says it was cancelled.
ImportSummary importReplays(DatabaseManager& store, const QStringList& files,
                            const std::function<bool(const ImportProgress&)>& onProgress = {});

} // namespace ReplayImport

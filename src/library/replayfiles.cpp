#include "library/replayimport.h"

#include "replay/replayblocks.h"

#include <QDirIterator>
#include <QFileInfo>

namespace {

const QString replaySuffix = QStringLiteral(".wotreplay");
// The file the game writes while a battle is being recorded.
const QString recordingInProgress = QStringLiteral("temp.wotreplay");

// By its name, then by its first bytes: a folder may hold thousands of files named as replays that are not (empty
// ones, other files renamed), which are left out rather than counted as failures.
bool isReplayFile(const QFileInfo& file)
{
    return file.fileName().endsWith(replaySuffix, Qt::CaseInsensitive) && fileStartsAsReplay(file.filePath());
}

bool isRecordingInProgress(const QString& filePath)
{
    return QFileInfo(filePath).fileName().compare(recordingInProgress, Qt::CaseInsensitive) == 0;
}

QStringList replayFilesInFolder(const QString& folder)
{
    QStringList files;
    // Symbolic links are not followed, so a link back up the tree cannot loop.
    QDirIterator entries(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QFileInfo file = entries.nextFileInfo();
        if (isReplayFile(file))
            files << file.absoluteFilePath();
    }
    return files;
}

} // namespace

namespace ReplayImport {

QStringList replayFilesUnder(const QStringList& filesOrFolders)
{
    QStringList files;
    for (const QString& entry : filesOrFolders) {
        const QFileInfo info(entry);
        if (info.isDir())
            files << replayFilesInFolder(entry);
        else
            files << info.absoluteFilePath(); // named by the user: kept even when missing, to be reported
    }
    files.removeIf(isRecordingInProgress);
    files.sort();
    files.removeDuplicates();
    return files;
}

} // namespace ReplayImport

/*
 * Finds the game's replays folder by building an ordered list of candidate roots, then taking the
 * first root that holds a known game folder with a replays subfolder. searchRoots lists each
 * volume root, then the Windows drives of the prefixes under the home folder, each followed by its
 * Games folders. findIn walks those roots in order, and findOnThisMachine feeds it the writable
 * mounted volumes and the home path.
 */
#include "library/replayfolders.h"

#include "library/librarylog.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

using namespace Qt::StringLiterals;

namespace ReplayFolders {

namespace {

// Matched without case against each root's subfolders. When a root holds several of them, the
// first in name order that has a replays folder wins.
const QStringList gameFolderNames{u"World_of_Tanks"_s, u"World_of_Tanks_EU"_s, u"World_of_Tanks_NA"_s,
                                  u"World_of_Tanks_ASIA"_s, u"World_of_Tanks_CT"_s};
const QString replaysFolderName = u"replays"_s;
const QString gamesFolderName = u"Games"_s;
const QString windowsDrive = u"drive_c"_s;

// Wine's own prefix, then the prefixes Steam's Proton keeps per game and those Lutris keeps per game.
const QStringList winePrefixes{u".wine"_s};
const QStringList prefixParents{u".steam/steam/steamapps/compatdata"_s, u".local/share/Steam/steamapps/compatdata"_s,
                                u"Games"_s};
// Inside a prefix parent: Proton's prefix is "<game id>/pfx", Lutris' the game's folder itself.
const QStringList prefixInsideEntry{u"pfx"_s, QString()};

QStringList subfolders(const QString& folder)
{
    // Sorted by name ignoring case, which gives findIn and addWithGames their order. A missing
    // folder yields an empty list.
    return QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

// The folder, then its "Games" however a case-sensitive file system spells it.
void addWithGames(QStringList& roots, const QString& folder)
{
    roots << folder;
    for (const QString& entry : subfolders(folder)) {
        // Every spelling present is added, so a folder holding both "Games" and "games"
        // contributes both.
        if (entry.compare(gamesFolderName, Qt::CaseInsensitive) == 0)
            roots << QDir(folder).filePath(entry);
    }
}

} // namespace

QStringList searchRoots(const QStringList& volumeRoots, const QString& homePath)
{
    QStringList roots;
    for (const QString& volume : volumeRoots)
        addWithGames(roots, volume);
    const QDir home(homePath);
    for (const QString& prefix : winePrefixes)
        addWithGames(roots, QDir(home.filePath(prefix)).filePath(windowsDrive));
    for (const QString& parent : prefixParents) {
        const QString parentPath = home.filePath(parent);
        for (const QString& entry : subfolders(parentPath)) {
            for (const QString& inside : prefixInsideEntry) {
                // Each entry is tried with "pfx" and with nothing, so both entry/pfx/drive_c and
                // entry/drive_c are checked. Only drives that exist become roots.
                const QString prefix = QDir(QDir(parentPath).filePath(entry)).filePath(inside);
                const QString drive = QDir(prefix).filePath(windowsDrive);
                if (QFileInfo(drive).isDir())
                    addWithGames(roots, QDir::cleanPath(drive));
            }
        }
    }
    // A root reached in more than one way appears once, at its first place.
    roots.removeDuplicates();
    return roots;
}

QString findIn(const QStringList& roots)
{
    for (const QString& root : roots) {
        for (const QString& entry : subfolders(root)) {
            if (!gameFolderNames.contains(entry, Qt::CaseInsensitive))
                continue;
            // filePath keeps the separator that a root such as "/mnt/games" lacks.
            const QString replays = QDir(QDir(root).filePath(entry)).filePath(replaysFolderName);
            // A game folder without a replays folder does not end the search; the next name or
            // root is tried.
            if (QFileInfo(replays).isDir())
                return replays;
        }
    }
    return {};
}

QString findOnThisMachine()
{
    QStringList volumeRoots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Volumes that are not ready, or are mounted read-only, are left out.
        if (volume.isReady() && !volume.isReadOnly())
            volumeRoots << volume.rootPath();
    }
    const QString folder = findIn(searchRoots(volumeRoots, QDir::homePath()));
    if (folder.isEmpty())
        qCDebug(libraryLog) << "No replays folder found; the default folder is used";
    else
        qCDebug(libraryLog) << "Found the replays folder" << folder;
    return folder;
}

} // namespace ReplayFolders

#pragma once

#include <QString>
#include <QStringList>

// Where the game keeps its replays: "<game folder>/replays", the game folder named after its region and installed at
// a volume's root, under "Games", or inside a Wine, Proton or Lutris prefix on Linux.
namespace ReplayFolders {

// The folders that may hold a game folder, in the order they are searched: each volume root and its "Games", then
// the Windows drives of the prefixes under the home folder (~/.wine, Steam's compatdata/*/pfx, ~/Games/*) and their
// "Games".
QStringList searchRoots(const QStringList& volumeRoots, const QString& homePath);

// The replays folder of the first game folder under the roots: within a root, names of every region compared without
// case, in name order; empty when there is none.
QString findIn(const QStringList& roots);

// The game's replays folder on this machine, searched under every writable mounted volume and the home folder; empty
// when there is none. Logs what it found.
QString findOnThisMachine();

} // namespace ReplayFolders

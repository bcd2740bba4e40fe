/*
 * Turns a parsed replay into what the store keeps: its summary, completed with the file's path,
 * size and modification time, and the recorder's path when the replay's position stream was read.
 */
#include "library/battlestoring.h"

#include "analysis/positions/storedpath.h"
#include "analysis/summary/summarizebattle.h"

#include <QFileInfo>

namespace BattleStoring {

StoredBattle storedBattleOf(const QString& filePath, const ParsedReplay& replay)
{
    StoredBattle battle{summaryOf(replay), replay, std::nullopt};
    battle.summary.filePath = filePath;
    const QFileInfo file(filePath);
    // A file that does not exist leaves the summary's size and modification time as summaryOf set
    // them.
    if (file.exists()) {
        battle.summary.fileSize = file.size();
        // Converted to UTC, so the stored time does not depend on the local time zone.
        battle.summary.fileModified = file.lastModified().toUTC();
    }
    // A replay whose stream was not read leaves its battle without a path, so that its file is read for one.
    if (replay.positions)
        battle.path = storedPathOf(replay);
    return battle;
}

BattleSummary summaryOf(const ParsedReplay& replay)
{
    return summarizeBattle(replay);
}

StoredPathRecord pathRecordOf(const QString& filePath, const ParsedReplay& replay)
{
    StoredPath path = storedPathOf(replay);
    // An empty path becomes a NoPositions record with no path, rather than a Stored record holding
    // an empty one.
    if (path.isEmpty())
        return {filePath, StoredPathState::NoPositions, {}};
    return {filePath, StoredPathState::Stored, std::move(path)};
}

DatabaseManager::SaveResult save(DatabaseManager& store, const QString& filePath, const ParsedReplay& replay)
{
    return store.saveBattle(storedBattleOf(filePath, replay));
}

} // namespace BattleStoring

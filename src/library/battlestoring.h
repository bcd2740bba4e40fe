#pragma once

#include "analysis/summary/battlesummary.h"
#include "replay/parsedreplay.h"
#include "storage/databasemanager.h"
#include "storage/storedbattle.h"
#include "storage/storedpathrecord.h"

#include <QString>

// What the store keeps of a battle, made from its replay: the analysis's figures, the file's size and time, the
// recorder's way. The store keeps what it is given; this is where a replay becomes a stored battle.
namespace BattleStoring {

// The battle of a replay read from the file at filePath.
StoredBattle storedBattleOf(const QString& filePath, const ParsedReplay& replay);
// The figures of a replay, as the analysis of this version makes them.
BattleSummary summaryOf(const ParsedReplay& replay);
// The path of a replay that was read: its recorder's way, or NoPositions when it gives none.
StoredPathRecord pathRecordOf(const QString& filePath, const ParsedReplay& replay);
// Stores the battle of a replay read from the file at filePath.
DatabaseManager::SaveResult save(DatabaseManager& store, const QString& filePath, const ParsedReplay& replay);

} // namespace BattleStoring

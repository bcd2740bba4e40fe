#pragma once

#include "library/battlestoring.h"
#include "replay/parsedreplay.h"
#include "storage/databasemanager.h"

#include <QList>
#include <QString>

#include <utility>

// Stores the battles of replays read from the files named beside them, in one transaction, as the import does.
inline QList<DatabaseManager::SaveResult> saveReplays(DatabaseManager& store,
                                                      const QList<std::pair<QString, ParsedReplay>>& replays)
{
    QList<StoredBattle> battles;
    for (const auto& [filePath, replay] : replays)
        battles.append(BattleStoring::storedBattleOf(filePath, replay));
    return store.saveBattles(battles);
}

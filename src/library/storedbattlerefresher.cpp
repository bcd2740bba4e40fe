#include "library/storedbattlerefresher.h"

#include "storage/databasemanager.h"

StoredBattleRefresher::StoredBattleRefresher(QObject* parent)
    : StoreBackgroundJob([](DatabaseManager& store,
                            const Progress& progress) { return store.refreshOutdatedBattles(progress).complete; },
                         parent)
{}

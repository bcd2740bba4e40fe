/*
 * A StoreBackgroundJob whose work is refreshOutdatedBattles with BattleStoring::summaryOf.
 * finished tells whether that refresh completed.
 */
#include "library/storedbattlerefresher.h"

#include "library/battlestoring.h"
#include "storage/databasemanager.h"

StoredBattleRefresher::StoredBattleRefresher(QObject* parent)
    : StoreBackgroundJob(
          [](DatabaseManager& store, const Progress& progress) {
              return store.refreshOutdatedBattles(BattleStoring::summaryOf, progress).complete;
          },
          parent)
{}

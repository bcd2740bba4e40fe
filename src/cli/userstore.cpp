#include "cli/userstore.h"

#include "cli/clioutput.h"
#include "library/storedpathreader.h"
#include "storage/databasemanager.h"

namespace UserStore {

bool prepare(DatabaseManager& store)
{
    if (store.openingNotice() == DatabaseManager::OpeningNotice::StoreUnavailable) {
        CliOutput::printError(QStringLiteral("varnholt-cli: cannot open the store %1").arg(store.storeFilePath()));
        return false;
    }
    if (store.hasLegacyStore() && !store.importLegacyStore().imported) {
        CliOutput::printError(QStringLiteral("varnholt-cli: cannot import %1").arg(store.legacyStorePath()));
        return false;
    }
    // The window refreshes in the background; a command reads once, so it waits for today's figures.
    if (!store.refreshOutdatedBattles().complete)
        CliOutput::printError(QStringLiteral("varnholt-cli: some stored battles could not be brought up to date"));
    if (!StoredPathBackfill::run(store).complete)
        CliOutput::printError(QStringLiteral("varnholt-cli: the paths of some stored battles could not be stored"));
    return true;
}

} // namespace UserStore

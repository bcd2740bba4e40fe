#include "cli/clioutput.h"
#include "cli/commands.h"

#include "storage/databasemanager.h"

// export-store OUT.json: the user's stored battles in the layout of the replays.json that earlier versions kept, an
// array of {"filePath", "analysisData"}, for whatever still reads that file.
int runExportStoreCommand(const QStringList& arguments)
{
    if (arguments.size() != 1) {
        CliOutput::printError(QStringLiteral("usage: varnholt-cli export-store OUT.json"));
        return 2;
    }
    DatabaseManager store;
    if (store.openingNotice() == DatabaseManager::OpeningNotice::StoreUnavailable) {
        CliOutput::printError(QStringLiteral("varnholt-cli: cannot open the store %1").arg(store.storeFilePath()));
        return 1;
    }
    // The battles of an earlier version's replays.json come in first, as the window would bring them in.
    if (store.hasLegacyStore() && !store.importLegacyStore().imported) {
        CliOutput::printError(QStringLiteral("varnholt-cli: cannot import %1").arg(store.legacyStorePath()));
        return 1;
    }
    if (!store.exportLegacyLayout(arguments.first())) {
        CliOutput::printError(QStringLiteral("varnholt-cli: cannot write %1").arg(arguments.first()));
        return 1;
    }
    return 0;
}

/*
 * Prepares the user's store for a command and puts store problems into English. prepare first
 * reports the opening notice; it returns false only when the store is unavailable or a legacy
 * store fails to import. Otherwise it imports any legacy store, then brings outdated battles and
 * stored paths up to date before the command reads. Problems in those last two steps are printed
 * but do not stop the command.
 */
#include "cli/userstore.h"

#include "cli/clioutput.h"
#include "library/battlestoring.h"
#include "library/storedpathreader.h"
#include "storage/databasemanager.h"

#include <QDir>

namespace UserStore {

QString problemText(StoreProblem problem)
{
    switch (problem) {
    case StoreProblem::Damaged:
        return QStringLiteral("the store file is damaged");
    case StoreProblem::Busy:
        return QStringLiteral("another program is holding the store");
    case StoreProblem::ReadOnly:
        return QStringLiteral("the store is read-only");
    case StoreProblem::DiskFull:
        return QStringLiteral("the disk is full");
    case StoreProblem::CannotOpen:
        return QStringLiteral("the store file or its folder cannot be reached");
    case StoreProblem::InputOutput:
        return QStringLiteral("the disk failed to read or write");
    case StoreProblem::NewerVersion:
        return QStringLiteral("a newer version of Varnholt wrote the store");
    case StoreProblem::None:
    // None and Other share the fallback text below.
    case StoreProblem::Other:
        break;
    }
    return QStringLiteral("an unknown store error");
}

bool prepare(DatabaseManager& store)
{
    const QString storeFile = QDir::toNativeSeparators(store.storeFilePath());
    switch (store.openingNotice()) {
    case DatabaseManager::OpeningNotice::StoreUnavailable:
        CliOutput::printError(QStringLiteral("varnholt-cli: cannot open the store %1: %2")
                                  .arg(storeFile, problemText(store.lastProblem())));
        return false;
    // The damaged store was set aside and a new one opened, so after the warning the command goes
    // on to the steps below.
    case DatabaseManager::OpeningNotice::DamagedStoreKeptAside:
        CliOutput::printError(QStringLiteral("varnholt-cli: the store was damaged; it is kept as %1, and a new one "
                                             "was started")
                                  .arg(QDir::toNativeSeparators(store.keptAsidePath())));
        break;
    case DatabaseManager::OpeningNotice::ReadOnly:
        // Reading needs nothing more; what would be brought up to date waits for a store that can be written.
        return true;
    // With no notice, the store is writable and takes the same path as a store that replaced a
    // damaged one.
    case DatabaseManager::OpeningNotice::None:
        break;
    }
    // A legacy store that cannot be imported makes prepare return false, and the callers then exit
    // with 1.
    if (store.hasLegacyStore() && !store.importLegacyStore(BattleStoring::storedBattleOf).imported) {
        CliOutput::printError(QStringLiteral("varnholt-cli: cannot import %1").arg(store.legacyStorePath()));
        return false;
    }
    // The window refreshes in the background; a command reads once, so it waits for today's figures.
    if (!store.refreshOutdatedBattles(BattleStoring::summaryOf).complete)
        CliOutput::printError(QStringLiteral("varnholt-cli: some stored battles could not be brought up to date: %1")
                                  .arg(problemText(store.lastProblem())));
    // Like the refresh, an incomplete backfill only warns; the command still reads the store as it
    // stands.
    if (!StoredPathBackfill::run(store).complete)
        CliOutput::printError(QStringLiteral("varnholt-cli: the paths of some stored battles could not be stored: %1")
                                  .arg(problemText(store.lastProblem())));
    // Reached after every notice except an unavailable store, a read-only store or a failed legacy
    // import.
    return true;
}

} // namespace UserStore

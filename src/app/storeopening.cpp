/*
 * Readies the store before the window's pages read it. prepare() first reports how opening went,
 * and only then checks whether an earlier version's store should be imported. Ordering matters
 * because the retry loop for an unavailable store can make it available before that check. The
 * import runs behind a modal progress dialog, and its outcome is reported with the legacy path.
 */
#include "app/storeopening.h"

#include "library/battlestoring.h"
#include "library/storeproblemtexts.h"
#include "storage/databasemanager.h"
#include "ui/storemessages.h"

#include <QDir>
#include <QMessageBox>
#include <QProgressDialog>

namespace StoreOpening {

namespace {

// A store that is busy or on a device that is not there yet may open a moment later: the user may try again, and
// otherwise goes on without it, the file left as it is.
void offerToRetry(DatabaseManager& store, QWidget* window)
{
    // Loops until the store is available, the user picks Ignore or closes the box, or reopen()
    // succeeds. A failed reopen shows the box again with the new lastProblem() reason.
    while (!store.isAvailable()) {
        const QString storeFile = QDir::toNativeSeparators(store.storeFilePath());
        const auto answer = QMessageBox::warning(
            window, StoreMessages::errorTitle(),
            StoreMessages::storeUnavailable().arg(storeFile, StoreProblemTexts::reason(store.lastProblem())),
            QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::Retry);
        if (answer != QMessageBox::Retry || store.reopen())
            return;
    }
}

void tellAboutOpening(DatabaseManager& store, QWidget* window)
{
    const QString storeFile = QDir::toNativeSeparators(store.storeFilePath());
    switch (store.openingNotice()) {
    case DatabaseManager::OpeningNotice::None:
        return;
    case DatabaseManager::OpeningNotice::DamagedStoreKeptAside:
        QMessageBox::warning(
            window, StoreMessages::errorTitle(),
            StoreMessages::damagedStoreKeptAside().arg(QDir::toNativeSeparators(store.keptAsidePath())));
        return;
    case DatabaseManager::OpeningNotice::ReadOnly:
        QMessageBox::information(window, StoreMessages::errorTitle(), StoreMessages::readOnlyStore().arg(storeFile));
        return;
    case DatabaseManager::OpeningNotice::StoreUnavailable:
        offerToRetry(store, window);
        return;
    }
}

void importLegacyStore(DatabaseManager& store, QWidget* window)
{
    // The import is one transaction: it cannot be stopped half-way, so the dialog offers no cancel.
    QProgressDialog progress(StoreMessages::legacyImportProgress(), QString(), 0, 0, window);
    progress.setWindowModality(Qt::ApplicationModal);
    const DatabaseManager::LegacyImport result =
        store.importLegacyStore(BattleStoring::storedBattleOf, [&progress](qsizetype done, qsizetype total) {
            progress.setMaximum(int(total));
            progress.setValue(int(done));
        });
    progress.reset();
    const QString legacyPath = QDir::toNativeSeparators(store.legacyStorePath());
    // A kept-aside legacy file is reported even when nothing was imported, and the plain failure
    // message appears only otherwise.
    if (!result.keptAsideAs.isEmpty())
        QMessageBox::warning(
            window, StoreMessages::errorTitle(),
            StoreMessages::legacyStoreKeptAside().arg(legacyPath, QDir::toNativeSeparators(result.keptAsideAs)));
    else if (!result.imported)
        QMessageBox::warning(window, StoreMessages::errorTitle(), StoreMessages::legacyImportFailed().arg(legacyPath));
}

} // namespace

void prepare(DatabaseManager& store, QWidget* window)
{
    tellAboutOpening(store, window);
    // Checked after tellAboutOpening() because a successful retry there can make the store
    // available.
    if (store.isAvailable() && !store.isReadOnly() && store.hasLegacyStore())
        importLegacyStore(store, window);
}

} // namespace StoreOpening

#include "app/storeopening.h"

#include "storage/databasemanager.h"
#include "ui/storemessages.h"

#include <QDir>
#include <QMessageBox>
#include <QProgressDialog>

namespace StoreOpening {

namespace {

void tellAboutOpening(const DatabaseManager& store, QWidget* window)
{
    switch (store.openingNotice()) {
    case DatabaseManager::OpeningNotice::None:
        return;
    case DatabaseManager::OpeningNotice::DamagedStoreKeptAside:
        QMessageBox::warning(
            window, StoreMessages::errorTitle(),
            StoreMessages::damagedStoreKeptAside().arg(QDir::toNativeSeparators(store.keptAsidePath())));
        return;
    case DatabaseManager::OpeningNotice::StoreUnavailable:
        QMessageBox::warning(window, StoreMessages::errorTitle(),
                             StoreMessages::storeUnavailable().arg(QDir::toNativeSeparators(store.storeFilePath())));
        return;
    }
}

void importLegacyStore(DatabaseManager& store, QWidget* window)
{
    // The import is one transaction: it cannot be stopped half-way, so the dialog offers no cancel.
    QProgressDialog progress(StoreMessages::legacyImportProgress(), QString(), 0, 0, window);
    progress.setWindowModality(Qt::ApplicationModal);
    const DatabaseManager::LegacyImport result = store.importLegacyStore([&progress](qsizetype done, qsizetype total) {
        progress.setMaximum(int(total));
        progress.setValue(int(done));
    });
    progress.reset();
    const QString legacyPath = QDir::toNativeSeparators(store.legacyStorePath());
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
    if (store.openingNotice() != DatabaseManager::OpeningNotice::StoreUnavailable && store.hasLegacyStore())
        importLegacyStore(store, window);
}

} // namespace StoreOpening

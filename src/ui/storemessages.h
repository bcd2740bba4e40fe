#pragma once

#include <QCoreApplication>
#include <QString>

// What the windows tell the user when the replay store fails.
class StoreMessages final
{
    Q_DECLARE_TR_FUNCTIONS(StoreMessages)

public:
    static QString errorTitle() { return tr("Помилка"); }
    // %1 why, from StoreProblemTexts.
    static QString resetFailed() { return tr("Не вдалося скинути дані: %1."); }

    static QString damagedStoreKeptAside()
    {
        return tr("Сховище боїв пошкоджене, тож його відкладено як %1 і розпочато нове. Відкладений файл не видалено.");
    }
    // %1 the store's file, %2 why.
    static QString storeUnavailable()
    {
        return tr("Не вдалося відкрити сховище боїв %1: %2. Файл сховища залишено без змін, а результати аналізу зараз "
                  "не зберігатимуться.");
    }
    static QString readOnlyStore()
    {
        return tr("Сховище боїв %1 доступне лише для читання: збережені бої можна переглядати, але нові не "
                  "зберігатимуться.");
    }
    static QString legacyImportProgress() { return tr("Перенесення збережених боїв у нове сховище…"); }
    static QString legacyImportFailed()
    {
        return tr(
            "Не вдалося перенести збережені бої з %1. Файл залишено без змін; спробуємо знову під час наступного запуску.");
    }
    // %1 the file's old path, %2 its new one.
    static QString legacyStoreKeptAside()
    {
        return tr("Файл %1 не є списком збережених боїв, тому бої з нього не перенесено. Його збережено як %2.");
    }
};

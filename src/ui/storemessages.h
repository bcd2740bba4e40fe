#pragma once

#include <QString>

// What the windows tell the user when the replay store fails.
namespace StoreMessages {

inline const QString errorTitle = QStringLiteral("Помилка");
inline const QString resetFailed = QStringLiteral("Не вдалося скинути дані.");

inline const QString damagedStoreKeptAside = QStringLiteral(
    "Сховище боїв пошкоджене, тож його відкладено як %1 і розпочато нове. Відкладений файл не видалено.");
inline const QString storeUnavailable =
    QStringLiteral("Не вдалося відкрити сховище боїв %1. Результати аналізу зараз не зберігатимуться.");
inline const QString legacyImportProgress = QStringLiteral("Перенесення збережених боїв у нове сховище…");
inline const QString legacyImportFailed = QStringLiteral(
    "Не вдалося перенести збережені бої з %1. Файл залишено без змін; спробуємо знову під час наступного запуску.");
// %1 the file's old path, %2 its new one.
inline const QString legacyStoreKeptAside =
    QStringLiteral("Файл %1 не є списком збережених боїв, тому бої з нього не перенесено. Його збережено як %2.");

} // namespace StoreMessages

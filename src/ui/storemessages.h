#pragma once

#include <QString>

// What the windows tell the user when the replay store fails.
namespace StoreMessages {

inline const QString errorTitle = QStringLiteral("Помилка");
inline const QString resetFailed = QStringLiteral("Не вдалося скинути дані.");

} // namespace StoreMessages

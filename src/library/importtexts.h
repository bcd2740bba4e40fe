#pragma once

#include <QString>

// Why a file of an import was not stored, as the user reads it, and what the search for the replays folder logs.
namespace ImportTexts {

inline const QString unreadableFile = QStringLiteral("не вдалося розібрати файл");
inline const QString notSaved = QStringLiteral("не вдалося зберегти");

// Log lines of the search for the game's replays folder.
inline const QString folderFound = QStringLiteral("Знайдено папку з реплеями:");
inline const QString folderNotFound =
    QStringLiteral("Папку з реплеями не знайдено, буде використано стандартний шлях.");

} // namespace ImportTexts

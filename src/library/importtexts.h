#pragma once

#include <QCoreApplication>
#include <QString>

// Why a file of an import was not stored, as the user reads it, and what the search for the replays folder logs.
class ImportTexts final
{
    Q_DECLARE_TR_FUNCTIONS(ImportTexts)

public:
    static QString unreadableFile() { return tr("не вдалося розібрати файл"); }
    // %1 why, from StoreProblemTexts.
    static QString notSaved() { return tr("не вдалося зберегти: %1"); }

    // Log lines of the search for the game's replays folder.
    static inline const QString folderFound = QStringLiteral("Знайдено папку з реплеями:");
    static inline const QString folderNotFound =
        QStringLiteral("Папку з реплеями не знайдено, буде використано стандартний шлях.");
};

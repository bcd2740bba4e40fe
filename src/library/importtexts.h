#pragma once

#include <QCoreApplication>
#include <QString>

// Why a file of an import was not stored, as the user reads it.
class ImportTexts final
{
    Q_DECLARE_TR_FUNCTIONS(ImportTexts)

public:
    static QString unreadableFile() { return tr("не вдалося розібрати файл"); }
    // %1 why, from StoreProblemTexts.
    static QString notSaved() { return tr("не вдалося зберегти: %1"); }
};

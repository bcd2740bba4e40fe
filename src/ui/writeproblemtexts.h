#pragma once

#include "fileoutput/wholefile.h"

#include <QCoreApplication>
#include <QString>

// Why an export was not written, as the windows tell it: the message of what failed, then the reason on a line of its
// own.
class WriteProblemTexts final
{
    Q_DECLARE_TR_FUNCTIONS(WriteProblemTexts)

public:
    // "Не вдалося зберегти таблицю у CSV: /x.csv" -> "Не вдалося зберегти таблицю у CSV: /x.csv\nДиск заповнено."
    static QString withReason(const QString& failed, const WholeFile::WriteResult& result)
    {
        return failed + u'\n' + reason(result);
    }

    static QString reason(const WholeFile::WriteResult& result)
    {
        using WholeFile::WriteProblem;
        switch (result.problem) {
        case WriteProblem::None:
            break;
        case WriteProblem::FolderMissing:
            return tr("Такої папки немає.");
        case WriteProblem::IsFolder:
            return tr("За цим шляхом лежить папка.");
        case WriteProblem::NotPermitted:
            return tr("Немає дозволу на запис туди, або там можна лише читати.");
        case WriteProblem::DiskFull:
            return tr("Диск заповнено.");
        case WriteProblem::Failed:
            return result.detail.isEmpty() ? tr("Файл не вдалося записати повністю.")
                                           : tr("Система повідомила: %1").arg(result.detail);
        }
        return {};
    }
};

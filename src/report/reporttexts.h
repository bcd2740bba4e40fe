#pragma once

#include <QCoreApplication>
#include <QString>

// Messages about a replay's report that the analysis page and the command-line reader both give, made at each call so
// that they follow the language installed.
class ReportTexts final
{
    Q_DECLARE_TR_FUNCTIONS(ReportTexts)

public:
    static QString unusableReplay()
    {
        return tr("Не вдалося розібрати файл реплею. Можливо, файл пошкоджено або має непідтримуваний формат.");
    }
    // The PDF's path.
    static QString exportFailedText() { return tr("Не вдалося зберегти звіт у PDF: %1"); }
};

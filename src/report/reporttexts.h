#pragma once

#include <QCoreApplication>
#include <QString>

// Messages about a replay's report that the analysis page gives, made at each call so that they follow the language
// installed. The command line says its own in English.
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

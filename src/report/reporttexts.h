#pragma once

#include <QString>

// Messages about a replay's report that the analysis page and the command-line reader both give.
namespace ReportTexts {

inline const QString unusableReplay =
    QStringLiteral("Не вдалося розібрати файл реплею. Можливо, файл пошкоджено або має непідтримуваний формат.");
inline const QString exportFailedText = QStringLiteral("Не вдалося зберегти звіт у PDF: %1");

} // namespace ReportTexts

#pragma once

#include "analysis/behavior/performancegrade.h"

#include <QString>
#include <QStringView>

#include <optional>

// The grade's Ukrainian words, as the command line's JSON carries them whatever the interface's language:
// VeryGood -> "Дуже хороший", DataError -> "Неможливо визначити (помилка даних)".
QString gradeText(PerformanceGrade grade);
// The same words in the installed language, for the report and the table: VeryGood -> "Very Good" in English.
QString translatedGradeText(PerformanceGrade grade);
// The grade whose words these are; nothing for other words. Stores written before grades had codes hold these words.
std::optional<PerformanceGrade> gradeFromText(QStringView text);

/*
 * Links each performance grade to its Ukrainian words in one table. gradeText returns the words as
 * written, translatedGradeText translates them, and gradeFromText matches words back to a grade.
 */
#include "gamewords/gradenames.h"

#include <QCoreApplication>

namespace {

constexpr char context[] = "PerformanceGrade";

// Stores from before the grades' codes are read through these words, so a grade reworded here must still be found by
// its former words.
struct GradeName
{
    PerformanceGrade grade;
    const char* text;
};

// A grade with no row gets empty text from both text functions and can never be read back.
constexpr GradeName gradeNames[] = {
    {PerformanceGrade::Reference, QT_TRANSLATE_NOOP("PerformanceGrade", "Еталонний")},
    {PerformanceGrade::VeryGood, QT_TRANSLATE_NOOP("PerformanceGrade", "Дуже хороший")},
    {PerformanceGrade::Good, QT_TRANSLATE_NOOP("PerformanceGrade", "Хороший")},
    {PerformanceGrade::Decent, QT_TRANSLATE_NOOP("PerformanceGrade", "Непоганий")},
    {PerformanceGrade::Average, QT_TRANSLATE_NOOP("PerformanceGrade", "Посередній")},
    {PerformanceGrade::BelowAverage, QT_TRANSLATE_NOOP("PerformanceGrade", "Нижче середнього")},
    {PerformanceGrade::Poor, QT_TRANSLATE_NOOP("PerformanceGrade", "Поганий")},
    {PerformanceGrade::Terrible, QT_TRANSLATE_NOOP("PerformanceGrade", "Жахливий")},
    {PerformanceGrade::DataError, QT_TRANSLATE_NOOP("PerformanceGrade", "Неможливо визначити (помилка даних)")},
};

const GradeName* find(PerformanceGrade grade)
{
    for (const GradeName& name : gradeNames) {
        if (name.grade == grade)
            return &name;
    }
    return nullptr;
}

} // namespace

QString gradeText(PerformanceGrade grade)
{
    const GradeName* name = find(grade);
    // The table holds UTF-8 byte strings, so they are converted here, and the words are not
    // translated.
    return name ? QString::fromUtf8(name->text) : QString();
}

QString translatedGradeText(PerformanceGrade grade)
{
    const GradeName* name = find(grade);
    // The context and source text must match what is written in the table for the translation to
    // be found.
    return name ? QCoreApplication::translate(context, name->text) : QString();
}

std::optional<PerformanceGrade> gradeFromText(QStringView text)
{
    for (const GradeName& name : gradeNames) {
        // The match is exact against the Ukrainian source words and never against a translation,
        // so "Very Good" gives nothing.
        if (QString::fromUtf8(name.text) == text)
            return name.grade;
    }
    return std::nullopt;
}

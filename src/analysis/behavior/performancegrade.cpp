#include "analysis/behavior/performancegrade.h"

#include "analysis/rating/wn8.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

// Each grade's code, which stored battles keep and so never changes, and its words. Stores from before the codes are
// read through the words, so a grade reworded here must still be found by its former words.
struct GradeName
{
    PerformanceGrade grade;
    QStringView code;
    const char* text;
};

constexpr GradeName gradeNames[] = {
    {PerformanceGrade::Reference, u"reference", QT_TRANSLATE_NOOP("PerformanceGrade", "Еталонний")},
    {PerformanceGrade::VeryGood, u"veryGood", QT_TRANSLATE_NOOP("PerformanceGrade", "Дуже хороший")},
    {PerformanceGrade::Good, u"good", QT_TRANSLATE_NOOP("PerformanceGrade", "Хороший")},
    {PerformanceGrade::Decent, u"decent", QT_TRANSLATE_NOOP("PerformanceGrade", "Непоганий")},
    {PerformanceGrade::Average, u"average", QT_TRANSLATE_NOOP("PerformanceGrade", "Посередній")},
    {PerformanceGrade::BelowAverage, u"belowAverage", QT_TRANSLATE_NOOP("PerformanceGrade", "Нижче середнього")},
    {PerformanceGrade::Poor, u"poor", QT_TRANSLATE_NOOP("PerformanceGrade", "Поганий")},
    {PerformanceGrade::Terrible, u"terrible", QT_TRANSLATE_NOOP("PerformanceGrade", "Жахливий")},
    {PerformanceGrade::DataError, u"dataError",
     QT_TRANSLATE_NOOP("PerformanceGrade", "Неможливо визначити (помилка даних)")},
};
constexpr std::size_t scaleSteps = 8;

// The WN8 bands on the eight grades, best first: the two unicum bands share the best grade, the two below average
// the worst.
constexpr std::pair<Wn8Band, PerformanceGrade> gradesOfWn8Bands[] = {
    {Wn8Band::SuperUnicum, PerformanceGrade::Reference}, {Wn8Band::Unicum, PerformanceGrade::Reference},
    {Wn8Band::Great, PerformanceGrade::VeryGood},        {Wn8Band::VeryGood, PerformanceGrade::Good},
    {Wn8Band::Good, PerformanceGrade::Decent},           {Wn8Band::AboveAverage, PerformanceGrade::Average},
    {Wn8Band::Average, PerformanceGrade::BelowAverage},  {Wn8Band::BelowAverage, PerformanceGrade::Poor},
    {Wn8Band::Bad, PerformanceGrade::Terrible},          {Wn8Band::VeryBad, PerformanceGrade::Terrible},
};

PerformanceGrade gradeOfWn8Band(Wn8Band band)
{
    for (const auto& [wn8Band, grade] : gradesOfWn8Bands) {
        if (wn8Band == band)
            return grade;
    }
    return PerformanceGrade::Terrible;
}

// The WN8 at which a grade begins: the floor of the lowest band it takes.
double gradeFloor(PerformanceGrade grade)
{
    double floor = highestRating;
    for (const auto& [band, bandGrade] : gradesOfWn8Bands) {
        if (bandGrade == grade)
            floor = std::min(floor, wn8BandFloor(band));
    }
    return floor;
}

// Above the floor of the best grade, the scale fills over this much more WN8.
constexpr double bestGradeSpan = 1000;

} // namespace

QString gradeText(PerformanceGrade grade)
{
    for (const GradeName& name : gradeNames) {
        if (name.grade == grade)
            return QString::fromUtf8(name.text);
    }
    return {};
}

QString translatedGradeText(PerformanceGrade grade)
{
    for (const GradeName& name : gradeNames) {
        if (name.grade == grade)
            return QCoreApplication::translate("PerformanceGrade", name.text);
    }
    return {};
}

std::optional<PerformanceGrade> gradeFromText(QStringView text)
{
    for (const GradeName& name : gradeNames) {
        if (QString::fromUtf8(name.text) == text)
            return name.grade;
    }
    return std::nullopt;
}

QString gradeCode(PerformanceGrade grade)
{
    for (const GradeName& name : gradeNames) {
        if (name.grade == grade)
            return name.code.toString();
    }
    return {};
}

std::optional<PerformanceGrade> gradeFromCode(QStringView code)
{
    for (const GradeName& name : gradeNames) {
        if (name.code == code)
            return name.grade;
    }
    return std::nullopt;
}

PerformanceGrade gradePerformance(VehicleClass vehicleClass, int tier, std::optional<double> battleWn8)
{
    if (tier == 0 || vehicleClass == VehicleClass::Unknown || !battleWn8)
        return PerformanceGrade::DataError;
    return gradeOfWn8Band(wn8Band(*battleWn8));
}

double gradeScale(double battleWn8)
{
    const PerformanceGrade grade = gradeOfWn8Band(wn8Band(battleWn8));
    const double from = gradeFloor(grade);
    const double to = grade == PerformanceGrade::Reference
                          ? from + bestGradeSpan
                          : gradeFloor(static_cast<PerformanceGrade>(static_cast<int>(grade) - 1));
    const double within = std::clamp((battleWn8 - from) / (to - from), 0.0, 1.0);
    const double stepsBelow = static_cast<double>(scaleSteps - 1) - static_cast<double>(grade);
    return 100 * (stepsBelow + within) / static_cast<double>(scaleSteps);
}

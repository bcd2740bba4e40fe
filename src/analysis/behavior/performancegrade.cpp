#include "analysis/behavior/performancegrade.h"

#include "analysis/rating/wn8.h"

#include <QCoreApplication>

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

enum class RowClass
{
    Heavy,
    NeitherLightNorHeavy,
    NotLight,
    Light
};

constexpr std::optional<double> skipped = std::nullopt;

// Lowest value that earns each grade, best grade first; a skipped grade is
// never given by that row. Light rows grade assisted damage, the others damage.
struct GradeRow
{
    int tier;
    RowClass rowClass;
    std::array<std::optional<double>, scaleSteps - 1> thresholds;
};

constexpr GradeRow gradeRows[] = {
    {8, RowClass::Heavy, {3500, 3000, 2500, 2000, 1500, 1000, skipped}},
    {8, RowClass::NeitherLightNorHeavy, {3000, skipped, 2500, 2000, 1500, 1000, skipped}},
    {9, RowClass::NotLight, {4000, 3500, 3000, 2500, 2000, 1500, 1000}},
    {10, RowClass::NotLight, {5000, 4000, 3500, 3000, 2500, 2000, 1500}},
    {11, RowClass::NotLight, {6000, 5000, 4500, 4000, 3500, 3000, 2500}},
    {8, RowClass::Light, {5000, 4500, 3500, 3000, 2500, 2000, skipped}},
    {9, RowClass::Light, {5000, 4500, 4000, 3500, 3000, 2000, 1500}},
    {10, RowClass::Light, {6000, 5000, 4500, 4000, 3000, 2500, 2000}},
    {11, RowClass::Light, {7000, 6000, 5500, 5000, 4000, 3500, 3000}},
};

bool rowFits(RowClass rowClass, bool light, bool heavy)
{
    switch (rowClass) {
    case RowClass::Heavy:
        return !light && heavy;
    case RowClass::NeitherLightNorHeavy:
        return !light && !heavy;
    case RowClass::NotLight:
        return !light;
    case RowClass::Light:
        return light;
    }
    return false;
}

const GradeRow* findRow(int tier, bool light, bool heavy)
{
    for (const GradeRow& row : gradeRows) {
        if (row.tier == tier && rowFits(row.rowClass, light, heavy))
            return &row;
    }
    return nullptr;
}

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

PerformanceGrade gradeInRow(const GradeRow& row, double value)
{
    for (std::size_t i = 0; i < row.thresholds.size(); ++i) {
        if (row.thresholds[i] && value >= *row.thresholds[i])
            return static_cast<PerformanceGrade>(i); // the enum lists the scale best first
    }
    return PerformanceGrade::Terrible;
}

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

PerformanceGrade gradePerformance(double damage, double assisted, VehicleClass vehicleClass, int tier,
                                  std::optional<double> battleWn8)
{
    if (tier == 0 || vehicleClass == VehicleClass::Unknown)
        return PerformanceGrade::DataError;
    const bool light = vehicleClass == VehicleClass::Light;
    const bool heavy = vehicleClass == VehicleClass::Heavy;
    const GradeRow* row = findRow(tier, light, heavy);
    if (!row)
        return battleWn8 ? gradeOfWn8Band(wn8Band(*battleWn8)) : PerformanceGrade::Terrible;
    return gradeInRow(*row, light ? assisted : damage);
}

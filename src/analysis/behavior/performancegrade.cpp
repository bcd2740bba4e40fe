#include "analysis/behavior/performancegrade.h"

#include "analysis/rating/wn8.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

namespace {

// Each grade's code, which stored battles keep and so never changes.
struct GradeCode
{
    PerformanceGrade grade;
    QStringView code;
};

constexpr GradeCode gradeCodes[] = {
    {PerformanceGrade::Reference, u"reference"}, {PerformanceGrade::VeryGood, u"veryGood"},
    {PerformanceGrade::Good, u"good"},           {PerformanceGrade::Decent, u"decent"},
    {PerformanceGrade::Average, u"average"},     {PerformanceGrade::BelowAverage, u"belowAverage"},
    {PerformanceGrade::Poor, u"poor"},           {PerformanceGrade::Terrible, u"terrible"},
    {PerformanceGrade::DataError, u"dataError"},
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

QString gradeCode(PerformanceGrade grade)
{
    for (const GradeCode& name : gradeCodes) {
        if (name.grade == grade)
            return name.code.toString();
    }
    return {};
}

std::optional<PerformanceGrade> gradeFromCode(QStringView code)
{
    for (const GradeCode& name : gradeCodes) {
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

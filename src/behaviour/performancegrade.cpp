/*
 * Grades one battle by matching its tier and vehicle class to one row of thresholds and taking the
 * first threshold the value reaches. Light vehicles are graded on assisted damage, all others on
 * damage dealt. A tier with no row gets the worst grade. Tier 0 or an "unknown" type gets the
 * data-error text instead.
 */
#include "behaviour/performancegrade.h"

#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array<QStringView, 8> gradeNames = {
    u"Еталонний",  u"Дуже хороший",     u"Хороший", u"Непоганий",
    u"Посередній", u"Нижче середнього", u"Поганий", u"Жахливий",
};
constexpr QStringView worstGrade = gradeNames.back();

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
    std::array<std::optional<double>, gradeNames.size() - 1> thresholds;
};

// Rows are searched in order and the first fit wins, so the tier 8 Heavy row comes before the row
// that excludes heavies. At tiers 9 to 11, NotLight covers heavy and medium alike.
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

// With a skipped grade the value falls to the next one. For example, a tier 8 non-heavy at 3200
// reaches 3000 at index 0 and is "Еталонний", so "Дуже хороший" is never given. Below the last
// threshold, or below 1000 where the last is skipped, the result is "Жахливий".
QStringView gradeInRow(const GradeRow& row, double value)
{
    for (std::size_t i = 0; i < row.thresholds.size(); ++i) {
        if (row.thresholds[i] && value >= *row.thresholds[i])
            return gradeNames[i];
    }
    return worstGrade;
}

} // namespace

QString dataErrorGrade()
{
    return u"Неможливо визначити (помилка даних)"_s;
}

QString gradePerformance(double damage, double assisted, const QString& vehicleType, int tier)
{
    if (tier == 0 || vehicleType == "unknown"_L1)
        return dataErrorGrade();
    // A type containing both words counts as light, since light is checked first in every row and
    // selects assisted damage.
    const bool light = vehicleType.contains("light"_L1, Qt::CaseInsensitive);
    const bool heavy = vehicleType.contains("heavy"_L1, Qt::CaseInsensitive);
    const GradeRow* row = findRow(tier, light, heavy);
    if (!row)
        return worstGrade.toString();
    return gradeInRow(*row, light ? assisted : damage).toString();
}

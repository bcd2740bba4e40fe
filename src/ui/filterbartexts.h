#pragma once

#include "analysis/summary/battleperiod.h"

#include <QString>

// The captions of the filter bar over the battle table and the profile.
namespace FilterBarTexts {

inline const QString searchPlaceholder = QStringLiteral("Пошук: гравець, мапа, техніка");
inline const QString allResults = QStringLiteral("Усі результати");
inline const QString allClasses = QStringLiteral("Усі класи");
inline const QString allBattleTypes = QStringLiteral("Усі типи");
inline const QString tiersLabel = QStringLiteral("Рівні:");
inline const QString tierRangeDash = QStringLiteral("–");
inline const QString periodLabel = QStringLiteral("Період:");

// The filter as the printed profile names it: "Сьогодні · рівні 5–10 · Середній танк · Усі типи".
inline const QString descriptionSeparator = QStringLiteral(" · ");
inline const QString tierRange = QStringLiteral("рівні %1–%2");

struct PeriodChoice
{
    BattlePeriod period;
    QString text;
};

// The periods offered, in the order shown.
inline const PeriodChoice periodChoices[] = {
    {BattlePeriod::All, QStringLiteral("Усі")},
    {BattlePeriod::Today, QStringLiteral("Сьогодні")},
    {BattlePeriod::LastWeek, QStringLiteral("7 днів")},
    {BattlePeriod::LastMonth, QStringLiteral("30 днів")},
};

} // namespace FilterBarTexts

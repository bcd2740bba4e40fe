#pragma once

#include "analysis/summary/battleperiod.h"

#include <QString>

// The periods both pages offer in their filters, in the order shown, with their names.
namespace PeriodChoices {

struct PeriodChoice
{
    BattlePeriod period;
    QString text;
};

inline const PeriodChoice choices[] = {
    {BattlePeriod::All, QStringLiteral("Усі")},
    {BattlePeriod::Today, QStringLiteral("Сьогодні")},
    {BattlePeriod::LastWeek, QStringLiteral("7 днів")},
    {BattlePeriod::LastMonth, QStringLiteral("30 днів")},
};

} // namespace PeriodChoices

#pragma once

#include "analysis/summary/battleperiod.h"

#include <QCoreApplication>
#include <QString>

// The captions of the filter bar over the battle table and the profile.
class FilterBarTexts final
{
    Q_DECLARE_TR_FUNCTIONS(FilterBarTexts)

public:
    static QString searchPlaceholder() { return tr("Пошук: гравець, мапа, техніка"); }
    static QString allResults() { return tr("Усі результати"); }
    static QString allClasses() { return tr("Усі класи"); }
    static QString allBattleTypes() { return tr("Усі типи"); }
    static QString tiersLabel() { return tr("Рівні:"); }
    static inline const QString tierRangeDash = QStringLiteral("–");
    static QString periodLabel() { return tr("Період:"); }

    // The filter as the printed profile names it: "Сьогодні · рівні 5–10 · Середній танк · Усі типи".
    static inline const QString descriptionSeparator = QStringLiteral(" · ");
    static QString tierRange() { return tr("рівні %1–%2"); }

    struct PeriodChoice
    {
        BattlePeriod period;
        const char* text; // translated where shown, in this class's context
    };

    // The periods offered, in the order shown.
    static constexpr PeriodChoice periodChoices[] = {
        {BattlePeriod::All, QT_TRANSLATE_NOOP("FilterBarTexts", "Усі")},
        {BattlePeriod::Today, QT_TRANSLATE_NOOP("FilterBarTexts", "Сьогодні")},
        {BattlePeriod::LastWeek, QT_TRANSLATE_NOOP("FilterBarTexts", "7 днів")},
        {BattlePeriod::LastMonth, QT_TRANSLATE_NOOP("FilterBarTexts", "30 днів")},
    };
};

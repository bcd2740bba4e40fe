#include "analysis/summary/battleperiod.h"

namespace {

constexpr int daysInWeek = 7;
constexpr int daysInMonth = 30;

} // namespace

QDateTime periodStart(BattlePeriod period, const QDateTime& now)
{
    switch (period) {
    case BattlePeriod::All:
        break;
    case BattlePeriod::Today:
        return now.date().startOfDay();
    case BattlePeriod::LastWeek:
        return now.addDays(-daysInWeek);
    case BattlePeriod::LastMonth:
        return now.addDays(-daysInMonth);
    }
    return {};
}

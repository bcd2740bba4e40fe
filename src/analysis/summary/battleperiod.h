#pragma once

#include <QDateTime>

// The periods the battle table and the profile offer, counted back from now on the recorder's local clock.
enum class BattlePeriod
{
    All,
    Today,     // since the last local midnight
    LastWeek,  // the last 7 × 24 hours
    LastMonth, // the last 30 × 24 hours
};

// Where the period starts for the moment `now`; an invalid time for All.
QDateTime periodStart(BattlePeriod period, const QDateTime& now);

#pragma once

#include "analysis/summary/battlesummary.h"

#include <QDateTime>
#include <QList>
#include <QString>

// The player's figures over time: one point per battle with results, in date order, with moving figures over the
// battles up to and including it.
namespace ProfileTrends {

inline constexpr int movingWindow = 20;

struct TrendPoint
{
    QDateTime at;
    QString filePath; // opens the battle
    QString mapTag;
    QString vehicleName;
    int damage = 0;
    // Over the last `window` battles, or all before it while there are fewer.
    double movingDamage = 0.0;
    double movingWinRate = 0.0; // percent
    double movingWn8 = 0.0;     // of the window's sums; 0 while none of its vehicles has expected values
    double movingEfficiency = 0.0;
};

// Battles without results or without a date have no place on the line and are left out.
QList<TrendPoint> trendPoints(const QList<BattleSummary>& battles, int window = movingWindow);

} // namespace ProfileTrends

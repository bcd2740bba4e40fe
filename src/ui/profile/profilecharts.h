#pragma once

#include "profile/profiletrends.h"
#include "report/profiletables.h"

#include <QChart>
#include <QImage>
#include <QList>
#include <QSize>

#include <memory>

// The profile's charts, built the same way for the page (dark) and for paper (white): the classes as a pie with a
// legend of shares, and the trends over battle dates. Plain functions, no signals.
namespace ProfileCharts {

enum class Look
{
    Screen,
    Paper,
};

// Slices without labels on the pie, which the frame would clip; the legend names each class with its share.
std::unique_ptr<QChart> classChart(const QList<ProfileTables::ClassShare>& shares, Look look);

// The trend point nearest in time to x (milliseconds since the epoch); -1 for no points. The points are in date order.
qsizetype nearestPoint(const QList<ProfileTrends::TrendPoint>& points, qreal x);

std::unique_ptr<QChart> damageChart(const QList<ProfileTrends::TrendPoint>& points, Look look);

std::unique_ptr<QChart> winRateChart(const QList<ProfileTrends::TrendPoint>& points, Look look);

// WN8 against the left axis, efficiency (a larger number) against the right one.
std::unique_ptr<QChart> ratingChart(const QList<ProfileTrends::TrendPoint>& points, Look look);

// The chart drawn into an image of the given size, without a window.
QImage picture(std::unique_ptr<QChart> chart, const QSize& size);

} // namespace ProfileCharts

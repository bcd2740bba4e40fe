/*
 * Builds the Qt Charts charts for the profile on screen and on paper. Each builder starts from
 * emptyChart in the chosen look and adds series whose x is a trend point's time in milliseconds
 * since the epoch. attachAxes then adds one shared date axis and scales each value axis. The
 * caller owns the returned chart, and picture hands one to a scene to render into an image.
 * nearestPoint maps an x on a trend chart back to a point index and, like attachAxes, needs the
 * points sorted by time.
 */
#include "ui/profile/profilecharts.h"

#include "localformat/localformat.h"
#include "ui/profile/profilepagetexts.h"
#include "ui/profile/profilestyles.h"

#include <QDateTimeAxis>
#include <QGraphicsScene>
#include <QHash>
#include <QLegend>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QPieSeries>
#include <QPieSlice>
#include <QScatterSeries>
#include <QValueAxis>

#include <algorithm>
#include <iterator>

namespace ProfileCharts {

namespace {

// The pie's share of the chart's plot area, as a fraction from 0 to 1.
constexpr qreal pieSize = 0.85;
constexpr qreal markerSize = 6.0;
constexpr qreal lineWidth = 2.0;
// The 50% win rate, drawn as a dashed guide line.
constexpr double winRateGuide = 50.0;
// One battle, or several at one moment, still needs a span of time to draw.
constexpr qint64 timePaddingMs = 30 * 60 * 1000;

QColor ink(Look look)
{
    return QColor(look == Look::Paper ? ProfileStyles::paperChartInk : ProfileStyles::screenChartInk);
}

std::unique_ptr<QChart> emptyChart(const QString& title, Look look)
{
    auto chart = std::make_unique<QChart>();
    chart->setBackgroundBrush(
        QColor(look == Look::Paper ? ProfileStyles::paperChartBackground : ProfileStyles::screenChartBackground));
    chart->setTitle(title);
    chart->setTitleBrush(ink(look));
    chart->legend()->setLabelColor(ink(look));
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    // The axes' figures as the report's: grouped in the interface language's way (its locale is the default).
    chart->setLocalizeNumbers(true);
    return chart;
}

qreal timeOf(const ProfileTrends::TrendPoint& point)
{
    // Milliseconds since the epoch, the unit QDateTimeAxis uses for its x values.
    return qreal(point.at.toMSecsSinceEpoch());
}

template <typename Figure> QList<QPointF> pointsOf(const QList<ProfileTrends::TrendPoint>& points, Figure figure)
{
    QList<QPointF> result;
    result.reserve(points.size());
    for (const ProfileTrends::TrendPoint& point : points)
        result.append(QPointF(timeOf(point), figure(point)));
    return result;
}

template <typename Series> Series* addSeries(QChart& chart, const QString& name, QRgb colour)
{
    // The series is created under the chart and then added to it, so it goes when the chart goes.
    auto* series = new Series(&chart);
    series->setName(name);
    QPen pen(QColor(colour), lineWidth);
    series->setPen(pen);
    // setPen colours a line, setColor colours a scatter's markers; setting both lets either series
    // type take the colour.
    series->setColor(QColor(colour));
    chart.addSeries(series);
    return series;
}

QValueAxis* valueAxis(QChart& chart, Qt::Alignment alignment, Look look)
{
    auto* axis = new QValueAxis(&chart);
    // Whole numbers only on the value axis.
    axis->setLabelFormat(QStringLiteral("%.0f"));
    axis->setLabelsColor(ink(look));
    axis->setGridLineColor(QColor(look == Look::Paper ? ProfileStyles::paperGrid : ProfileStyles::screenGrid));
    chart.addAxis(axis, alignment);
    return axis;
}

// Time across, each series against its axis; the value axis starts at 0 and ends above the highest value.
void attachAxes(QChart& chart, const QList<ProfileTrends::TrendPoint>& points,
                const QList<QPair<QXYSeries*, QValueAxis*>>& seriesAxes, Look look)
{
    auto* time = new QDateTimeAxis(&chart);
    time->setFormat(LocalFormat::axisDatePattern());
    time->setLabelsColor(ink(look));
    time->setGridLineColor(QColor(look == Look::Paper ? ProfileStyles::paperGrid : ProfileStyles::screenGrid));
    if (!points.isEmpty())
        time->setRange(points.first().at.addMSecs(-timePaddingMs), points.last().at.addMSecs(timePaddingMs));
    chart.addAxis(time, Qt::AlignBottom);
    // Kept per axis, so two series that share one axis, like damage and its moving average, are
    // scaled together.
    QHash<QValueAxis*, double> highest;
    for (const auto& [series, axis] : seriesAxes) {
        series->attachAxis(time);
        series->attachAxis(axis);
        // A line of one point draws nothing; its point does.
        if (series->points().size() == 1)
            series->setPointsVisible(true);
        for (const QPointF& point : series->points())
            highest[axis] = std::max(highest.value(axis), point.y());
    }
    for (auto it = highest.cbegin(); it != highest.cend(); ++it) {
        // 10% headroom: a highest value of 2400 gives 0 to 2640, which applyNiceNumbers then
        // rounds to tidy ticks. Values that are all zero still get a range of 0 to 1.
        it.key()->setRange(0, std::max(1.0, it.value() * 1.1));
        it.key()->applyNiceNumbers();
    }
}

} // namespace

std::unique_ptr<QChart> classChart(const QList<ProfileTables::ClassShare>& shares, Look look)
{
    auto chart = emptyChart(ProfilePageTexts::chartTitle(), look);
    auto* series = new QPieSeries(chart.get());
    series->setPieSize(pieSize);
    for (qsizetype i = 0; i < shares.size(); ++i) {
        const ProfileTables::ClassShare& share = shares.at(i);
        QPieSlice* slice = series->append(
            ProfilePageTexts::classShare.arg(share.name, LocalFormat::percent(share.percent)), share.battles);
        // Colours repeat by index modulo the palette's size once there are more classes than
        // colours.
        slice->setBrush(QColor(ProfileStyles::sliceColours[i % std::size(ProfileStyles::sliceColours)]));
        slice->setPen(QPen(QColor(ProfileStyles::slicePen)));
        // Slice labels are hidden; the legend on the right names the slices instead.
        slice->setLabelVisible(false);
    }
    chart->addSeries(series);
    chart->legend()->setAlignment(Qt::AlignRight);
    return chart;
}

qsizetype nearestPoint(const QList<ProfileTrends::TrendPoint>& points, qreal x)
{
    if (points.isEmpty())
        return -1;
    // Gives the first point whose time is at or after x.
    const auto after = std::lower_bound(points.cbegin(), points.cend(), x,
                                        [](const auto& point, qreal time) { return timeOf(point) < time; });
    // An x before the first point or after the last one clamps to that end.
    if (after == points.cbegin())
        return 0;
    if (after == points.cend())
        return points.size() - 1;
    const auto before = after - 1;
    // Ties go to the earlier point: x at 150, between points at 100 and 200, gives 50 <= 50 and so
    // the one at 100.
    return (x - timeOf(*before) <= timeOf(*after) - x ? before : after) - points.cbegin();
}

std::unique_ptr<QChart> damageChart(const QList<ProfileTrends::TrendPoint>& points, Look look)
{
    auto chart = emptyChart(ProfilePageTexts::damageChartTitle(), look);
    auto* battles = addSeries<QScatterSeries>(*chart, ProfilePageTexts::damageSeries(), ProfileStyles::battleMarker);
    battles->setMarkerSize(markerSize);
    // No border, so the battle markers are plain dots.
    battles->setBorderColor(Qt::transparent);
    battles->replace(pointsOf(points, [](const auto& point) { return double(point.damage); }));
    auto* moving = addSeries<QLineSeries>(*chart, ProfilePageTexts::movingDamageSeries(), ProfileStyles::movingLine);
    // The moving average is drawn as a line over the battle dots and shares their axis.
    moving->replace(pointsOf(points, [](const auto& point) { return point.movingDamage; }));
    QValueAxis* axis = valueAxis(*chart, Qt::AlignLeft, look);
    attachAxes(*chart, points, {{battles, axis}, {moving, axis}}, look);
    return chart;
}

std::unique_ptr<QChart> winRateChart(const QList<ProfileTrends::TrendPoint>& points, Look look)
{
    auto chart = emptyChart(ProfilePageTexts::winRateChartTitle(), look);
    auto* rate = addSeries<QLineSeries>(*chart, ProfilePageTexts::winRateSeries(), ProfileStyles::winRateLine);
    rate->replace(pointsOf(points, [](const auto& point) { return point.movingWinRate; }));
    auto* guide = addSeries<QLineSeries>(*chart, ProfilePageTexts::winRateGuide, ProfileStyles::guideLine);
    guide->setPen(QPen(QColor(ProfileStyles::guideLine), 1.0, Qt::DashLine));
    // Two points at 50, padded like the time axis, make the guide span the whole chart.
    if (!points.isEmpty())
        guide->replace({QPointF(timeOf(points.first()) - timePaddingMs, winRateGuide),
                        QPointF(timeOf(points.last()) + timePaddingMs, winRateGuide)});
    QValueAxis* axis = valueAxis(*chart, Qt::AlignLeft, look);
    attachAxes(*chart, points, {{rate, axis}, {guide, axis}}, look);
    // Set after attachAxes so the win rate axis always runs from 0 to 100, replacing the scaling
    // attachAxes applied.
    axis->setRange(0, 100);
    return chart;
}

std::unique_ptr<QChart> ratingChart(const QList<ProfileTrends::TrendPoint>& points, Look look)
{
    auto chart = emptyChart(ProfilePageTexts::ratingChartTitle(), look);
    auto* wn8 = addSeries<QLineSeries>(*chart, ProfilePageTexts::wn8Series, ProfileStyles::wn8Line);
    wn8->replace(pointsOf(points, [](const auto& point) { return point.movingWn8; }));
    auto* efficiency =
        addSeries<QLineSeries>(*chart, ProfilePageTexts::efficiencySeries(), ProfileStyles::efficiencyLine);
    efficiency->replace(pointsOf(points, [](const auto& point) { return point.movingEfficiency; }));
    QValueAxis* left = valueAxis(*chart, Qt::AlignLeft, look);
    QValueAxis* right = valueAxis(*chart, Qt::AlignRight, look);
    // WN8 and efficiency get an axis each, left and right, so each is scaled to its own highest
    // value.
    attachAxes(*chart, points, {{wn8, left}, {efficiency, right}}, look);
    return chart;
}

QImage picture(std::unique_ptr<QChart> chart, const QSize& size)
{
    QGraphicsScene scene;
    // Once released, the chart is deleted together with the scene when this function returns.
    QChart* drawn = chart.release();
    scene.addItem(drawn); // the scene owns it now
    drawn->resize(size);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // The white fill shows through any transparent part of the chart.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Source and target are the same rectangle, so the chart is rendered at 1:1.
    scene.render(&painter, QRectF(QPointF(), size), QRectF(QPointF(), size));
    return image;
}

} // namespace ProfileCharts

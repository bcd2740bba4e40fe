#include "ui/profile/profiletrendstab.h"

#include "gamewords/mapnames.h"
#include "localformat/localformat.h"
#include "profile/profileformat.h"
#include "ui/profile/profilecharts.h"
#include "ui/profile/profilepagetexts.h"
#include "ui/profile/profilewidgets.h"

#include <QChartView>
#include <QCursor>
#include <QToolTip>
#include <QVBoxLayout>
#include <QXYSeries>

using Texts = ProfilePageTexts;

namespace {

constexpr int chartMinimumHeight = 220;

} // namespace

ProfileTrendsTab::ProfileTrendsTab(QWidget* parent)
    : QWidget(parent)
    , m_damageChartView(ProfileWidgets::chartView(QStringLiteral("damageChartView"), this))
    , m_winRateChartView(ProfileWidgets::chartView(QStringLiteral("winRateChartView"), this))
    , m_ratingChartView(ProfileWidgets::chartView(QStringLiteral("ratingChartView"), this))
{
    QVBoxLayout* layout = ProfileWidgets::tabLayout(this);
    for (QChartView* view : {m_damageChartView, m_winRateChartView, m_ratingChartView}) {
        view->setMinimumHeight(chartMinimumHeight);
        layout->addWidget(view, 1);
    }
    showProfile(PlayerProfile());
}

void ProfileTrendsTab::showProfile(const PlayerProfile& profile)
{
    using namespace ProfileCharts;
    m_points = profile.trends;
    ProfileWidgets::replaceChart(m_damageChartView, damageChart(m_points, Look::Screen));
    ProfileWidgets::replaceChart(m_winRateChartView, winRateChart(m_points, Look::Screen));
    ProfileWidgets::replaceChart(m_ratingChartView, ratingChart(m_points, Look::Screen));
    for (QChartView* view : {m_damageChartView, m_winRateChartView, m_ratingChartView})
        followSeries(view->chart());
}

// Each series with one point per battle shows the battle under the pointer and opens it on a click.
void ProfileTrendsTab::followSeries(QChart* chart)
{
    for (QAbstractSeries* series : chart->series()) {
        auto* line = qobject_cast<QXYSeries*>(series);
        if (!line || line->count() != m_points.size())
            continue;
        const QString figureName = line->name();
        connect(line, &QXYSeries::hovered, this, [this, line, figureName](const QPointF& point, bool hovered) {
            const qsizetype index = ProfileCharts::nearestPoint(m_points, point.x());
            showBattleTip(index < 0 ? point : line->at(int(index)), hovered, figureName);
        });
        connect(line, &QXYSeries::clicked, this, &ProfileTrendsTab::openBattleAt);
    }
}

void ProfileTrendsTab::showBattleTip(const QPointF& point, bool hovered, const QString& figureName)
{
    const qsizetype index = ProfileCharts::nearestPoint(m_points, point.x());
    if (!hovered || index < 0) {
        QToolTip::hideText();
        return;
    }
    const ProfileTrends::TrendPoint& battle = m_points.at(index);
    const QString figure = point.y() == double(ProfileFormat::rounded(point.y())) ? LocalFormat::wholeNumber(point.y())
                                                                                  : LocalFormat::decimal(point.y(), 1);
    QToolTip::showText(QCursor::pos(),
                       Texts::battleToolTip.arg(LocalFormat::dateTime(battle.at), MapNames::shownName(battle.mapTag),
                                                battle.vehicleName, figureName, figure),
                       this);
}

void ProfileTrendsTab::openBattleAt(const QPointF& point)
{
    const qsizetype index = ProfileCharts::nearestPoint(m_points, point.x());
    if (index >= 0)
        emit battleRequested(m_points.at(index).filePath);
}

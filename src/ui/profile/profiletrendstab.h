#pragma once

#include "profile/playerprofile.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

class QChart;
class QChartView;

// The profile over time: damage, win rate and the ratings, a point per battle. The pointer over a point names the
// battle; a click on it asks for its report.
class ProfileTrendsTab final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProfileTrendsTab)

public:
    explicit ProfileTrendsTab(QWidget* parent = nullptr);

    void showProfile(const PlayerProfile& profile);

signals:
    // A battle on a chart was clicked.
    void battleRequested(const QString& filePath);

private:
    void followSeries(QChart* chart);
    void showBattleTip(const QPointF& point, bool hovered, const QString& figureName);
    void openBattleAt(const QPointF& point);

    QChartView* m_damageChartView = nullptr;
    QChartView* m_winRateChartView = nullptr;
    QChartView* m_ratingChartView = nullptr;
    QList<ProfileTrends::TrendPoint> m_points;
};

/*
 * Checks that ProfileTrendsTab has three chart views whose first series gets one point per battle.
 * It also checks that a click on the damage series emits battleRequested with the replay path of
 * the battle the click falls on.
 */
#include "profiletestdata.h"
#include "ui/profile/profiletrendstab.h"

#include <QChart>
#include <QChartView>
#include <QSignalSpy>
#include <QTest>
#include <QXYSeries>

using namespace ProfileTestData;

namespace {

// The battles on a chart.
int pointCount(const ProfileTrendsTab& tab, const QString& chartName)
{
    const QList<QAbstractSeries*> series = tab.findChild<QChartView*>(chartName)->chart()->series();
    // Gives -1 when the chart has no series or its first series isn't an XY series, so a missing
    // series fails differently from an empty one.
    const auto* battles = series.isEmpty() ? nullptr : qobject_cast<QXYSeries*>(series.first());
    return battles ? battles->count() : -1;
}

} // namespace

class TestProfileTrendsTab final : public QObject
{
    Q_OBJECT

private slots:
    void drawsAPointPerBattleWithResults()
    {
        ProfileTrendsTab tab;
        for (const char* chart : {"damageChartView", "winRateChartView", "ratingChartView"})
            QVERIFY2(tab.findChild<QChartView*>(chart)->chart(), chart);
        // The damage series exists, empty, before any profile is shown.
        QCOMPARE(pointCount(tab, "damageChartView"), 0);
        tab.showProfile(profileOf(fiveBattles()));
        QCOMPARE(pointCount(tab, "damageChartView"), 5);
        tab.showProfile(profileOf({}));
        QCOMPARE(pointCount(tab, "damageChartView"), 0);
    }

    void clickOnAPointAsksForTheBattle()
    {
        const QDateTime first = QDateTime::currentDateTime().addDays(-2);
        ProfileTrendsTab tab;
        tab.showProfile(profileOf({dated("ussr-R40_T-54", "Mines", first),
                                   dated("ussr-R45_IS-7", "Himmelsdorf", first.addSecs(600)),
                                   dated("ussr-R45_IS-7", "Erlenberg", first.addSecs(1200))}));
        auto* battles =
            qobject_cast<QXYSeries*>(tab.findChild<QChartView*>("damageChartView")->chart()->series().first());
        QSignalSpy requested(&tab, &ProfileTrendsTab::battleRequested);
        // The x value is in milliseconds since the epoch, 590 s after the first battle. That is 10
        // s before the second battle and 610 s before the third; y is 0.
        emit battles->clicked(QPointF(first.addSecs(590).toMSecsSinceEpoch(), 0));
        QCOMPARE(requested.size(), 1);
        // Exactly one request comes, and its first argument is the replay path as a string.
        QCOMPARE(requested.first().first().toString(), QString("/replays/Tester-1.wotreplay"));
    }
};

QTEST_MAIN(TestProfileTrendsTab)
#include "tst_profiletrendstab.moc"

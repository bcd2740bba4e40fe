// Times the player profile's recalculation over a store of 1,000 records built from the real replays, next to the
// bare battle metrics calculation on the same maps that the recalculation has to run anyway.

#include "analysis/metrics/metricscalculator.h"
#include "benchsupport.h"
#include "profile/profileaggregation.h"
#include "storage/databasemanager.h"
#include "ui/profile/playerprofilepage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>

namespace {

constexpr int recordCount = 1000;
constexpr int repetitions = 31;

// Best of several runs of each piece of work, in milliseconds: the least disturbed one. The pieces take turns, so
// that a busy machine slows them alike.
QList<double> bestMilliseconds(const QList<std::function<void()>>& works)
{
    QList<double> best(works.size(), std::numeric_limits<double>::max());
    for (int run = 0; run < repetitions; ++run) {
        for (qsizetype i = 0; i < works.size(); ++i) {
            QElapsedTimer timer;
            timer.start();
            works.at(i)();
            best[i] = std::min(best.at(i), timer.nsecsElapsed() / 1e6);
        }
    }
    return best;
}

QList<QVariantMap> storedReplays(const DatabaseManager& store)
{
    QList<QVariantMap> replays;
    for (const QVariant& record : store.getAllReplays())
        replays << record.toMap().value("analysisData").toMap();
    return replays;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(BenchSupport::silenceLog);
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);

    // Loaded from its file, as after a restart.
    const QList<QVariantMap> replays = BenchSupport::parsedRealReplays();
    if (replays.isEmpty() || !BenchSupport::writeFile(QDir(folder).filePath("replays.json"),
                                                      BenchSupport::storeFileOf(replays, recordCount))) {
        std::printf("No replays could be read from %s\n", VARNHOLT_REPLAYS_DIR);
        return 1;
    }

    {
        DatabaseManager store;
        const QList<QVariantMap> maps = storedReplays(store);
        std::printf("Store: %lld records built from %lld replay files\n", static_cast<long long>(maps.size()),
                    static_cast<long long>(replays.size()));

        const MetricsCalculator calculator;
        PlayerProfilePage page(&store);
        // The battle metrics of every record in store order, worked out once, so that the grouping can be timed on
        // its own (every record names its player, so none is skipped).
        QList<QVariantMap> metricsInOrder;
        for (const QVariantMap& replay : maps)
            metricsInOrder << calculator.calculateMetrics(replay);
        const QList<double> times = bestMilliseconds({
            [&] {
                for (const QVariantMap& replay : maps)
                    calculator.calculateMetrics(replay);
            },
            [&] {
                ProfileAggregation::aggregatePlayers(store.getAllReplays(), [&calculator](const QVariantMap& replay) {
                    return calculator.calculateMetrics(replay);
                });
            },
            [&] {
                qsizetype next = 0;
                ProfileAggregation::aggregatePlayers(store.getAllReplays(),
                                                     [&](const QVariantMap&) { return metricsInOrder.at(next++); });
            },
            [&] { page.onTabChanged(0); },
            [&] { page.recalculateAndDisplay(); },
        });
        const double bare = times.at(0);
        const double aggregation = times.at(1);
        const double grouping = times.at(2);
        const double display = times.at(3);
        const double recalculation = times.at(4);

        std::printf("  %d bare calculateMetrics calls   %8.2f ms\n", int(maps.size()), bare);
        std::printf("  aggregatePlayers                %8.2f ms  (%.2f x bare)\n", aggregation, aggregation / bare);
        std::printf("  grouping alone (metrics known)  %8.2f ms\n", grouping);
        std::printf("  displaying one player           %8.2f ms\n", display);
        std::printf("  recalculateAndDisplay()         %8.2f ms  (%.2f x bare; goal <= 1.50 x)\n", recalculation,
                    recalculation / bare);
    }
    QDir(folder).removeRecursively();
    return 0;
}

// Times the player profile's recalculation over a store of 1,000 battles built from the real replays: reading the
// battle summaries from the store, grouping them per player, and showing one player.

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
        // Imported from an earlier version's store, as a player's first start would.
        DatabaseManager store;
        store.importLegacyStore();
        const QList<BattleSummary> summaries = store.battleSummaries();
        std::printf("Store: %lld battles built from %lld replay files\n", static_cast<long long>(summaries.size()),
                    static_cast<long long>(replays.size()));

        PlayerProfilePage page(&store);
        const QList<double> times = bestMilliseconds({
            [&] { store.battleSummaries(); },
            [&] { ProfileAggregation::aggregatePlayers(summaries); },
            [&] { page.onTabChanged(0); },
            [&] { page.recalculateAndDisplay(); },
        });
        std::printf("  battleSummaries() from SQLite   %8.2f ms\n", times.at(0));
        std::printf("  aggregatePlayers                %8.2f ms\n", times.at(1));
        std::printf("  displaying one player           %8.2f ms\n", times.at(2));
        std::printf("  recalculateAndDisplay()         %8.2f ms\n", times.at(3));
    }
    QDir(folder).removeRecursively();
    return 0;
}

// A store of many battles built from the real replays (10,000 by default; the first argument sets another count):
// building it, opening it, reading the battle list, opening one battle, adding one more, recalculating the profile,
// importing a replays.json of the earlier versions, and peak memory, each next to a bare floor where one exists.
#include "analysis/summary/summarizebattle.h"
#include "benchsupport.h"
#include "library/battlestoring.h"
#include "storage/battledatabase.h"
#include "storage/databasemanager.h"
#include "ui/profile/playerprofilepage.h"

#include <QApplication>
#include <QDir>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int defaultBattles = 10000;
constexpr int batchSize = 500;
constexpr int legacyRecords = 300;
constexpr int repeatCount = 5;

double bestMs(const std::function<void()>& work, int repeats = repeatCount)
{
    return BenchSupport::bestMilliseconds(work, repeats);
}

long peakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

void row(const char* what, double ms, const char* floorWhat = nullptr, double floorMs = 0)
{
    if (!floorWhat) {
        std::printf("%-34s %9.2f ms\n", what, ms);
        return;
    }
    std::printf("%-34s %9.2f ms   %-30s %9.2f ms   ratio %.2f\n", what, ms, floorWhat, floorMs, ms / floorMs);
}

// Copy `index` of the real replays, as a battle of its own: its own path and arena id.
StoredBattle battleCopy(const QList<ParsedReplay>& replays, int index)
{
    const QString path = QStringLiteral("/replays/battle-%1.wotreplay").arg(index, 5, 10, QLatin1Char('0'));
    const ParsedReplay replay = BenchSupport::battleCopy(replays.at(index % replays.size()), path, quint64(index + 1));
    return BattleStoring::storedBattleOf(path, replay);
}

double buildStore(const QString& path, const QList<ParsedReplay>& replays, int battles)
{
    BattleDatabase database(path);
    QList<StoredBattle> batch;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < battles; ++i) {
        batch.append(battleCopy(replays, i));
        if (batch.size() == batchSize || i + 1 == battles) {
            database.saveAll(batch);
            batch.clear();
        }
    }
    return timer.nsecsElapsed() / 1e6;
}

double bareSummaryQuery(const QString& path)
{
    double ms = 0;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bare"));
        database.setDatabaseName(path);
        database.open();
        ms = bestMs([&] {
            QSqlQuery query(database);
            query.setForwardOnly(true);
            query.exec(
                QStringLiteral("SELECT file_path, player_name, map_name, vehicle_name, damage, xp FROM battles"));
            while (query.next()) {
            }
        });
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bare"));
    return ms;
}

} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    BenchSupport::drawOffScreenUnlessTold();
    qInstallMessageHandler(BenchSupport::silenceLog);
    QApplication application(argc, argv);
    const int battles = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : defaultBattles;

    const QList<ParsedReplay> replays = BenchSupport::parsedRealReplays();
    if (replays.isEmpty()) {
        std::fprintf(stderr, "no replays in %s\n", VARNHOLT_REPLAYS_DIR);
        return 1;
    }
    QString storePath;
    {
        DatabaseManager empty;
        storePath = empty.storeFilePath();
    }
    // The steps of storing one battle, on the largest replay.
    const ParsedReplay largest = *std::max_element(replays.cbegin(), replays.cend(), [](const auto& a, const auto& b) {
        return a.shotEvents.value_or(QList<ShotEvent>()).size() < b.shotEvents.value_or(QList<ShotEvent>()).size();
    });
    QByteArray json;
    row("  summarizeBattle", bestMs([&] { summarizeBattle(largest); }));
    row("  replay to compact JSON",
        bestMs([&] { json = QJsonDocument::fromVariant(largest.toJson()).toJson(QJsonDocument::Compact); }));
    row("  qCompress of that JSON", bestMs([&] { qCompress(json); }));
    std::printf("  (JSON %.0f KiB, compressed %.0f KiB)\n", json.size() / 1024.0, qCompress(json).size() / 1024.0);

    const double built = buildStore(storePath, replays, battles);
    std::printf("store: %d battles, %.1f MiB\n", battles, QFileInfo(storePath).size() / 1048576.0);
    row("building, per battle", built / battles);

    row("start-up (open, check, migrate)", bestMs([] { DatabaseManager store; }, 3));
    DatabaseManager store;
    row("battleSummaries (the list)", bestMs([&] { store.battleSummaries(); }), "bare SELECT of six columns",
        bareSummaryQuery(storePath));
    const QString middle = QStringLiteral("/replays/battle-%1.wotreplay").arg(battles / 2, 5, 10, QLatin1Char('0'));
    row("getReplayData (open one battle)", bestMs([&] { store.getReplayData(middle); }));

    int added = 0;
    row("saveBattle (one more battle)", bestMs([&] { store.saveBattle(battleCopy(replays, battles + added++)); }));

    PlayerProfilePage page(&store);
    row("profile recalculation", bestMs([&] { page.recalculateAndDisplay(); }));

    // The migration of an earlier version's store.
    QTemporaryDir legacyHome;
    qputenv("XDG_DATA_HOME", legacyHome.path().toUtf8());
    {
        DatabaseManager fresh;
        BenchSupport::writeFile(fresh.legacyStorePath(), BenchSupport::storeFileOf(replays, legacyRecords));
    }
    DatabaseManager migrating;
    QElapsedTimer timer;
    timer.start();
    const DatabaseManager::LegacyImport imported = migrating.importLegacyStore(BattleStoring::storedBattleOf);
    std::printf("replays.json import: %lld battles, %lld duplicates\n", static_cast<long long>(imported.battles),
                static_cast<long long>(imported.duplicates));
    row("replays.json import, per record", timer.nsecsElapsed() / 1e6 / legacyRecords);

    std::printf("%-34s %9ld MiB\n", "peak memory (RSS)", peakMemoryMiB());
    return 0;
}

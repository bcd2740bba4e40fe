// Times the player profile over a store of 10,000 generated battles of one player: reading the battle summaries from
// the store, computing the profile (as the page does off the window's thread) with no filter and with one, and beside
// them a bare SQL grouping on the same database file, the least any per-vehicle figure could cost.

#include "benchsupport.h"
#include "library/battlestoring.h"
#include "profile/playerprofile.h"
#include "storage/databasemanager.h"

#include <QApplication>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>

#include <cstdio>

namespace {

constexpr int battleCount = 10000;
constexpr int batchSize = 1000;
constexpr int repetitions = 11;
const QString playerName = QStringLiteral("Tester");
const QStringList vehicles{QStringLiteral("IS-7"),       QStringLiteral("T-54"),       QStringLiteral("T-100 LT"),
                           QStringLiteral("Object 268"), QStringLiteral("Object 261"), QStringLiteral("Leopard 1"),
                           QStringLiteral("E 100"),      QStringLiteral("STB-1")};
// The battle results' ids of the vehicles above, so that every battle is rated against its vehicle's expected values.
const QList<int> vehicleIds{7169, 7937, 19201, 13569, 8705, 14609, 9489, 3681};
const QStringList maps{QStringLiteral("Himmelsdorf"), QStringLiteral("Mines"),     QStringLiteral("Erlenberg"),
                       QStringLiteral("Prokhorovka"), QStringLiteral("Malinovka"), QStringLiteral("Ensk")};

// The i-th generated battle: vehicles, maps, results and kinds in turn, about 20 minutes apart over the last months.
QVariantMap generatedReplay(int i, const QDateTime& newest)
{
    const int vehicleId = vehicleIds.at(i % vehicleIds.size());
    const QVariantMap result{{"accountDBID", 7},
                             {"typeCompDescr", vehicleId},
                             {"damageDealt", 500 + (i * 37) % 4000},
                             {"xp", 400 + i % 900},
                             {"team", 1},
                             {"kills", i % 4},
                             {"damageAssistedRadio", i % 700},
                             {"spotted", i % 5},
                             {"capturePoints", i % 11 == 0 ? 40 : 0},
                             {"droppedCapturePoints", i % 6}};
    return {{"playerName", playerName},
            {"playerID", 7},
            {"playerVehicle", vehicles.at(i % vehicles.size())},
            {"mapName", maps.at((i / 3) % maps.size())},
            {"battleType", i % 10 == 0 ? 22 : 1},
            {"dateTime", newest.addSecs(-20LL * 60 * (battleCount - i)).toString("dd.MM.yyyy HH:mm:ss")},
            {"arenaUniqueID", qulonglong(i + 1)},
            {"personal", QVariantMap{{"avatar", QVariantMap()}, {QString::number(vehicleId), result}}},
            {"common", QVariantMap{{"winnerTeam", i % 7 < 4 ? 1 : 2}}}};
}

bool fillStore(DatabaseManager& store)
{
    const QDateTime newest = QDateTime::currentDateTime();
    for (int first = 0; first < battleCount; first += batchSize) {
        QList<StoredBattle> batch;
        for (int i = first; i < first + batchSize; ++i)
            batch.append(BattleStoring::storedBattleOf(
                QStringLiteral("/replays/battle-%1.wotreplay").arg(i, 5, 10, QLatin1Char('0')),
                ParsedReplay::fromJson(generatedReplay(i, newest))));
        if (store.saveBattles(batch).contains(DatabaseManager::SaveResult::Failed))
            return false;
    }
    return true;
}

// The per-vehicle sums in SQL alone; the connection is the benchmark's own, on the same file.
int groupPerVehicle(const QString& connectionName)
{
    QSqlQuery query(QSqlDatabase::database(connectionName));
    query.exec(QStringLiteral("SELECT vehicle_tag, COUNT(*), AVG(damage) FROM battles GROUP BY vehicle_tag"));
    int groups = 0;
    while (query.next())
        ++groups;
    return groups;
}

} // namespace

int main(int argc, char* argv[])
{
    BenchSupport::drawOffScreenUnlessTold();
    qInstallMessageHandler(BenchSupport::silenceLog);
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);

    {
        DatabaseManager store;
        if (!fillStore(store)) {
            std::printf("The generated battles could not be stored in %s\n", qPrintable(store.storeFilePath()));
            return 1;
        }
        const QList<BattleSummary> summaries = store.battleSummaries();
        const QDateTime now = QDateTime::currentDateTime();
        BattleFilter filter;
        filter.period = BattlePeriod::LastMonth;
        filter.lowestTier = 9;
        filter.highestTier = 10;
        filter.vehicleClass = QStringLiteral("mediumTank");
        const PlayerProfile whole = buildPlayerProfile(summaries, playerName, BattleFilter(), now);
        const PlayerProfile filtered = buildPlayerProfile(summaries, playerName, filter, now);
        std::printf("Store: %lld battles of one player; the filter (30 days, tiers 9-10, medium tanks) keeps %d\n",
                    static_cast<long long>(summaries.size()), filtered.overall.battlesPlayed());
        std::printf("Profile: %lld vehicles, %lld maps, %lld sessions, %lld trend points\n",
                    static_cast<long long>(whole.vehicles.size()), static_cast<long long>(whole.maps.size()),
                    static_cast<long long>(whole.sessions.size()), static_cast<long long>(whole.trends.size()));

        const QString connectionName = QStringLiteral("bench_profile_sql");
        {
            QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
            database.setDatabaseName(store.storeFilePath());
            database.open();
        }
        std::printf("  battleSummaries() from SQLite          %8.2f ms\n",
                    BenchSupport::bestMilliseconds([&] { store.battleSummaries(); }, repetitions));
        // What a worker reading with a connection of its own would pay first: opening checks the database.
        std::printf("  opening a second DatabaseManager       %8.2f ms\n",
                    BenchSupport::bestMilliseconds([] { DatabaseManager second; }, repetitions));
        std::printf("  buildPlayerProfile, no filter          %8.2f ms\n",
                    BenchSupport::bestMilliseconds(
                        [&] { buildPlayerProfile(summaries, playerName, BattleFilter(), now); }, repetitions));
        std::printf("  buildPlayerProfile, filtered           %8.2f ms\n",
                    BenchSupport::bestMilliseconds([&] { buildPlayerProfile(summaries, playerName, filter, now); },
                                                   repetitions));
        int groups = 0;
        const double sql =
            BenchSupport::bestMilliseconds([&] { groups = groupPerVehicle(connectionName); }, repetitions);
        std::printf("  SQL GROUP BY vehicle_tag (%d groups)    %8.2f ms\n", groups, sql);
        QSqlDatabase::removeDatabase(connectionName);
    }
    QDir(folder).removeRecursively();
    return 0;
}

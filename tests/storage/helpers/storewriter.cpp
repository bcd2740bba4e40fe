// Saves battles into the user's store, for the tests of programs that share it.
//
// Without arguments, in an endless loop, for the crash test: battle i is stored under the path "battle-<i>" with arena
// id i + 1; after each save returns, i is printed, so the parent knows the last save that completed. A restarted
// writer goes on after the battles already stored.
//
// With "PREFIX COUNT": COUNT battles under the paths "PREFIX-<i>", recorded by the player PREFIX, one save each; prints
// the number saved and exits 0 when every save was stored, 1 otherwise (with the problem on standard error).
#include "library/battlestoring.h"
#include "storage/databasemanager.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

void silenceLog(QtMsgType, const QMessageLogContext&, const QString&)
{}

ParsedReplay battle(const QString& player, qint64 arenaId, int damage, const QString& payload)
{
    return ParsedReplay::fromJson(
        {{"playerName", player},
         {"playerID", 1},
         {"arenaUniqueID", arenaId},
         {"personal", QVariantMap{{"1", QVariantMap{{"accountDBID", 1}, {"damageDealt", damage}}}}},
         {"payload", payload}});
}

int writeForever(DatabaseManager& store)
{
    const QString payload(64 * 1024, QLatin1Char('x'));
    for (int sequence = int(store.battleSummaries().size());; ++sequence) {
        const auto saved = BattleStoring::save(store, QStringLiteral("battle-%1").arg(sequence),
                                               battle(QStringLiteral("Writer"), sequence + 1, sequence, payload));
        if (saved != DatabaseManager::SaveResult::Saved)
            return 1;
        std::printf("%d\n", sequence);
        std::fflush(stdout);
    }
}

int writeBattles(DatabaseManager& store, const QString& prefix, int count)
{
    if (!store.isAvailable()) {
        std::fprintf(stderr, "store unavailable: %d\n", int(store.lastProblem()));
        return 1;
    }
    const QString payload(4 * 1024, QLatin1Char('y'));
    int saved = 0;
    for (int i = 0; i < count; ++i) {
        // Every writer records the same arenas: each recorder's battle is his own.
        const auto result = BattleStoring::save(store, QStringLiteral("%1-%2").arg(prefix).arg(i),
                                                battle(prefix, 1000 + i, i, payload));
        if (result == DatabaseManager::SaveResult::Saved)
            ++saved;
        else
            std::fprintf(stderr, "save %d failed: %d\n", i, int(store.lastProblem()));
    }
    std::printf("%d\n", saved);
    return saved == count ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    qInstallMessageHandler(silenceLog);
    QCoreApplication application(argc, argv);
    DatabaseManager store;
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() == 2)
        return writeBattles(store, arguments.at(0), arguments.at(1).toInt());
    return writeForever(store);
}

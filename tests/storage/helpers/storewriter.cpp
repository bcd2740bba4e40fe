// Saves battles into the store in an endless loop, for the crash test. Battle i is stored under the path
// "battle-<i>" with arena id i + 1; after each save returns, i is printed, so the parent knows the last save that
// completed. A restarted writer goes on after the battles already stored.
#include "storage/databasemanager.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

void silenceLog(QtMsgType, const QMessageLogContext&, const QString&)
{}

ParsedReplay battle(int sequence, const QString& payload)
{
    return ParsedReplay::fromJson(
        {{"playerName", "Writer"},
         {"playerID", 1},
         {"arenaUniqueID", sequence + 1},
         {"personal", QVariantMap{{"1", QVariantMap{{"accountDBID", 1}, {"damageDealt", sequence}}}}},
         {"payload", payload}});
}

} // namespace

int main(int argc, char* argv[])
{
    qInstallMessageHandler(silenceLog);
    QCoreApplication application(argc, argv);
    DatabaseManager store;
    const QString payload(64 * 1024, QLatin1Char('x'));
    for (int sequence = int(store.battleSummaries().size());; ++sequence) {
        const auto saved = store.saveReplayData(QStringLiteral("battle-%1").arg(sequence), battle(sequence, payload));
        if (saved != DatabaseManager::SaveResult::Saved)
            return 1;
        std::printf("%d\n", sequence);
        std::fflush(stdout);
    }
}

// Saves records into the replay store in an endless loop, for the crash test.
// Record "slot<i % 5>" carries {"sequence": i, "payload": ...}; after each save
// the sequence number is printed, so the parent knows the last completed save.
#include "storage/databasemanager.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

constexpr int slotCount = 5;

void silenceLog(QtMsgType, const QMessageLogContext&, const QString&)
{}

int lastSequence(const DatabaseManager& store)
{
    int last = -1;
    for (const QVariant& record : store.getAllReplays())
        last = std::max(last, record.toMap().value("analysisData").toMap().value("sequence").toInt());
    return last;
}

} // namespace

int main(int argc, char* argv[])
{
    qInstallMessageHandler(silenceLog);
    QCoreApplication application(argc, argv);
    DatabaseManager store;
    const QString payload(64 * 1024, QLatin1Char('x'));
    for (int sequence = lastSequence(store) + 1;; ++sequence) {
        const QVariantMap data{{"sequence", sequence}, {"payload", payload}};
        if (!store.saveReplayData(QStringLiteral("slot%1").arg(sequence % slotCount), data))
            return 1;
        std::printf("%d\n", sequence);
        std::fflush(stdout);
    }
}

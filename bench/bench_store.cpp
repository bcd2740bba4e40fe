// A store of 1,000 battles built from the real replays: start-up load, adding one
// record, profile recalculation and peak memory, each next to its bare floor.
#include "benchsupport.h"
#include "storage/databasemanager.h"
#include "ui/profile/playerprofilepage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace {

constexpr int records = 1000;
constexpr int repeatCount = 5;

double bestMs(const std::function<void()>& work, int repeats = repeatCount)
{
    return BenchSupport::bestMilliseconds(work, repeats);
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

long peakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

void row(const char* what, double ms, const char* floorWhat, double floorMs)
{
    std::printf("%-34s %9.2f ms   %-30s %9.2f ms   ratio %.2f\n", what, ms, floorWhat, floorMs, ms / floorMs);
}

} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir dataHome;
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(BenchSupport::silenceLog);
    QApplication application(argc, argv);

    const QList<QVariantMap> replays = BenchSupport::parsedRealReplays();
    if (replays.isEmpty()) {
        std::fprintf(stderr, "no replays in %s\n", VARNHOLT_REPLAYS_DIR);
        return 1;
    }

    // The file that 1,000 saves would leave, written in one go.
    QString storePath;
    {
        DatabaseManager empty;
        storePath = empty.storeFilePath();
    }
    const QByteArray fileBytes = BenchSupport::storeFileOf(replays, records);
    if (!BenchSupport::writeFile(storePath, fileBytes))
        return 1;
    std::printf("store: %d records, %.1f MiB\n", records, fileBytes.size() / 1048576.0);

    const double bareParse = bestMs([&] { QJsonDocument::fromJson(fileBytes); });
    const double load = bestMs([&] { DatabaseManager store; }, 3);
    row("start-up load", load, "QJsonDocument::fromJson", bareParse);

    DatabaseManager store;
    const QVariantMap extra = replays.first();
    int added = 0;
    const double addOne =
        bestMs([&] { store.saveReplayData(QStringLiteral("/replays/extra-%1.wotreplay").arg(added++), extra); });
    const QByteArray grown = readAll(storePath);
    const QString plainPath = dataHome.filePath(QStringLiteral("plain.json"));
    const double plainWrite = bestMs([&] {
        QFile file(plainPath);
        file.open(QIODevice::WriteOnly);
        file.write(grown);
    });
    row("saveReplayData (one more record)", addOne, "plain QFile::write", plainWrite);
    // The store syncs its file to disk before replacing the old one, so a power cut
    // cannot leave it empty; this is the floor of that durable write.
    const double durableWrite = bestMs([&] {
        QFile file(plainPath);
        file.open(QIODevice::WriteOnly);
        file.write(grown);
        file.flush();
        fsync(file.handle());
    });
    row("saveReplayData (one more record)", addOne, "QFile::write + fsync", durableWrite);

    PlayerProfilePage page(&store);
    const double recalculation = bestMs([&] { page.recalculateAndDisplay(); });
    std::printf("%-34s %9.2f ms\n", "profile recalculation", recalculation);
    std::printf("%-34s %9ld MiB\n", "peak memory (RSS)", peakMemoryMiB());
    return 0;
}

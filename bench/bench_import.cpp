// Importing a folder of many replay files (1,000 by default; the first argument sets another count), made of copies of
// the real replays: the parallel import into a fresh store next to reading the same files one after the other on one
// thread, the storing alone, and the import's peak memory for 200 and for 1,000 files, each in a process of its own.
#include "background/backgroundpool.h"
#include "benchsupport.h"
#include "library/battlestoring.h"
#include "library/replayimport.h"
#include "replay/replayparser.h"
#include "storage/databasemanager.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThreadPool>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <optional>

namespace {

constexpr int defaultFiles = 1000;
constexpr int smallImportFiles = 200;
constexpr int largeImportFiles = 1000;
// Battles per saveBattles call when the storing is timed alone, as the import stores them.
constexpr qsizetype storingBatch = 16;
// Re-runs this program as a process that only imports: <flag> <folder> <file count>.
const QString peakMemoryChildFlag = QStringLiteral("--peak-memory-of-import");
const QByteArray arenaIdKey = QByteArrayLiteral("\"arenaUniqueID\": ");

struct Timing
{
    double wallMs = 0;
    double processorMs = 0; // every thread of the process together
};

class Stopwatch final
{
public:
    Stopwatch()
        : m_processorStart(std::clock())
    {
        m_wall.start();
    }

    // std::clock is the processor time of the whole process where it matters here (Linux); elsewhere it may be wall
    // time, which only makes the "cores busy" figure read 1.
    Timing elapsed() const
    {
        return {m_wall.nsecsElapsed() / 1e6, (std::clock() - m_processorStart) * 1000.0 / CLOCKS_PER_SEC};
    }

private:
    QElapsedTimer m_wall;
    std::clock_t m_processorStart;
};

double filesPerSecond(qsizetype files, double ms)
{
    return files / (ms / 1000.0);
}

void row(const char* what, qsizetype files, const Timing& timing)
{
    std::printf("%-36s %9.0f ms %8.1f files/s   processor %9.0f ms (%.2f cores busy)\n", what, timing.wallMs,
                filesPerSecond(files, timing.wallMs), timing.processorMs, timing.processorMs / timing.wallMs);
}

// The store of this process in a fresh folder of its own: XDG_DATA_HOME where the platform reads it, Qt's test
// location (emptied first) elsewhere, so that the user's store is never touched.
void useFreshStoreFolder(const QTemporaryDir& dataHome)
{
    qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
    if (QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).startsWith(dataHome.path()))
        return;
    QStandardPaths::setTestModeEnabled(true);
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
}

// A copy is a battle of its own, as in a player's folder, only when its arena id differs: the store keeps one file
// per battle and would skip the rest as duplicates. The id's last digits become the copy's index, so the file keeps
// its size and its JSON stays valid. A recording without results has no id and is stored each time anyway.
QByteArray withOwnArenaId(QByteArray replay, int index)
{
    constexpr int indexDigits = 6;
    const qsizetype key = replay.indexOf(arenaIdKey);
    if (key < 0)
        return replay;
    qsizetype end = key + arenaIdKey.size();
    while (end < replay.size() && std::isdigit(static_cast<unsigned char>(replay.at(end))))
        ++end;
    const QByteArray digits = QByteArray::number(index).rightJustified(indexDigits, '0');
    const qsizetype start = std::max(key + arenaIdKey.size(), end - digits.size());
    replay.replace(start, end - start, digits.right(end - start));
    return replay;
}

QList<QByteArray> realReplayBytes()
{
    const QDir folder(QStringLiteral(VARNHOLT_REPLAYS_DIR));
    QList<QByteArray> replays;
    for (const QString& name : folder.entryList({QStringLiteral("*.wotreplay")}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            replays << file.readAll();
    }
    return replays;
}

// `count` files in `folder`, named in the order they are made, the real replays in turn. Empty when one could not be
// written.
QStringList copyReplays(const QList<QByteArray>& replays, const QString& folder, int count)
{
    QStringList files;
    files.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("battle-%1.wotreplay").arg(i, 5, 10, QChar(u'0')));
        if (!BenchSupport::writeFile(path, withOwnArenaId(replays.at(i % replays.size()), i)))
            return {};
        files << path;
    }
    return files;
}

// Peak resident size of this process in KiB, where the system tells it.
std::optional<qint64> peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return std::nullopt;
}

ReplayImport::ImportSummary importIntoFreshStore(const QStringList& files)
{
    const QTemporaryDir dataHome;
    useFreshStoreFolder(dataHome);
    DatabaseManager store;
    return ReplayImport::importReplays(store, files);
}

qsizetype parseOneAfterAnother(const QStringList& files)
{
    const ReplayParser parser;
    qsizetype read = 0;
    for (const QString& file : files)
        read += parser.parseReplay(file) ? 1 : 0;
    return read;
}

// The import's work on the calling thread without the reading: each battle summed up, compressed and written, in
// batches as the import stores them. The parsed real replays stand in for the copies, each with its own path and id.
Timing storeAlone(const QStringList& files)
{
    const QList<ParsedReplay> parsed = BenchSupport::parsedRealReplays();
    const QTemporaryDir dataHome;
    useFreshStoreFolder(dataHome);
    DatabaseManager store;
    QList<StoredBattle> batch;
    const Stopwatch stopwatch;
    for (qsizetype i = 0; i < files.size(); ++i) {
        batch.append(BattleStoring::storedBattleOf(
            files.at(i), BenchSupport::battleCopy(parsed.at(i % parsed.size()), files.at(i), quint64(i + 1))));
        if (batch.size() == storingBatch || i + 1 == files.size()) {
            store.saveBattles(batch);
            batch.clear();
        }
    }
    return stopwatch.elapsed();
}

// In a process of its own: imports the first `count` files of `folder` and prints the peak resident size in KiB, or
// "n/a".
int reportPeakMemoryOfImport(const QString& folder, int count)
{
    const QStringList files = ReplayImport::replayFilesUnder({folder}).mid(0, count);
    const ReplayImport::ImportSummary summary = importIntoFreshStore(files);
    const std::optional<qint64> peak = peakResidentKiB();
    std::printf("%s %lld\n", peak ? QByteArray::number(*peak).constData() : "n/a",
                static_cast<long long>(summary.imported + summary.withoutResults));
    return 0;
}

struct PeakMemory
{
    QString kib; // "n/a" where the system does not tell
    QString stored;
};

PeakMemory peakMemoryOfImportInChild(const QString& folder, int count)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {peakMemoryChildFlag, folder, QString::number(count)});
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        return {QStringLiteral("n/a"), QStringLiteral("?")};
    const QStringList words = QString::fromLocal8Bit(child.readAllStandardOutput()).split(u' ', Qt::SkipEmptyParts);
    return {words.value(0, QStringLiteral("n/a")), words.value(1, QStringLiteral("?")).trimmed()};
}

void printPeakMemory(const QString& folder)
{
    const PeakMemory small = peakMemoryOfImportInChild(folder, smallImportFiles);
    const PeakMemory large = peakMemoryOfImportInChild(folder, largeImportFiles);
    const auto line = [](int files, const PeakMemory& peak) {
        bool known = false;
        const double mib = peak.kib.toLongLong(&known) / 1024.0;
        if (known)
            std::printf("peak memory of importing %4d files   %9.1f MiB   (%s battles stored)\n", files, mib,
                        qPrintable(peak.stored));
        else
            std::printf("peak memory of importing %4d files         n/a\n", files);
    };
    line(smallImportFiles, small);
    line(largeImportFiles, large);
    bool smallKnown = false;
    bool largeKnown = false;
    const double smallKib = small.kib.toDouble(&smallKnown);
    const double largeKib = large.kib.toDouble(&largeKnown);
    if (smallKnown && largeKnown)
        std::printf("  %d files next to %d: ratio %.2f (goal: at most 1.20)\n", largeImportFiles, smallImportFiles,
                    largeKib / smallKib);
}

// Wall times mean little on a busy machine; the processor time of each file does not depend on the others running
// there, and bounds what the import can reach on two cores of its own: every file's work spread evenly over both.
void printProcessorBound(qsizetype files, const Timing& parsing, const Timing& storing, const Timing& importing)
{
    constexpr double cores = 2;
    const double parseMs = parsing.processorMs / files;
    const double importMs = importing.processorMs / files;
    std::printf("  processor time per file: parse %.1f ms, storing %.1f ms, import %.1f ms\n", parseMs,
                storing.processorMs / files, importMs);
    std::printf("  on %.0f free cores the import could reach at most %.2f x the one-thread parse\n", cores,
                cores * parseMs / importMs);
}

} // namespace

int main(int argc, char* argv[])
{
    qInstallMessageHandler(BenchSupport::silenceLog);
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.value(1) == peakMemoryChildFlag)
        return reportPeakMemoryOfImport(arguments.value(2), arguments.value(3).toInt());

    const int fileCount = argc > 1 ? std::max(1, arguments.value(1).toInt()) : defaultFiles;
    const QList<QByteArray> replays = realReplayBytes();
    const QTemporaryDir folder;
    if (replays.isEmpty() || !folder.isValid()) {
        std::fprintf(stderr, "no replays in %s, or no temporary folder\n", VARNHOLT_REPLAYS_DIR);
        return 1;
    }
    const QStringList copies = copyReplays(replays, folder.path(), std::max(fileCount, largeImportFiles));
    if (copies.isEmpty()) {
        std::fprintf(stderr, "cannot write the copies into %s\n", qPrintable(folder.path()));
        return 1;
    }
    const QStringList files = copies.mid(0, fileCount);
    std::printf("%d files, copies of %lld real replays, %d threads in the pool\n", fileCount,
                static_cast<long long>(replays.size()), BackgroundPool::instance()->maxThreadCount());

    Stopwatch stopwatch;
    const qsizetype read = parseOneAfterAnother(files);
    const Timing parsing = stopwatch.elapsed();
    row("parse one after another (1 thread)", files.size(), parsing);
    const Timing storing = storeAlone(files);
    row("storing alone (1 thread)", files.size(), storing);

    stopwatch = Stopwatch();
    const ReplayImport::ImportSummary summary = importIntoFreshStore(files);
    const Timing importing = stopwatch.elapsed();
    row("importReplays", files.size(), importing);
    std::printf("  %lld read; imported %lld, without results %lld, skipped %lld, failed %lld\n",
                static_cast<long long>(read), static_cast<long long>(summary.imported),
                static_cast<long long>(summary.withoutResults), static_cast<long long>(summary.skipped),
                static_cast<long long>(summary.failed));
    std::printf("  import next to the one-thread parse: %.2f x as many files/s (goal: at least 1.60 on two cores)\n",
                parsing.wallMs / importing.wallMs);

    printProcessorBound(files.size(), parsing, storing, importing);

    printPeakMemory(folder.path());
    return 0;
}

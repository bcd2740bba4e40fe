// Opening stored battles as the window does: a store of the real replays, a report view the size of a laptop's
// window, each battle chosen in turn. Prints how long a battle takes from being chosen until its report is whole (the
// map and the replay tab included) and its first screen drawn in the window, and the longest stretch the window's
// thread spent on one event meanwhile.
#include "benchsupport.h"
#include "library/battlestoring.h"
#include "replay/replayparser.h"
#include "storage/databasemanager.h"
#include "ui/analysis/reportpageview.h"
#include "ui/analysis/reportview.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int rounds = 3;
constexpr auto completionLimit = std::chrono::seconds(30);

// Times every event the window's thread handles at the outermost level: the longest is the longest time the window
// could not answer the user.
class TimedApplication final : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (m_depth++ > 0) {
            const bool handled = QApplication::notify(receiver, event);
            --m_depth;
            return handled;
        }
        QElapsedTimer timer;
        timer.start();
        const bool handled = QApplication::notify(receiver, event);
        --m_depth;
        m_longestMs = std::max(m_longestMs, timer.nsecsElapsed() / 1e6);
        return handled;
    }

    // The longest so far, counting a stretch of the caller's own too.
    void account(double ms) { m_longestMs = std::max(m_longestMs, ms); }
    double takeLongest() { return std::exchange(m_longestMs, 0.0); }

private:
    int m_depth = 0;
    double m_longestMs = 0;
};

QStringList storeRealReplays(DatabaseManager& store)
{
    const QDir folder(QStringLiteral(VARNHOLT_REPLAYS_DIR));
    const ReplayParser parser;
    QStringList stored;
    for (const QString& name : folder.entryList({QStringLiteral("*.wotreplay")}, QDir::Files, QDir::Name)) {
        const QString path = folder.filePath(name);
        const std::optional<ParsedReplay> replay = parser.parseReplay(path);
        if (replay && BattleStoring::save(store, path, *replay) == DatabaseManager::SaveResult::Saved)
            stored << path;
    }
    return stored;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char* argv[])
{
    BenchSupport::drawOffScreenUnlessTold();
    qInstallMessageHandler(BenchSupport::silenceLog);
    TimedApplication app(argc, argv);
    QTemporaryDir folder;
    DatabaseManager store(DatabaseManager::Connection::Main, folder.filePath(QStringLiteral("store.db")), {});
    const QStringList battles = storeRealReplays(store);
    if (battles.isEmpty()) {
        std::fprintf(stderr, "no battle could be stored from %s\n", VARNHOLT_REPLAYS_DIR);
        return 1;
    }

    ReportView view(&store);
    view.resize(1280 - 560, 720 - 80);
    view.show();
    // The report's pages are painted off the window's thread; the window's part ends once it has drawn the first.
    const auto* pages = view.findChild<ReportPageView*>();
    bool completed = false;
    QEventLoop loop;
    QObject::connect(&view, &ReportView::reportCompleted, &loop, [&completed] { completed = true; });
    QObject::connect(pages, &ReportPageView::reportDrawn, &loop, [&] {
        if (completed)
            loop.quit();
    });
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);

    QList<double> openMs;
    double windowThreadMs = 0;
    for (int round = 0; round < rounds; ++round) {
        for (const QString& battle : battles) {
            app.takeLongest();
            completed = false;
            QElapsedTimer timer;
            timer.start();
            view.showStoredBattle(battle);
            app.account(timer.nsecsElapsed() / 1e6);
            limit.start(completionLimit);
            loop.exec();
            if (!limit.isActive()) {
                std::fprintf(stderr, "%s did not complete\n", qPrintable(battle));
                return 1;
            }
            limit.stop();
            openMs << timer.nsecsElapsed() / 1e6;
            windowThreadMs = std::max(windowThreadMs, app.takeLongest());
        }
    }
    std::printf("open stored battle: median %.0f ms, worst %.0f ms, window thread %.0f ms\n", median(openMs),
                *std::max_element(openMs.cbegin(), openMs.cend()), windowThreadMs);
    return 0;
}

#include "ui/analysis/battleopening.h"

#include "analysis/battle/battleanalysis.h"
#include "background/backgroundpool.h"
#include "replay/replayparser.h"
#include "report/replayreport.h"
#include "storage/databasemanager.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace BattleOpening {

namespace {

// Only what the file adds to the stored battle: its positions, and the stream's times where the store has none.
void completeFromFile(ParsedReplay& stored, const ParsedReplay& read)
{
    if (read.positions && !stored.positions)
        stored.positions = read.positions;
    if (read.streamTimes && !stored.streamTimes)
        stored.streamTimes = read.streamTimes;
}

} // namespace

std::optional<OpenedBattle> openStored(const QString& storePath, const QString& filePath)
{
    std::optional<ParsedReplay> stored;
    {
        const DatabaseManager store(DatabaseManager::Connection::Worker, storePath, {});
        stored = store.getReplayData(filePath);
    }
    if (!stored)
        return std::nullopt;
    if (const std::optional<ParsedReplay> read = ReplayParser().parseReplay(filePath))
        completeFromFile(*stored, *read);
    return open(std::move(*stored));
}

OpenedBattle open(ParsedReplay replay)
{
    OpenedBattle battle;
    BattleAnalysis analysis = analyzeBattle(replay);
    battle.report = ReplayReport::buildHtml(replay, analysis, ReportMedium::Screen, battle.reportImages);
    // The analysis worked the tracks out once; the report's map drew from them, the replay tab plays them.
    battle.tracks = std::move(analysis.tracks);
    battle.missingMap = BattleMapSection::missingMap(replay, battle.tracks);
    battle.replay = std::move(replay);
    return battle;
}

} // namespace BattleOpening

BattleOpener::BattleOpener(QObject* parent)
    : QObject(parent)
    , m_watcher(new QFutureWatcher<std::optional<OpenedBattle>>(this))
{
    connect(m_watcher, &QFutureWatcherBase::finished, this, &BattleOpener::onFinished);
}

// The work running cannot be stopped; it only reads, so its end is waited for rather than left to a destroyed watcher.
BattleOpener::~BattleOpener()
{
    m_watcher->waitForFinished();
}

void BattleOpener::open(const QString& key, Work work)
{
    m_waiting = Request{key, std::move(work)};
    if (!m_busy)
        startWaiting();
    else
        m_runningWanted = false;
}

void BattleOpener::cancel()
{
    m_waiting.reset();
    m_runningWanted = false;
}

void BattleOpener::startWaiting()
{
    const Request request = *std::exchange(m_waiting, std::nullopt);
    m_busy = true;
    m_runningKey = request.key;
    m_runningWanted = true;
    m_watcher->setFuture(QtConcurrent::run(BackgroundPool::instance(), request.work));
}

void BattleOpener::onFinished()
{
    m_busy = false;
    if (m_waiting) {
        startWaiting();
        return;
    }
    if (!m_runningWanted)
        return;
    m_runningWanted = false;
    const std::optional<OpenedBattle> battle = m_watcher->result();
    if (battle)
        emit opened(m_runningKey, *battle);
    else
        emit failed(m_runningKey);
}

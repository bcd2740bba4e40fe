#include "ui/analysis/reportview.h"

#include "analysis/behavior/behavioranalyzer.h"
#include "analysis/metrics/metricscalculator.h"
#include "analysis/positions/battletracks.h"
#include "analysis/recommender/recommendersystem.h"
#include "replay/battleclock.h"
#include "replay/replaycontent.h"
#include "replay/replayparser.h"
#include "report/battlemapsection.h"
#include "report/replayreport.h"
#include "report/reportpdf.h"
#include "storage/databasemanager.h"
#include "ui/analysis/analysislook.h"
#include "ui/analysis/analysispagetexts.h"
#include "ui/analysis/minimapreplayview.h"
#include "ui/analysis/minimaptexts.h"
#include "ui/analysis/reportpdfexport.h"
#include "ui/printpreview.h"

#include <QFutureWatcher>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

using Texts = AnalysisPageTexts;

namespace {

constexpr int reportMargin = 12;
constexpr int narrowestReport = 660;

} // namespace

ReportView::ReportView(DatabaseManager* store, QWidget* parent)
    : QWidget(parent)
    , m_tabs(new QTabWidget(this))
    , m_text(new QTextEdit(this))
    , m_minimap(new MinimapReplayView(this))
    , m_metricsCalculator(new MetricsCalculator(this))
    , m_behaviorAnalyzer(new BehaviorAnalyzer(this))
    , m_recommender(new RecommenderSystem(this))
    , m_pdfExport(new ReportPdfExport(store, this))
    , m_fileReader(new QFutureWatcher<std::optional<ParsedReplay>>(this))
    , m_positionsReader(new QFutureWatcher<std::optional<ParsedReplay>>(this))
    , m_store(store)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addWidget(AnalysisLook::columnTitle(Texts::reportTitle(), this));
    m_text->setReadOnly(true);
    // Room around the report inside the document: padding on the widget would leave the document as wide as the
    // widget, a few pixels wider than its viewport, and bring a horizontal scroll bar.
    m_text->document()->setDocumentMargin(reportMargin);
    // The report is laid out to the view's width; its full-width tables round a pixel over it, which would bring a
    // scroll bar for nothing. The view is kept wide enough for the battle map, the report's widest fixed part.
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setMinimumWidth(narrowestReport);
    m_text->verticalScrollBar()->setSingleStep(20);
    AnalysisLook::addDropShadow(m_text, 10, 3);
    m_tabs->addTab(m_text, MinimapTexts::reportTab());
    m_tabs->addTab(m_minimap, MinimapTexts::replayTab());
    layout->addWidget(m_tabs);
    showInstructions();
    connect(m_fileReader, &QFutureWatcherBase::finished, this, &ReportView::onFileRead);
    connect(m_positionsReader, &QFutureWatcherBase::finished, this, &ReportView::onPositionsRead);
    connect(m_pdfExport, &ReportPdfExport::finished, this, &ReportView::pdfExportFinished);
    if (m_store)
        connect(m_store, &DatabaseManager::dataChanged, this, &ReportView::dropReportOfRemovedBattle);
}

void ReportView::setDefaultFolder(const QString& folder)
{
    m_pdfExport->setDefaultFolder(folder);
}

bool ReportView::showStoredBattle(const QString& filePath)
{
    const std::optional<ParsedReplay> stored = m_store ? m_store->getReplayData(filePath) : std::nullopt;
    if (!stored)
        return false;
    render(*stored);
    m_shownStoredBattle = filePath;
    readPositionsOf(filePath);
    return true;
}

void ReportView::dropReportOfRemovedBattle()
{
    if (m_shownStoredBattle.isEmpty() || m_store->battleSummary(m_shownStoredBattle))
        return;
    showInstructions();
}

void ReportView::readPositionsOf(const QString& filePath)
{
    m_positionsReader->setFuture(QtConcurrent::run([filePath] { return ReplayParser().parseReplay(filePath); }));
}

void ReportView::onPositionsRead()
{
    const std::optional<ParsedReplay> read = m_positionsReader->result();
    // Only for the battle still shown, and only what the file adds: its positions, which the store keeps none of, and
    // the stream's times of a battle stored before they were kept. A file gone leaves the report as it is.
    if (!m_showsReport)
        return;
    if (!read || read->filePath != m_shownReplay.filePath) {
        emit reportCompleted();
        return;
    }
    const bool addsPositions = read->positions && !m_shownReplay.positions;
    const bool addsTimes = read->streamTimes && !m_shownReplay.streamTimes;
    if (!addsPositions && !addsTimes) {
        emit reportCompleted();
        return;
    }
    ParsedReplay completed = m_shownReplay;
    if (addsPositions)
        completed.positions = read->positions;
    if (addsTimes)
        completed.streamTimes = read->streamTimes;
    const int scrolled = m_text->verticalScrollBar()->value();
    render(completed);
    m_text->verticalScrollBar()->setValue(scrolled);
    emit reportCompleted();
}

void ReportView::showBattleOfFile(const QString& filePath)
{
    m_waitingForFile = true;
    m_fileReader->setFuture(QtConcurrent::run([filePath] { return ReplayParser().parseReplay(filePath); }));
}

void ReportView::onFileRead()
{
    // Another report or status shown meanwhile stays.
    if (!std::exchange(m_waitingForFile, false))
        return;
    const std::optional<ParsedReplay> replay = m_fileReader->result();
    if (replay && ReplayContent::isUsable(*replay))
        showReplay(*replay);
    else
        showStatus(Texts::analysisFailed());
}

void ReportView::showReplay(const ParsedReplay& replay)
{
    render(replay);
    m_shownStoredBattle.clear();
}

void ReportView::render(const ParsedReplay& replay)
{
    m_text->clear();
    m_text->setHtml(ReplayReport::buildHtml(replay, *m_metricsCalculator, *m_behaviorAnalyzer, *m_recommender));
    m_shownReplay = replay;
    m_waitingForFile = false;
    showReplayOnMinimap(replay);
    setShowsReport(true);
}

void ReportView::setShowsReport(bool shows)
{
    if (std::exchange(m_showsReport, shows) != shows)
        emit reportShownChanged(shows);
}

// The tab says what the report's map section says when there is no map.
void ReportView::showReplayOnMinimap(const ParsedReplay& replay)
{
    BattleTracks tracks = battleTracks(replay);
    if (const std::optional<BattleMapSection::MissingMap> missing = BattleMapSection::missingMap(replay, tracks)) {
        m_minimap->showNotice(BattleMapSection::noticeText(*missing, replay.filePath));
        return;
    }
    m_minimap->showBattle(std::move(tracks), replay.shotEvents.value_or(QList<ShotEvent>()), battleClock(replay));
}

void ReportView::showStatus(const QString& text)
{
    m_text->setPlainText(text);
    m_minimap->showNotice(text);
    m_shownStoredBattle.clear();
    m_waitingForFile = false;
    setShowsReport(false);
}

void ReportView::showInstructions()
{
    showStatus(Texts::instructions());
}

void ReportView::exportShownReport()
{
    if (!m_showsReport) {
        QMessageBox::information(this, Texts::noReportTitle(), Texts::noReportText());
        return;
    }
    // Printed from the replay, in the report's paper look; the view shows its screen look.
    m_pdfExport->exportReplay(m_shownReplay);
}

void ReportView::previewShownReport()
{
    if (!m_showsReport) {
        QMessageBox::information(this, Texts::noReportTitle(), Texts::noReportToPreview());
        return;
    }
    PrintPreview::open(ReplayReport::buildHtml(m_shownReplay, ReportMedium::Print),
                       ReportPdf::battleLine(m_shownReplay), this);
}

void ReportView::exportStoredReports(const QStringList& filePaths)
{
    m_pdfExport->exportStored(filePaths);
}

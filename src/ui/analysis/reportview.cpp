#include "ui/analysis/reportview.h"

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
#include "ui/analysis/reportpageview.h"
#include "ui/analysis/reportpdfexport.h"
#include "ui/printpreview.h"

#include <QLabel>
#include <QMessageBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <utility>

using Texts = AnalysisPageTexts;

namespace {

constexpr int reportMargin = 12;
constexpr int narrowestReport = 660;

} // namespace

ReportView::ReportView(DatabaseManager* store, QWidget* parent)
    : QWidget(parent)
    , m_tabs(new QTabWidget(this))
    , m_pages(new ReportPageView(this))
    , m_minimap(new MinimapReplayView(this))
    , m_pdfExport(new ReportPdfExport(store, this))
    , m_opener(new BattleOpener(this))
    , m_store(store)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addWidget(AnalysisLook::columnTitle(Texts::reportTitle(), this));
    // Room around the report inside its layout: padding on the widget would leave the report as wide as the widget,
    // a few pixels wider than its viewport.
    m_pages->setMargin(reportMargin);
    // The view is kept wide enough for the battle map, the report's widest fixed part.
    m_pages->setMinimumWidth(narrowestReport);
    AnalysisLook::addDropShadow(m_pages, 10, 3);
    m_tabs->addTab(m_pages, MinimapTexts::reportTab());
    m_tabs->addTab(m_minimap, MinimapTexts::replayTab());
    layout->addWidget(m_tabs);
    showInstructions();
    connect(m_opener, &BattleOpener::opened, this, &ReportView::onOpened);
    connect(m_opener, &BattleOpener::failed, this, &ReportView::onOpeningFailed);
    connect(m_pages, &ReportPageView::reportReady, this, &ReportView::reportCompleted);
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
    if (!m_store || !m_store->battleSummary(filePath))
        return false;
    m_openingStored = true;
    m_opener->open(filePath, [storePath = m_store->storeFilePath(), filePath] {
        return BattleOpening::openStored(storePath, filePath);
    });
    return true;
}

void ReportView::dropReportOfRemovedBattle()
{
    if (m_shownStoredBattle.isEmpty() || m_store->battleSummary(m_shownStoredBattle))
        return;
    showInstructions();
}

void ReportView::showBattleOfFile(const QString& filePath)
{
    m_openingStored = false;
    m_opener->open(filePath, [filePath]() -> std::optional<OpenedBattle> {
        std::optional<ParsedReplay> replay = ReplayParser().parseReplay(filePath);
        if (!replay || !ReplayContent::isUsable(*replay))
            return std::nullopt;
        return BattleOpening::open(std::move(*replay));
    });
}

// The report is complete once the view has its first screen painted (ReportPageView::reportReady).
void ReportView::onOpened(const QString& filePath, const OpenedBattle& battle)
{
    // The same battle again (the store changed) keeps the place the reader had reached.
    const bool sameBattle = m_showsReport && filePath == m_shownReplay.filePath;
    render(battle, sameBattle ? ReportPageView::Place::Kept : ReportPageView::Place::Top);
    m_shownStoredBattle = m_openingStored ? filePath : QString();
}

// A stored battle removed meanwhile, or a file that gives no battle.
void ReportView::onOpeningFailed()
{
    if (m_openingStored)
        showInstructions();
    else
        showStatus(Texts::analysisFailed());
    emit reportCompleted();
}

void ReportView::render(const OpenedBattle& battle, ReportPageView::Place place)
{
    m_pages->showReport(battle.report, place, battle.reportImages);
    m_shownReplay = battle.replay;
    showOnMinimap(battle);
    setShowsReport(true);
}

void ReportView::setShowsReport(bool shows)
{
    if (std::exchange(m_showsReport, shows) != shows)
        emit reportShownChanged(shows);
}

// The tab says what the report's map section says when there is no map.
void ReportView::showOnMinimap(const OpenedBattle& battle)
{
    if (battle.missingMap) {
        m_minimap->showNotice(BattleMapSection::noticeText(*battle.missingMap, battle.replay.filePath));
        return;
    }
    m_minimap->showBattle(battle.tracks, battle.replay.shotEvents.value_or(QList<ShotEvent>()),
                          battleClock(battle.replay));
}

void ReportView::showStatus(const QString& text)
{
    m_pages->showText(text);
    m_minimap->showNotice(text);
    m_shownStoredBattle.clear();
    // A report still being made would replace what the status says.
    m_opener->cancel();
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

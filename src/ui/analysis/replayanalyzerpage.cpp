/*
 * Puts together the replay library page: a button row, a shared progress bar, and a splitter
 * holding the battle table and the report view, with an ImportController that feeds both. The
 * constructor builds the layout first, because the controller takes the progress bar. connectParts
 * then wires the buttons, the table's choices and the controller's signals to the report and the
 * table. While a single file imports, busyChanged disables the controls. The export button is
 * enabled only when the controls are enabled and a report is shown.
 */
#include "ui/analysis/replayanalyzerpage.h"
#include "library/storeproblemtexts.h"

#include "storage/databasemanager.h"
#include "ui/analysis/analysispagetexts.h"
#include "ui/analysis/battletable.h"
#include "ui/analysis/importcontroller.h"
#include "ui/analysis/reportview.h"
#include "ui/flowlayout.h"
#include "ui/storemessages.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSplitter>
#include <QVBoxLayout>

using Texts = AnalysisPageTexts;

namespace {

// How the splitter shares the page's width: the table, the report.
constexpr int tableShare = 2;
constexpr int reportShare = 3;
// The splitter takes its first sizes in pixels and scales them to its width: large enough to be above the minimums.
constexpr int splitterUnit = 400;

// The QSettings keys under which saveLayout and restoreLayout keep the splitter, the table's
// columns and its filter.
const QString splitterKey = QStringLiteral("analysis/splitter");
const QString columnsKey = QStringLiteral("analysis/columns");
const QString filterKey = QStringLiteral("analysis/filter");

} // namespace

ReplayAnalyzerPage::ReplayAnalyzerPage(DatabaseManager* store, QWidget* parent)
    : QWidget(parent)
    , m_store(store)
{
    setStyleSheet(Texts::pageStyleSheet);
    buildLayout();
    // The controller gets the progress bar built just above, and the page as the window its
    // dialogs open over.
    m_import = new ImportController(store, m_progressBar, this);
    connectParts();
    // Sets the export button's first state, which is off until a report is shown.
    updateExportButton();
}

void ReplayAnalyzerPage::buildLayout()
{
    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(10, 10, 10, 10);
    mainLayout->setSpacing(8);
    mainLayout->addLayout(buildButtonRow());

    m_progressBar = new QProgressBar(this);
    // A range of 0 to 1 with value 0 and an empty format shows an empty bar until an import sets
    // it.
    m_progressBar->setRange(0, 1);
    m_progressBar->setValue(0);
    m_progressBar->setAlignment(Qt::AlignCenter);
    m_progressBar->setTextVisible(true);
    m_progressBar->setFormat(QString());
    mainLayout->addWidget(m_progressBar);

    // Side by side, so that the report has the page's whole height; the user moves the border between them.
    m_splitter = new QSplitter(Qt::Horizontal, this);
    m_splitter->setObjectName(QStringLiteral("librarySplitter"));
    m_splitter->setChildrenCollapsible(false);
    m_table = new BattleTable(m_store, m_splitter);
    m_report = new ReportView(m_store, m_splitter);
    m_splitter->addWidget(m_table);
    m_splitter->addWidget(m_report);
    m_splitter->setStretchFactor(0, tableShare);
    m_splitter->setStretchFactor(1, reportShare);
    // With shares of 2 and 3, the first sizes are 800 and 1200 pixels, which the splitter scales
    // to its width in that ratio.
    resetSplitter();
    mainLayout->addWidget(m_splitter, 1);
}

void ReplayAnalyzerPage::resetSplitter()
{
    m_splitter->setSizes({tableShare * splitterUnit, reportShare * splitterUnit});
}

void ReplayAnalyzerPage::saveLayout(QSettings& settings) const
{
    settings.setValue(splitterKey, m_splitter->saveState());
    settings.setValue(columnsKey, m_table->columnState());
    settings.setValue(filterKey, m_table->filterState());
}

void ReplayAnalyzerPage::restoreLayout(const QSettings& settings)
{
    // A missing or unreadable saved state, as on a first run, makes restoreState fail, so the
    // default shares apply.
    if (!m_splitter->restoreState(settings.value(splitterKey).toByteArray()))
        resetSplitter();
    m_table->restoreColumnState(settings.value(columnsKey).toByteArray());
    m_table->restoreFilterState(settings.value(filterKey).toMap());
}

void ReplayAnalyzerPage::resetLayout()
{
    resetSplitter();
    m_table->resetLayout();
}

void ReplayAnalyzerPage::chooseFilesToOpen()
{
    m_import->chooseFiles();
}

void ReplayAnalyzerPage::exportShownReport()
{
    m_report->exportShownReport();
}

void ReplayAnalyzerPage::previewShownReport()
{
    m_report->previewShownReport();
}

void ReplayAnalyzerPage::exportCsv()
{
    m_table->exportCsv();
}

void ReplayAnalyzerPage::focusSearch()
{
    m_table->focusSearch();
}

void ReplayAnalyzerPage::deleteSelected()
{
    m_table->deleteSelected();
}

qsizetype ReplayAnalyzerPage::storedBattleCount() const
{
    return m_table->battleCount();
}

bool ReplayAnalyzerPage::showsReport() const
{
    return m_report->showsReport();
}

QLayout* ReplayAnalyzerPage::buildButtonRow()
{
    // The buttons wrap onto a second line in a narrow window.
    auto* row = new FlowLayout(nullptr, 8, 6);
    m_selectButton = new QPushButton(Texts::selectButton(), this);
    m_importButton = new QPushButton(Texts::importButton(), this);
    m_deleteButton = new QPushButton(Texts::deleteButton(), this);
    m_exportButton = new QPushButton(Texts::exportButton(), this);
    for (QPushButton* button : {m_selectButton, m_importButton, m_deleteButton, m_exportButton}) {
        button->setCursor(Qt::PointingHandCursor);
        row->addWidget(button);
    }
    m_selectButton->setToolTip(Texts::supportedFilesLabel());
    return row;
}

void ReplayAnalyzerPage::connectParts()
{
    connect(m_selectButton, &QPushButton::clicked, m_import, &ImportController::chooseFiles);
    connect(m_importButton, &QPushButton::clicked, m_import, &ImportController::chooseFolder);
    connect(m_deleteButton, &QPushButton::clicked, m_table, &BattleTable::deleteSelected);
    connect(m_exportButton, &QPushButton::clicked, m_report, &ReportView::exportShownReport);

    connect(m_table, &BattleTable::battleChosen, this, [this](const QString& filePath) {
        // A battle the report cannot show from the store is shown from its file instead.
        if (!m_report->showStoredBattle(filePath))
            m_report->showBattleOfFile(filePath);
    });
    connect(m_table, &BattleTable::pdfExportRequested, m_report, &ReportView::exportStoredReports);
    connect(m_report, &ReportView::reportShownChanged, this, [this](bool shown) {
        updateExportButton();
        // The export button follows the report, and the page passes the change on to its own
        // listeners.
        emit reportShownChanged(shown);
    });
    connect(m_table, &BattleTable::importRequested, this,
            [this](const QString& folder) { m_import->importReplays({folder}); });

    connect(m_import, &ImportController::busyChanged, this, [this](bool busy) { setControlsEnabled(!busy); });
    connect(m_import, &ImportController::statusChanged, m_report, &ReportView::showStatus);
    // Stored battles go through showBattle so the table selects them too; battles the store did
    // not take are shown from their files.
    connect(m_import, &ImportController::battleStored, this, &ReplayAnalyzerPage::showBattle);
    connect(m_import, &ImportController::battleNotStored, m_report, &ReportView::showBattleOfFile);
}

void ReplayAnalyzerPage::setDefaultFolder(const QString& folder)
{
    m_import->setDefaultFolder(folder);
    m_table->setDefaultFolder(folder);
    m_report->setDefaultFolder(folder);
}

void ReplayAnalyzerPage::importReplays(const QStringList& filesOrFolders)
{
    m_import->importReplays(filesOrFolders);
}

void ReplayAnalyzerPage::openReplays(const QStringList& filesOrFolders)
{
    m_import->openReplays(filesOrFolders);
}

void ReplayAnalyzerPage::chooseFolderToImport()
{
    m_import->chooseFolder();
}

void ReplayAnalyzerPage::showBattle(const QString& filePath)
{
    // The table selects the battle only when the report could show it from the store.
    if (m_report->showStoredBattle(filePath))
        m_table->selectBattle(filePath);
}

void ReplayAnalyzerPage::showBattlesOfVehicle(const QString& vehicleName)
{
    m_table->setSearchText(vehicleName);
}

void ReplayAnalyzerPage::clearLibrary()
{
    const qsizetype battles = storedBattleCount();
    // An empty library asks nothing.
    if (battles == 0)
        return;
    if (QMessageBox::question(this, Texts::clearTitle(), Texts::clearQuestion(int(battles)),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    // Without a store there is nothing to reset, so the clear counts as done.
    const bool reset = !m_store || m_store->resetAllData();
    if (!reset)
        QMessageBox::critical(this, StoreMessages::errorTitle(),
                              StoreMessages::resetFailed().arg(StoreProblemTexts::reason(m_store->lastProblem())),
                              QMessageBox::Ok);
    // The table shows what the store still holds: nothing, or every battle when the reset failed.
    m_table->reload();
    // In both cases the report goes back to its instructions.
    m_report->showInstructions();
    if (reset)
        QMessageBox::information(this, Texts::clearedTitle(), Texts::clearedText());
}

void ReplayAnalyzerPage::setControlsEnabled(bool enabled)
{
    m_controlsEnabled = enabled;
    // The export button is left out here; updateExportButton applies the flag to it together with
    // whether a report is shown.
    for (QWidget* control : std::initializer_list<QWidget*>{m_selectButton, m_importButton, m_deleteButton, m_table})
        control->setEnabled(enabled);
    updateExportButton();
}

void ReplayAnalyzerPage::updateExportButton()
{
    m_exportButton->setEnabled(m_controlsEnabled && m_report->showsReport());
}

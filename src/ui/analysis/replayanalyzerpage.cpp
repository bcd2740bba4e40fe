#include "ui/analysis/replayanalyzerpage.h"

#include "storage/databasemanager.h"
#include "ui/analysis/analysispagetexts.h"
#include "ui/analysis/battletable.h"
#include "ui/analysis/importcontroller.h"
#include "ui/analysis/reportview.h"
#include "ui/storemessages.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

namespace Texts = AnalysisPageTexts;

namespace {

// How the splitter shares the page's height: the table, the report.
constexpr int tableShare = 2;
constexpr int reportShare = 3;
// The splitter takes its first sizes in pixels and scales them to its height: large enough to be above the minimums.
constexpr int splitterUnit = 400;

} // namespace

ReplayAnalyzerPage::ReplayAnalyzerPage(DatabaseManager* store, QWidget* parent)
    : QWidget(parent)
    , m_store(store)
{
    setStyleSheet(Texts::pageStyleSheet);
    buildLayout();
    m_import = new ImportController(store, m_progressBar, this);
    connectParts();
}

void ReplayAnalyzerPage::buildLayout()
{
    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(20, 20, 20, 20);
    mainLayout->setSpacing(14);
    mainLayout->addLayout(buildButtonRow());

    m_progressBar = new QProgressBar(this);
    m_progressBar->setRange(0, 1);
    m_progressBar->setValue(0);
    m_progressBar->setAlignment(Qt::AlignCenter);
    m_progressBar->setTextVisible(true);
    m_progressBar->setFormat(QString());
    mainLayout->addWidget(m_progressBar);

    // One above the other, each resizable: the table and the report's scoreboard both want the page's whole width.
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setChildrenCollapsible(false);
    m_table = new BattleTable(m_store, splitter);
    m_report = new ReportView(m_store, splitter);
    splitter->addWidget(m_table);
    splitter->addWidget(m_report);
    splitter->setStretchFactor(0, tableShare);
    splitter->setStretchFactor(1, reportShare);
    splitter->setSizes({tableShare * splitterUnit, reportShare * splitterUnit});
    mainLayout->addWidget(splitter, 1);
}

QLayout* ReplayAnalyzerPage::buildButtonRow()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(10);
    m_selectButton = new QPushButton(Texts::selectButton, this);
    m_importButton = new QPushButton(Texts::importButton, this);
    m_clearButton = new QPushButton(Texts::clearButton, this);
    m_clearButton->setObjectName(Texts::dangerObjectName);
    m_deleteButton = new QPushButton(Texts::deleteButton, this);
    m_exportButton = new QPushButton(Texts::exportButton, this);
    for (QPushButton* button : {m_selectButton, m_importButton, m_clearButton, m_deleteButton, m_exportButton}) {
        button->setCursor(Qt::PointingHandCursor);
        row->addWidget(button);
    }
    row->addStretch();
    auto* supportedFiles = new QLabel(Texts::supportedFilesLabel, this);
    supportedFiles->setStyleSheet(Texts::supportedFilesStyle);
    row->addWidget(supportedFiles, 0, Qt::AlignRight);
    return row;
}

void ReplayAnalyzerPage::connectParts()
{
    connect(m_selectButton, &QPushButton::clicked, m_import, &ImportController::chooseFiles);
    connect(m_importButton, &QPushButton::clicked, m_import, &ImportController::chooseFolder);
    connect(m_clearButton, &QPushButton::clicked, this, &ReplayAnalyzerPage::clearStore);
    connect(m_deleteButton, &QPushButton::clicked, m_table, &BattleTable::deleteSelected);
    connect(m_exportButton, &QPushButton::clicked, m_report, &ReportView::exportShownReport);

    connect(m_table, &BattleTable::battleChosen, this, [this](const QString& filePath) {
        if (!m_report->showStoredBattle(filePath))
            m_report->showBattleOfFile(filePath);
    });
    connect(m_table, &BattleTable::pdfExportRequested, m_report, &ReportView::exportStoredReports);

    connect(m_import, &ImportController::busyChanged, this, [this](bool busy) { setControlsEnabled(!busy); });
    connect(m_import, &ImportController::statusChanged, m_report, &ReportView::showStatus);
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
    if (m_report->showStoredBattle(filePath))
        m_table->selectBattle(filePath);
}

void ReplayAnalyzerPage::showBattlesOfVehicle(const QString& vehicleName)
{
    m_table->setSearchText(vehicleName);
}

void ReplayAnalyzerPage::clearStore()
{
    if (QMessageBox::question(this, Texts::clearTitle, Texts::clearQuestion) != QMessageBox::Yes)
        return;
    const bool reset = !m_store || m_store->resetAllData();
    if (!reset)
        QMessageBox::critical(this, StoreMessages::errorTitle, StoreMessages::resetFailed, QMessageBox::Ok);
    // The table shows what the store still holds: nothing, or every battle when the reset failed.
    m_table->reload();
    m_report->showInstructions();
    if (reset)
        QMessageBox::information(this, Texts::clearedTitle, Texts::clearedText);
}

void ReplayAnalyzerPage::setControlsEnabled(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{m_selectButton, m_importButton, m_clearButton,
                                                            m_deleteButton, m_exportButton, m_table})
        control->setEnabled(enabled);
}

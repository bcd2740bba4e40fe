#include "ui/analysis/replayanalyzerpage.h"

#include "analysis/behavior/behavioranalyzer.h"
#include "analysis/metrics/metricscalculator.h"
#include "analysis/recommender/recommendersystem.h"
#include "library/battlecsv.h"
#include "library/battlefilter.h"
#include "library/battletablemodel.h"
#include "library/importrunner.h"
#include "replay/replaykeys.h"
#include "replay/replayparser.h"
#include "report/replayreport.h"
#include "report/reportpdf.h"
#include "storage/databasemanager.h"
#include "ui/analysis/analysispagetexts.h"
#include "ui/analysis/analysisprogress.h"
#include "ui/analysis/battlefilterbar.h"
#include "ui/storemessages.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <array>

namespace Texts = AnalysisPageTexts;

namespace {

constexpr int progressIntervalMs = 140;
// Room above and below the text of a row; every row has the same height, so ten thousand of them scroll smoothly.
constexpr int rowPadding = 10;
// The table's narrowest starting column widths, in the order of BattleColumns; a wider title widens its column.
constexpr std::array<int, BattleColumns::Count> columnWidths{132, 110, 130, 130, 56, 56, 56, 56, 100};
constexpr int headerPadding = 22;
// How the splitter shares the page's width: the table, the report.
constexpr int tableShare = 2;
constexpr int reportShare = 3;
// The splitter takes its first sizes in pixels and scales them to its width: large enough to be above the minimums.
constexpr int splitterUnit = 400;

void addDropShadow(QWidget* widget, qreal blurRadius, qreal offsetY)
{
    auto* shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setBlurRadius(blurRadius);
    shadow->setOffset(0, offsetY);
    shadow->setColor(QColor(0, 0, 0, 160));
    widget->setGraphicsEffect(shadow);
}

QLabel* columnTitle(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(Texts::columnTitleStyle);
    return label;
}

QString entryName(const QString& filePath)
{
    return Texts::listEntry.arg(QFileInfo(filePath).fileName());
}

QString pdfPathIn(const QString& folder, const QString& replayPath)
{
    return QDir(folder).filePath(QFileInfo(replayPath).completeBaseName() + Texts::pdfSuffix);
}

} // namespace

ReplayAnalyzerPage::ReplayAnalyzerPage(DatabaseManager* store, QWidget* parent)
    : QWidget(parent)
    , m_defaultFolder(QDir::homePath())
    , m_store(store)
{
    setStyleSheet(Texts::pageStyleSheet);
    m_battleModel = new BattleTableModel(this);
    m_battleProxy = new BattleFilterProxy(this);
    m_battleProxy->setSourceModel(m_battleModel);
    buildLayout();
    m_parser = new ReplayParser(this);
    m_metricsCalculator = new MetricsCalculator(this);
    m_behaviorAnalyzer = new BehaviorAnalyzer(this);
    m_recommender = new RecommenderSystem(this);
    m_importRunner = new ImportRunner(this);
    connectSignals();
    reloadBattles();
}

ReplayAnalyzerPage::~ReplayAnalyzerPage()
{
    // A running parse calls m_parser, a child that dies after this body.
    m_watcher.waitForFinished();
}

void ReplayAnalyzerPage::setDefaultFolder(const QString& folder)
{
    m_defaultFolder = folder.isEmpty() ? QDir::homePath() : folder;
}

void ReplayAnalyzerPage::buildLayout()
{
    auto* mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(20, 20, 20, 20);
    mainLayout->setSpacing(14);

    auto* topRow = new QHBoxLayout;
    topRow->setSpacing(10);
    m_selectButton = new QPushButton(Texts::selectButton, this);
    m_importButton = new QPushButton(Texts::importButton, this);
    m_clearButton = new QPushButton(Texts::clearButton, this);
    m_clearButton->setObjectName(Texts::dangerObjectName);
    m_deleteButton = new QPushButton(Texts::deleteButton, this);
    m_exportButton = new QPushButton(Texts::exportButton, this);
    for (QPushButton* button : {m_selectButton, m_importButton, m_clearButton, m_deleteButton, m_exportButton}) {
        button->setCursor(Qt::PointingHandCursor);
        topRow->addWidget(button);
    }
    topRow->addStretch();
    auto* supportedFiles = new QLabel(Texts::supportedFilesLabel, this);
    supportedFiles->setStyleSheet(Texts::supportedFilesStyle);
    topRow->addWidget(supportedFiles, 0, Qt::AlignRight);
    mainLayout->addLayout(topRow);

    m_progressBar = new QProgressBar(this);
    m_progressBar->setRange(0, AnalysisProgress::done);
    m_progressBar->setValue(0);
    m_progressBar->setAlignment(Qt::AlignCenter);
    m_progressBar->setTextVisible(true);
    m_progressBar->setFormat(QString());
    mainLayout->addWidget(m_progressBar);

    // One above the other, each resizable: the table and the report's scoreboard both want the page's whole width.
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(buildTableColumn());

    auto* reportColumn = new QWidget(splitter);
    auto* reportLayout = new QVBoxLayout(reportColumn);
    reportLayout->setSpacing(10);
    reportLayout->addWidget(columnTitle(Texts::reportTitle, reportColumn));
    m_reportView = new QTextEdit(reportColumn);
    m_reportView->setReadOnly(true);
    showStatusText(Texts::instructions);
    m_reportView->verticalScrollBar()->setSingleStep(20);
    addDropShadow(m_reportView, 10, 3);
    reportLayout->addWidget(m_reportView);
    splitter->addWidget(reportColumn);
    splitter->setStretchFactor(0, tableShare);
    splitter->setStretchFactor(1, reportShare);
    splitter->setSizes({tableShare * splitterUnit, reportShare * splitterUnit});
    mainLayout->addWidget(splitter, 1);
}

QWidget* ReplayAnalyzerPage::buildTableColumn()
{
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setSpacing(8);
    layout->addWidget(columnTitle(Texts::replayListTitle, column));

    auto* filterRow = new QHBoxLayout;
    m_filterBar = new BattleFilterBar(column);
    filterRow->addWidget(m_filterBar, 1);
    m_csvButton = new QPushButton(Texts::csvButton, column);
    m_csvButton->setCursor(Qt::PointingHandCursor);
    filterRow->addWidget(m_csvButton, 0, Qt::AlignBottom);
    layout->addLayout(filterRow);

    m_table = new QTableView(column);
    setUpTable();
    addDropShadow(m_table, 8, 2);
    layout->addWidget(m_table, 1);
    return column;
}

void ReplayAnalyzerPage::setUpTable()
{
    m_table->setModel(m_battleProxy);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->setWordWrap(false);
    m_table->setShowGrid(false);
    m_table->setAlternatingRowColors(true);
    m_table->setMinimumWidth(420);
    QHeaderView* rows = m_table->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(fontMetrics().height() + rowPadding);
    QHeaderView* columns = m_table->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setStretchLastSection(true);
    columns->setHighlightSections(false);
    for (int column = 0; column < BattleColumns::Count; ++column) {
        const int titleWidth = columns->fontMetrics().horizontalAdvance(BattleColumns::title(column)) + headerPadding;
        m_table->setColumnWidth(column, std::max(columnWidths.at(column), titleWidth));
    }
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(BattleColumns::Date, Qt::DescendingOrder);
    m_table->installEventFilter(this);
}

void ReplayAnalyzerPage::connectSignals()
{
    connect(m_selectButton, &QPushButton::clicked, this, &ReplayAnalyzerPage::onSelectFileButtonClicked);
    connect(m_importButton, &QPushButton::clicked, this, &ReplayAnalyzerPage::chooseFolderToImport);
    connect(m_importRunner, &ImportRunner::progressed, this, &ReplayAnalyzerPage::handleImportProgress);
    connect(m_importRunner, &ImportRunner::finished, this,
            [this](const ReplayImport::ImportSummary& summary) { handleImportFinished(summary); });
    connect(&m_watcher, &QFutureWatcher<std::optional<ParsedReplay>>::finished, this,
            &ReplayAnalyzerPage::handleAnalysisFinished);
    connect(m_clearButton, &QPushButton::clicked, this, &ReplayAnalyzerPage::onClearReplaysButtonClicked);
    connect(m_deleteButton, &QPushButton::clicked, this, &ReplayAnalyzerPage::onDeleteSelectedClicked);
    connect(m_exportButton, &QPushButton::clicked, this, &ReplayAnalyzerPage::onExportPdfClicked);
    connect(m_csvButton, &QPushButton::clicked, this, &ReplayAnalyzerPage::onExportCsvClicked);
    connect(m_filterBar, &BattleFilterBar::filterChanged, this, &ReplayAnalyzerPage::applyFilter);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!m_movingSelection)
                    showBattleOfRow(current);
            });
    connect(m_table, &QTableView::activated, this, &ReplayAnalyzerPage::showBattleOfRow);
    connect(m_table, &QTableView::customContextMenuRequested, this, &ReplayAnalyzerPage::showContextMenu);
    if (m_store)
        connect(m_store, &DatabaseManager::dataChanged, this, &ReplayAnalyzerPage::handleStoreChanged);
}

bool ReplayAnalyzerPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_table && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        onDeleteSelectedClicked();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void ReplayAnalyzerPage::handleStoreChanged()
{
    if (!m_holdingReloads)
        reloadBattles();
}

void ReplayAnalyzerPage::reloadBattles()
{
    const QStringList selected = selectedFilePaths();
    const QString current = currentFilePath();
    QScopedValueRollback moving(m_movingSelection, true);
    m_battleModel->setBattles(m_store ? m_store->battleSummaries() : QList<BattleSummary>());
    selectBattles(selected, current);
}

void ReplayAnalyzerPage::applyFilter()
{
    QScopedValueRollback moving(m_movingSelection, true);
    m_battleProxy->setFilter(m_filterBar->filter(QDateTime::currentDateTime()));
}

QString ReplayAnalyzerPage::filePathOfRow(int row) const
{
    return m_battleProxy->index(row, 0).data(BattleTableModel::FilePathRole).toString();
}

QStringList ReplayAnalyzerPage::selectedFilePaths() const
{
    QStringList paths;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
        paths << filePathOfRow(index.row());
    return paths;
}

QString ReplayAnalyzerPage::currentFilePath() const
{
    const QModelIndex current = m_table->selectionModel()->currentIndex();
    return current.isValid() ? filePathOfRow(current.row()) : QString();
}

void ReplayAnalyzerPage::selectBattles(const QStringList& filePaths, const QString& current)
{
    QScopedValueRollback moving(m_movingSelection, true);
    const auto proxyIndex = [this](const QString& filePath) {
        const int sourceRow = m_battleModel->rowOf(filePath);
        return sourceRow < 0 ? QModelIndex() : m_battleProxy->mapFromSource(m_battleModel->index(sourceRow, 0));
    };
    QItemSelection selection;
    for (const QString& filePath : filePaths) {
        const QModelIndex index = proxyIndex(filePath);
        if (index.isValid())
            selection.select(index, index);
    }
    QItemSelectionModel* selectionModel = m_table->selectionModel();
    const QModelIndex currentIndex = proxyIndex(current);
    if (currentIndex.isValid())
        selectionModel->setCurrentIndex(currentIndex, QItemSelectionModel::NoUpdate);
    selectionModel->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (currentIndex.isValid())
        m_table->scrollTo(currentIndex);
}

void ReplayAnalyzerPage::showBattleOfRow(const QModelIndex& index)
{
    if (index.isValid())
        analyzeReplay(filePathOfRow(index.row()));
}

void ReplayAnalyzerPage::onSelectFileButtonClicked()
{
    const QStringList filePaths =
        QFileDialog::getOpenFileNames(this, Texts::openCaption, m_defaultFolder, Texts::openFilter);
    if (filePaths.isEmpty())
        return;
    // Several files go in as an import; one is analysed in view, as before.
    if (filePaths.size() > 1) {
        openReplays(filePaths);
        return;
    }
    const QString& filePath = filePaths.first();
    if (m_battleModel->rowOf(filePath) >= 0) {
        QMessageBox::information(this, Texts::duplicateTitle, Texts::duplicateText);
        return;
    }
    analyzeReplay(filePath);
}

void ReplayAnalyzerPage::analyzeReplay(const QString& filePath)
{
    if (filePath.isEmpty())
        return;
    if (m_store) {
        if (const std::optional<ParsedReplay> stored = m_store->getReplayData(filePath)) {
            buildReport(*stored);
            return;
        }
    }

    m_progressBar->setValue(0);
    m_progressBar->setFormat(Texts::progressRunning);
    setControlsEnabled(false);
    showStatusText(Texts::analysisStarted.arg(QFileInfo(filePath).fileName()));
    startProgressTimer();
    m_watcher.setFuture(QtConcurrent::run([this, filePath] { return m_parser->parseReplay(filePath); }));
}

void ReplayAnalyzerPage::handleAnalysisFinished()
{
    m_progressBar->setValue(AnalysisProgress::done);
    m_progressBar->setFormat(Texts::progressDone);
    stopProgressTimer();
    setControlsEnabled(true);

    const std::optional<ParsedReplay> parsed = m_watcher.result();
    if (!parsed || !ReplayReport::isUsable(*parsed)) {
        QMessageBox::critical(this, Texts::errorTitle, Texts::unusableReplay);
        showStatusText(Texts::analysisFailed);
        return;
    }
    const ParsedReplay& replay = *parsed;
    const QString filePath = replay.filePath;
    const DatabaseManager::SaveResult saved =
        m_store ? m_store->saveReplayData(filePath, replay) : DatabaseManager::SaveResult::Saved;
    buildReport(replay);
    if (saved == DatabaseManager::SaveResult::Saved) {
        selectBattles({filePath}, filePath);
    } else if (saved == DatabaseManager::SaveResult::DuplicateBattle) {
        // The store keeps the copy it had, which stays as its row.
        QMessageBox::information(this, Texts::storedBattleTitle, Texts::storedBattleText);
    } else {
        QMessageBox::warning(this, Texts::errorTitle, Texts::storeWriteFailed);
    }
}

void ReplayAnalyzerPage::onClearReplaysButtonClicked()
{
    const auto answer = QMessageBox::question(this, Texts::clearTitle, Texts::clearQuestion);
    if (answer != QMessageBox::Yes)
        return;
    const bool reset = !m_store || m_store->resetAllData();
    if (!reset)
        QMessageBox::critical(this, StoreMessages::errorTitle, StoreMessages::resetFailed, QMessageBox::Ok);
    // The table shows what the store still holds: nothing, or every battle when the reset failed.
    reloadBattles();
    m_reportView->clear();
    showStatusText(Texts::instructions);
    if (reset)
        QMessageBox::information(this, Texts::clearedTitle, Texts::clearedText);
}

void ReplayAnalyzerPage::onDeleteSelectedClicked()
{
    const QStringList filePaths = selectedFilePaths();
    if (filePaths.isEmpty()) {
        QMessageBox::information(this, Texts::nothingSelectedTitle, Texts::nothingSelectedText);
        return;
    }
    const QString question = filePaths.size() == 1 ? Texts::deleteQuestion.arg(entryName(filePaths.first()))
                                                   : Texts::deleteManyQuestion.arg(filePaths.size());
    if (QMessageBox::question(this, Texts::deleteTitle, question) == QMessageBox::Yes)
        deleteBattles(filePaths);
}

void ReplayAnalyzerPage::deleteBattles(const QStringList& filePaths)
{
    if (!m_store)
        return;
    {
        // Each removal is announced; the table reloads once, after the last.
        QScopedValueRollback holding(m_holdingReloads, true);
        for (const QString& filePath : filePaths)
            m_store->removeReplayData(filePath);
    }
    reloadBattles();
}

void ReplayAnalyzerPage::showContextMenu(const QPoint& position)
{
    const QModelIndex clicked = m_table->indexAt(position);
    if (!clicked.isValid())
        return;
    if (!m_table->selectionModel()->isRowSelected(clicked.row(), QModelIndex()))
        m_table->selectRow(clicked.row());
    const QStringList filePaths = selectedFilePaths();
    const QString clickedPath = filePathOfRow(clicked.row());

    QMenu menu(this);
    QAction* showInFolderAction = menu.addAction(Texts::showInFolderAction);
    showInFolderAction->setEnabled(QFileInfo::exists(clickedPath));
    connect(showInFolderAction, &QAction::triggered, this, [this, clickedPath] { showInFolder(clickedPath); });
    connect(menu.addAction(Texts::exportPdfAction), &QAction::triggered, this,
            [this, filePaths] { exportPdfs(filePaths); });
    connect(menu.addAction(Texts::deleteAction), &QAction::triggered, this,
            &ReplayAnalyzerPage::onDeleteSelectedClicked);
    menu.exec(m_table->viewport()->mapToGlobal(position));
}

void ReplayAnalyzerPage::showInFolder(const QString& filePath) const
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(filePath).absolutePath()));
}

void ReplayAnalyzerPage::exportPdfs(const QStringList& filePaths)
{
    if (!m_store || filePaths.isEmpty())
        return;
    if (filePaths.size() == 1) {
        exportOnePdf(filePaths.first());
        return;
    }
    const QString folder = QFileDialog::getExistingDirectory(this, Texts::pdfFolderCaption, m_defaultFolder);
    if (folder.isEmpty())
        return;
    for (const QString& filePath : filePaths) {
        const QString target = pdfPathIn(folder, filePath);
        const std::optional<ParsedReplay> stored = m_store->getReplayData(filePath);
        if (!stored || !ReportPdf::printReport(*stored, target)) {
            QMessageBox::critical(this, Texts::errorTitle, Texts::exportFailedText.arg(target));
            return;
        }
    }
    QMessageBox::information(this, Texts::exportedTitle, Texts::pdfsExportedText.arg(filePaths.size()).arg(folder));
}

void ReplayAnalyzerPage::exportOnePdf(const QString& filePath)
{
    const QString target = QFileDialog::getSaveFileName(this, Texts::exportCaption,
                                                        pdfPathIn(m_defaultFolder, filePath), Texts::exportFilter);
    if (target.isEmpty())
        return;
    const std::optional<ParsedReplay> stored = m_store->getReplayData(filePath);
    if (stored && ReportPdf::printReport(*stored, target))
        QMessageBox::information(this, Texts::exportedTitle, Texts::exportedText.arg(target));
    else
        QMessageBox::critical(this, Texts::errorTitle, Texts::exportFailedText.arg(target));
}

void ReplayAnalyzerPage::onExportPdfClicked()
{
    if (!m_showsReport) {
        QMessageBox::information(this, Texts::noReportTitle, Texts::noReportText);
        return;
    }
    const QString filePath = QFileDialog::getSaveFileName(
        this, Texts::exportCaption, QDir::homePath() + Texts::exportFileName, Texts::exportFilter);
    if (filePath.isEmpty())
        return;
    // Printed from the replay, in the report's paper look; the view shows its screen look.
    if (ReportPdf::printReport(m_shownReplay, filePath))
        QMessageBox::information(this, Texts::exportedTitle, Texts::exportedText.arg(filePath));
    else
        QMessageBox::critical(this, Texts::errorTitle, Texts::exportFailedText.arg(filePath));
}

void ReplayAnalyzerPage::onExportCsvClicked()
{
    const QString filePath =
        QFileDialog::getSaveFileName(this, Texts::csvCaption, m_defaultFolder + Texts::csvFileName, Texts::csvFilter);
    if (filePath.isEmpty())
        return;
    QSaveFile file(filePath);
    const bool written =
        file.open(QIODevice::WriteOnly) && BattleCsv::write(file, m_battleProxy->battles()) && file.commit();
    if (written)
        QMessageBox::information(this, Texts::exportedTitle, Texts::csvExportedText.arg(filePath));
    else
        QMessageBox::critical(this, Texts::errorTitle, Texts::csvFailedText.arg(filePath));
}

void ReplayAnalyzerPage::buildReport(const ParsedReplay& replay)
{
    m_reportView->clear();
    m_reportView->setHtml(ReplayReport::buildHtml(replay, *m_metricsCalculator, *m_behaviorAnalyzer, *m_recommender));
    m_shownReplay = replay;
    m_showsReport = true;
}

void ReplayAnalyzerPage::setControlsEnabled(bool enabled)
{
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_selectButton, m_importButton, m_clearButton, m_deleteButton, m_exportButton,
                                         m_csvButton, m_filterBar, m_table})
        control->setEnabled(enabled);
}

void ReplayAnalyzerPage::showStatusText(const QString& text)
{
    m_reportView->setPlainText(text);
    m_showsReport = false;
}

void ReplayAnalyzerPage::startProgressTimer()
{
    stopProgressTimer();
    auto* timer = new QTimer(this);
    timer->setObjectName(Texts::progressTimerName);
    timer->setInterval(progressIntervalMs);
    connect(timer, &QTimer::timeout, this, &ReplayAnalyzerPage::advanceProgress);
    timer->start();
}

void ReplayAnalyzerPage::stopProgressTimer()
{
    auto* timer = findChild<QTimer*>(Texts::progressTimerName);
    if (!timer)
        return;
    timer->stop();
    // Unnamed, so that an analysis started before the deletion runs finds only its own timer.
    timer->setObjectName(QString());
    timer->deleteLater();
}

void ReplayAnalyzerPage::advanceProgress()
{
    const int extraStep = QRandomGenerator::global()->bounded(AnalysisProgress::largestExtraStep + 1);
    m_progressBar->setValue(AnalysisProgress::nextValue(m_progressBar->value(), extraStep));
}

void ReplayAnalyzerPage::chooseFolderToImport()
{
    const QString folder = QFileDialog::getExistingDirectory(this, Texts::importCaption, m_defaultFolder);
    if (!folder.isEmpty())
        importReplays({folder});
}

void ReplayAnalyzerPage::openReplays(const QStringList& filesOrFolders)
{
    if (filesOrFolders.isEmpty() || m_importRunner->isRunning())
        return;
    importReplays(filesOrFolders);
    const QFileInfo last(filesOrFolders.constLast());
    m_showAfterImport = last.isFile() ? last.absoluteFilePath() : QString();
}

void ReplayAnalyzerPage::importReplays(const QStringList& filesOrFolders)
{
    if (m_importRunner->isRunning())
        return;
    m_showAfterImport.clear();
    m_importProgress = new QProgressDialog(Texts::importStarting, Texts::importCancel, 0, 0, this);
    m_importProgress->setWindowModality(Qt::WindowModal);
    m_importProgress->setMinimumDuration(0);
    connect(m_importProgress, &QProgressDialog::canceled, m_importRunner, &ImportRunner::cancel);
    m_importClock.start();
    m_importRunner->start(filesOrFolders);
}

void ReplayAnalyzerPage::handleImportProgress(qsizetype done, qsizetype total)
{
    if (!m_importProgress)
        return;
    m_importProgress->setMaximum(int(total));
    m_importProgress->setValue(int(done));
    const qint64 secondsLeft = done > 0 ? m_importClock.elapsed() * (total - done) / done / 1000 : 0;
    m_importProgress->setLabelText(Texts::importProgress.arg(done)
                                       .arg(total)
                                       .arg(secondsLeft / 60)
                                       .arg(secondsLeft % 60, 2, 10, QLatin1Char('0')));
}

namespace {

QString importSummaryText(const ReplayImport::ImportSummary& summary)
{
    return Texts::importSummary.arg(summary.imported)
        .arg(summary.skipped)
        .arg(summary.withoutResults)
        .arg(summary.failed);
}

QString importFailuresText(const ReplayImport::ImportSummary& summary)
{
    QStringList lines;
    for (const ReplayImport::ImportFailure& failure : summary.failures)
        lines << Texts::importFailure.arg(QFileInfo(failure.filePath).fileName(), failure.reason);
    return lines.join(u'\n');
}

} // namespace

void ReplayAnalyzerPage::handleImportFinished(const ReplayImport::ImportSummary& summary)
{
    if (m_importProgress) {
        m_importProgress->reset();
        m_importProgress->deleteLater();
        m_importProgress = nullptr;
    }
    // The table reloads when the store announces the import's battles.
    if (m_store)
        m_store->announceChangesFromElsewhere();
    const QString shown = std::exchange(m_showAfterImport, QString());
    if (!shown.isEmpty() && summary.failures.isEmpty()) {
        showStoredReport(shown);
        return;
    }
    QMessageBox box(QMessageBox::Information, summary.cancelled ? Texts::importCancelledTitle : Texts::importDoneTitle,
                    importSummaryText(summary), QMessageBox::Ok, this);
    if (!summary.failures.isEmpty())
        box.setDetailedText(importFailuresText(summary));
    box.exec();
}

void ReplayAnalyzerPage::showStoredReport(const QString& filePath)
{
    const std::optional<ParsedReplay> stored = m_store ? m_store->getReplayData(filePath) : std::nullopt;
    if (!stored)
        return;
    selectBattles({filePath}, filePath);
    buildReport(*stored);
}

void ReplayAnalyzerPage::showBattlesOfVehicle(const QString& vehicleName)
{
    m_filterBar->setSearchText(vehicleName);
}

#include "ui/analysis/replayanalyzerpage.h"

#include "analysis/behavior/behavioranalyzer.h"
#include "analysis/metrics/metricscalculator.h"
#include "analysis/recommender/recommendersystem.h"
#include "library/replayfolders.h"
#include "replay/replaykeys.h"
#include "replay/replayparser.h"
#include "report/replayreport.h"
#include "report/reportpdf.h"
#include "storage/databasemanager.h"
#include "ui/analysis/analysispagetexts.h"
#include "ui/analysis/analysisprogress.h"
#include "library/importrunner.h"
#include "ui/storemessages.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace Texts = AnalysisPageTexts;

namespace {

constexpr int progressIntervalMs = 140;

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

QString entryPath(const QListWidgetItem* item)
{
    return item->data(Qt::UserRole).toString();
}

} // namespace

ReplayAnalyzerPage::ReplayAnalyzerPage(DatabaseManager* store, QWidget* parent)
    : QWidget(parent)
    , m_store(store)
{
    setStyleSheet(Texts::pageStyleSheet);
    buildLayout();
    m_parser = new ReplayParser(this);
    m_metricsCalculator = new MetricsCalculator(this);
    m_behaviourAnalyzer = new BehaviorAnalyzer(this);
    m_recommender = new RecommenderSystem(this);
    m_importRunner = new ImportRunner(this);
    connectSignals();
    m_defaultFolder = findReplayFolder();
    loadStoredReplays();
}

ReplayAnalyzerPage::~ReplayAnalyzerPage()
{
    // A running parse calls m_parser, a child that dies after this body.
    m_watcher.waitForFinished();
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

    auto* body = new QHBoxLayout;
    body->setSpacing(18);

    auto* leftColumn = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(leftColumn);
    leftLayout->setSpacing(8);
    leftLayout->addWidget(columnTitle(Texts::replayListTitle, leftColumn));
    m_replayList = new QListWidget(leftColumn);
    m_replayList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_replayList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_replayList->setMinimumWidth(280);
    m_replayList->setMaximumWidth(360);
    addDropShadow(m_replayList, 8, 2);
    leftLayout->addWidget(m_replayList);
    body->addWidget(leftColumn, 0);

    auto* rightColumn = new QWidget(this);
    auto* rightLayout = new QVBoxLayout(rightColumn);
    rightLayout->setSpacing(10);
    rightLayout->addWidget(columnTitle(Texts::reportTitle, rightColumn));
    m_reportView = new QTextEdit(rightColumn);
    m_reportView->setReadOnly(true);
    showStatusText(Texts::instructions);
    m_reportView->verticalScrollBar()->setSingleStep(20);
    addDropShadow(m_reportView, 10, 3);
    rightLayout->addWidget(m_reportView);
    body->addWidget(rightColumn, 1);

    mainLayout->addLayout(body);
}

void ReplayAnalyzerPage::connectSignals()
{
    connect(m_selectButton, &QPushButton::clicked, this, &ReplayAnalyzerPage::onSelectFileButtonClicked);
    connect(m_importButton, &QPushButton::clicked, this, &ReplayAnalyzerPage::chooseFolderToImport);
    connect(m_importRunner, &ImportRunner::progressed, this, &ReplayAnalyzerPage::handleImportProgress);
    connect(m_importRunner, &ImportRunner::finished, this,
            [this](const ReplayImport::ImportSummary& summary) { handleImportFinished(summary); });
    connect(m_replayList, &QListWidget::itemClicked, this, &ReplayAnalyzerPage::onReplayListItemClicked);
    connect(&m_watcher, &QFutureWatcher<QVariantMap>::finished, this, &ReplayAnalyzerPage::handleAnalysisFinished);
    connect(m_clearButton, &QPushButton::clicked, this, &ReplayAnalyzerPage::onClearReplaysButtonClicked);
    connect(m_deleteButton, &QPushButton::clicked, this, &ReplayAnalyzerPage::onDeleteSelectedClicked);
    connect(m_exportButton, &QPushButton::clicked, this, &ReplayAnalyzerPage::onExportPdfClicked);
}

QString ReplayAnalyzerPage::findReplayFolder()
{
    const QString folder = ReplayFolders::findOnThisMachine();
    return folder.isEmpty() ? QDir::homePath() : folder;
}

void ReplayAnalyzerPage::loadStoredReplays()
{
    m_replayList->clear();
    if (!m_store)
        return;
    // A battle whose file has gone gets no entry but stays in the store.
    for (const BattleSummary& battle : m_store->battleSummaries()) {
        if (QFileInfo::exists(battle.filePath))
            addReplayEntry(battle.filePath);
    }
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
    if (findEntry(filePath)) {
        QMessageBox::information(this, Texts::duplicateTitle, Texts::duplicateText);
        return;
    }
    addReplayEntry(filePath);
    m_replayList->setCurrentRow(m_replayList->count() - 1);
    analyzeReplay(filePath);
}

void ReplayAnalyzerPage::onReplayListItemClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    const QString filePath = entryPath(item);
    if (!filePath.isEmpty())
        analyzeReplay(filePath);
}

void ReplayAnalyzerPage::analyzeReplay(const QString& filePath)
{
    if (filePath.isEmpty())
        return;
    if (m_store) {
        const QVariantMap stored = m_store->getReplayData(filePath);
        if (!stored.isEmpty()) {
            buildReport(stored);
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

    const QVariantMap replay = m_watcher.result();
    const QString filePath = replay.value(ReplayKeys::filePath).toString();
    if (ReplayReport::isUsable(replay)) {
        const DatabaseManager::SaveResult saved =
            m_store ? m_store->saveReplayData(filePath, replay) : DatabaseManager::SaveResult::Saved;
        buildReport(replay);
        if (saved == DatabaseManager::SaveResult::DuplicateBattle) {
            // The store keeps the copy it had; this file's entry would lead nowhere after a restart.
            if (QListWidgetItem* entry = findEntry(filePath))
                delete m_replayList->takeItem(m_replayList->row(entry));
            QMessageBox::information(this, Texts::storedBattleTitle, Texts::storedBattleText);
        } else if (saved == DatabaseManager::SaveResult::Failed) {
            QMessageBox::warning(this, Texts::errorTitle, Texts::storeWriteFailed);
        }
        return;
    }

    QMessageBox::critical(this, Texts::errorTitle, Texts::unusableReplay);
    showStatusText(Texts::analysisFailed);
    // Without "filePath" (file not opened, header unreadable) no entry matches and it stays.
    if (QListWidgetItem* entry = findEntry(filePath))
        delete m_replayList->takeItem(m_replayList->row(entry));
}

void ReplayAnalyzerPage::onClearReplaysButtonClicked()
{
    const auto answer = QMessageBox::question(this, Texts::clearTitle, Texts::clearQuestion);
    if (answer != QMessageBox::Yes)
        return;
    const bool reset = !m_store || m_store->resetAllData();
    if (!reset)
        QMessageBox::critical(this, StoreMessages::errorTitle, StoreMessages::resetFailed, QMessageBox::Ok);
    m_replayList->clear();
    m_reportView->clear();
    showStatusText(Texts::instructions);
    if (reset)
        QMessageBox::information(this, Texts::clearedTitle, Texts::clearedText);
}

void ReplayAnalyzerPage::onDeleteSelectedClicked()
{
    QListWidgetItem* item = m_replayList->currentItem();
    if (!item) {
        QMessageBox::information(this, Texts::nothingSelectedTitle, Texts::nothingSelectedText);
        return;
    }
    const auto answer = QMessageBox::question(this, Texts::deleteTitle, Texts::deleteQuestion.arg(item->text()));
    if (answer != QMessageBox::Yes)
        return;
    const QString filePath = entryPath(item);
    delete m_replayList->takeItem(m_replayList->row(item));
    if (m_store)
        m_store->removeReplayData(filePath);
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

void ReplayAnalyzerPage::buildReport(const QVariantMap& replay)
{
    m_reportView->clear();
    m_reportView->setHtml(ReplayReport::buildHtml(replay, *m_metricsCalculator, *m_behaviourAnalyzer, *m_recommender));
    m_shownReplay = replay;
    m_showsReport = true;
}

void ReplayAnalyzerPage::addReplayEntry(const QString& filePath)
{
    auto* item = new QListWidgetItem(Texts::listEntry.arg(QFileInfo(filePath).fileName()), m_replayList);
    item->setData(Qt::UserRole, filePath);
}

QListWidgetItem* ReplayAnalyzerPage::findEntry(const QString& filePath) const
{
    for (int row = 0; row < m_replayList->count(); ++row) {
        QListWidgetItem* item = m_replayList->item(row);
        if (entryPath(item) == filePath)
            return item;
    }
    return nullptr;
}

void ReplayAnalyzerPage::setControlsEnabled(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{m_selectButton, m_importButton, m_clearButton,
                                                            m_deleteButton, m_exportButton, m_replayList})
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
    if (m_store)
        m_store->announceChangesFromElsewhere();
    loadStoredReplays();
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
    const QVariantMap stored = m_store ? m_store->getReplayData(filePath) : QVariantMap();
    if (stored.isEmpty())
        return;
    if (QListWidgetItem* entry = findEntry(filePath))
        m_replayList->setCurrentItem(entry);
    buildReport(stored);
}

/*
 * Starts replay imports through an ImportRunner and reports their progress and their end in one of
 * three ways chosen at the start. A single file shows its progress in the window's bar and ends
 * with battleStored or battleNotStored and a message; several files or folders get a modal
 * progress dialog that can cancel the runner, and end either by showing the last file or with a
 * summary box. Imports asked for while the runner is busy are ignored, and m_ending and
 * m_shownFile hold the chosen ending from start until onFinished.
 */
#include "ui/analysis/importcontroller.h"

#include "library/importrunner.h"
#include "library/storeproblemtexts.h"
#include "localformat/localformat.h"
#include "report/reporttexts.h"
#include "storage/databasemanager.h"
#include "ui/analysis/analysispagetexts.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>

#include <utility>

using Texts = AnalysisPageTexts;

namespace {

QString summaryText(const ReplayImport::ImportSummary& summary)
{
    // The four counts in LocalFormat's number format, filled into the summary in this order:
    // imported, skipped, without results, failed.
    return Texts::importSummary()
        .arg(LocalFormat::wholeNumber(summary.imported))
        .arg(LocalFormat::wholeNumber(summary.skipped))
        .arg(LocalFormat::wholeNumber(summary.withoutResults))
        .arg(LocalFormat::wholeNumber(summary.failed));
}

QString failuresText(const ReplayImport::ImportSummary& summary)
{
    QStringList lines;
    // One line per failure, the file's name and its reason, for the summary box's details.
    for (const ReplayImport::ImportFailure& failure : summary.failures)
        lines << Texts::importFailure.arg(QFileInfo(failure.filePath).fileName(), failure.reason);
    return lines.join(u'\n');
}

} // namespace

ImportController::ImportController(DatabaseManager* store, QProgressBar* fileProgress, QWidget* window)
    : QObject(window)
    , m_store(store)
    , m_fileProgress(fileProgress)
    , m_window(window)
    , m_runner(new ImportRunner(this))
    , m_defaultFolder(QDir::homePath())
{
    connect(m_runner, &ImportRunner::progressed, this, &ImportController::onProgressed);
    connect(m_runner, &ImportRunner::finished, this, &ImportController::onFinished);
}

bool ImportController::isRunning() const
{
    return m_runner->isRunning();
}

void ImportController::setDefaultFolder(const QString& folder)
{
    m_defaultFolder = folder.isEmpty() ? QDir::homePath() : folder;
}

void ImportController::chooseFiles()
{
    const QStringList filePaths =
        QFileDialog::getOpenFileNames(m_window, Texts::openCaption(), m_defaultFolder, Texts::openFilter);
    // One file chosen goes through importFile, with its duplicate check and single-file ending;
    // more go through openReplays, which shows the last of them; none does nothing.
    if (filePaths.size() == 1)
        importFile(filePaths.first());
    else if (filePaths.size() > 1)
        openReplays(filePaths);
}

void ImportController::chooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(m_window, Texts::importCaption(), m_defaultFolder);
    if (!folder.isEmpty())
        importReplays({folder});
}

void ImportController::importFile(const QString& filePath)
{
    // An empty path or a running import does nothing.
    if (filePath.isEmpty() || isRunning())
        return;
    // A battle the store already holds under this exact path is not imported again; the user is
    // told instead.
    if (m_store && m_store->battleSummary(filePath)) {
        QMessageBox::information(m_window, Texts::duplicateTitle(), Texts::duplicateText());
        return;
    }
    // A range of 0 to 1 until the runner reports its own total.
    m_fileProgress->setRange(0, 1);
    m_fileProgress->setValue(0);
    m_fileProgress->setFormat(Texts::progressRunning());
    emit busyChanged(true);
    emit statusChanged(Texts::analysisStarted().arg(QFileInfo(filePath).fileName()));
    // The path as given is kept, so battleStored and battleNotStored name the same path the caller
    // used.
    start({filePath}, Ending::SingleFile, filePath);
}

void ImportController::importReplays(const QStringList& filesOrFolders)
{
    if (isRunning())
        return;
    openProgressDialog();
    start(filesOrFolders, Ending::Summary, QString());
}

void ImportController::openReplays(const QStringList& filesOrFolders)
{
    if (filesOrFolders.isEmpty() || isRunning())
        return;
    // Only the last entry decides the ending: a file is shown at the end, by its absolute path; a
    // folder ends with the summary.
    const QFileInfo last(filesOrFolders.constLast());
    openProgressDialog();
    if (last.isFile())
        start(filesOrFolders, Ending::LastFileShown, last.absoluteFilePath());
    else
        start(filesOrFolders, Ending::Summary, QString());
}

void ImportController::start(const QStringList& filesOrFolders, Ending ending, const QString& shownFile)
{
    // The ending and the file are set before the runner starts, so onProgressed and onFinished
    // read this import's values.
    m_ending = ending;
    m_shownFile = shownFile;
    // The clock times the import for the estimate of the time left.
    m_clock.start();
    m_runner->start(filesOrFolders);
}

void ImportController::openProgressDialog()
{
    // A range of 0 to 0 shows the dialog as busy until the first progress sets a maximum; a
    // minimum duration of 0 shows it at once. onFinished deletes it.
    m_progressDialog = new QProgressDialog(Texts::importStarting(), Texts::importCancel(), 0, 0, m_window);
    m_progressDialog->setWindowModality(Qt::WindowModal);
    m_progressDialog->setMinimumDuration(0);
    connect(m_progressDialog, &QProgressDialog::canceled, m_runner, &ImportRunner::cancel);
}

void ImportController::onProgressed(qsizetype done, qsizetype total)
{
    // A single file's progress goes to the window's bar only, with no estimate of the time left.
    if (m_ending == Ending::SingleFile) {
        m_fileProgress->setMaximum(int(total));
        m_fileProgress->setValue(int(done));
        return;
    }
    if (!m_progressDialog)
        return;
    m_progressDialog->setMaximum(int(total));
    m_progressDialog->setValue(int(done));
    // Time left is the time so far per file times the files left: 40 s for 10 of 50 files gives
    // 40000 × 40 / 10 / 1000 = 160 s, passed as 2 minutes and 40 seconds padded to two digits.
    // Zero until the first file is done.
    const qint64 secondsLeft = done > 0 ? m_clock.elapsed() * (total - done) / done / 1000 : 0;
    m_progressDialog->setLabelText(Texts::importProgress(int(total))
                                       .arg(LocalFormat::wholeNumber(double(done)))
                                       .arg(secondsLeft / 60)
                                       .arg(secondsLeft % 60, 2, 10, QLatin1Char('0')));
}

void ImportController::onFinished(const ReplayImport::ImportSummary& summary)
{
    if (m_progressDialog) {
        // reset closes the dialog now; deleteLater frees it once control is back in the event
        // loop.
        m_progressDialog->reset();
        m_progressDialog->deleteLater();
    }
    // The table and the profile reload when the store announces the import's battles.
    if (m_store)
        m_store->announceChangesFromElsewhere();
    // The shown file is taken and cleared, so no later import inherits it.
    const QString shown = std::exchange(m_shownFile, QString());
    switch (m_ending) {
    case Ending::SingleFile:
        finishSingleFile(summary, shown);
        return;
    case Ending::LastFileShown:
        // Several files end on the last one only when none failed; with any failure the summary is
        // shown, so the failures are seen.
        if (summary.failures.isEmpty()) {
            emit battleStored(shown);
            return;
        }
        break;
    case Ending::Summary:
        break;
    }
    showSummary(summary);
}

void ImportController::finishSingleFile(const ReplayImport::ImportSummary& summary, const QString& filePath)
{
    // The bar is filled to its end and marked done whatever the outcome.
    m_fileProgress->setValue(m_fileProgress->maximum());
    m_fileProgress->setFormat(Texts::progressDone());
    emit busyChanged(false);
    if (!summary.failures.isEmpty()) {
        // The single file is judged by its first failure: an unreadable replay is an analysis
        // failure with no signal, while any other failure means the store refused the write and
        // the battle is announced as not stored.
        if (summary.failures.first().problem == ReplayImport::ImportProblem::Unreadable) {
            emit statusChanged(Texts::analysisFailed());
            QMessageBox::critical(m_window, Texts::errorTitle(), ReportTexts::unusableReplay());
        } else {
            emit battleNotStored(filePath);
            QMessageBox::warning(
                m_window, Texts::errorTitle(),
                Texts::storeWriteFailed().arg(StoreProblemTexts::reason(summary.failures.first().storeProblem)));
        }
        return;
    }
    // A skip without failure is not announced as stored.
    if (summary.skipped > 0) {
        // The store keeps the copy it had, which stays as its row.
        emit battleNotStored(filePath);
        QMessageBox::information(m_window, Texts::storedBattleTitle(), Texts::storedBattleText());
        return;
    }
    emit battleStored(filePath);
}

void ImportController::showSummary(const ReplayImport::ImportSummary& summary)
{
    // The title tells a cancelled import from a finished one; failures go into the box's details,
    // shown on demand.
    QMessageBox box(QMessageBox::Information,
                    summary.cancelled ? Texts::importCancelledTitle() : Texts::importDoneTitle(), summaryText(summary),
                    QMessageBox::Ok, m_window);
    if (!summary.failures.isEmpty())
        box.setDetailedText(failuresText(summary));
    // exec blocks until the box is closed.
    box.exec();
}

/*
 * Runs the PDF export as a queue of jobs, each a target path and a function that yields its
 * replay. start fills the queue, printNext hands its first job to the background pool, and
 * onPrinted takes that job off and either starts the next or, on a missing replay or a failed
 * write, drops the rest and tells the user. The queue being non-empty is what isRunning reports,
 * so it also keeps a second export from starting. A stored replay is read from the store on the
 * window's thread only when its job begins.
 */
#include "ui/analysis/reportpdfexport.h"

#include "background/backgroundpool.h"
#include "localformat/localformat.h"
#include "report/reportpdf.h"
#include "report/reporttexts.h"
#include "storage/databasemanager.h"
#include "ui/analysis/analysispagetexts.h"
#include "ui/writeproblemtexts.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMessageBox>
#include <QtConcurrent/QtConcurrentRun>

using Texts = AnalysisPageTexts;

namespace {

QString pdfPathIn(const QString& folder, const QString& replayPath)
{
    // completeBaseName drops only the last suffix: "games/b.day.rep" gives "b.day", to which
    // pdfSuffix is appended in the folder.
    return QDir(folder).filePath(QFileInfo(replayPath).completeBaseName() + Texts::pdfSuffix);
}

} // namespace

ReportPdfExport::ReportPdfExport(DatabaseManager* store, QWidget* window)
    : QObject(window)
    , m_store(store)
    , m_window(window)
    , m_defaultFolder(QDir::homePath())
    , m_watcher(new QFutureWatcher<Printed>(this))
{
    connect(m_watcher, &QFutureWatcherBase::finished, this, &ReportPdfExport::onPrinted);
}

void ReportPdfExport::setDefaultFolder(const QString& folder)
{
    m_defaultFolder = folder.isEmpty() ? QDir::homePath() : folder;
}

void ReportPdfExport::exportReplay(const ParsedReplay& replay)
{
    if (isRunning())
        return;
    const QString target = QFileDialog::getSaveFileName(m_window, Texts::exportCaption(),
                                                        QDir::homePath() + Texts::exportFileName, Texts::exportFilter);
    // The replay is copied into the job, so the job does not depend on the caller's copy.
    if (!target.isEmpty())
        start({{target, [replay] { return std::optional(replay); }}}, Texts::exportedText().arg(target));
}

void ReportPdfExport::exportStored(const QStringList& filePaths)
{
    if (isRunning() || !m_store || filePaths.isEmpty())
        return;
    // One battle gets a save dialog offering a name after its replay; several get a folder dialog,
    // and each file is named inside it.
    if (filePaths.size() == 1) {
        const QString& filePath = filePaths.first();
        const QString target = QFileDialog::getSaveFileName(m_window, Texts::exportCaption(),
                                                            pdfPathIn(m_defaultFolder, filePath), Texts::exportFilter);
        if (!target.isEmpty())
            start({{target, storedReplay(filePath)}}, Texts::exportedText().arg(target));
        return;
    }
    const QString folder = QFileDialog::getExistingDirectory(m_window, Texts::pdfFolderCaption(), m_defaultFolder);
    if (folder.isEmpty())
        return;
    QList<Job> jobs;
    for (const QString& filePath : filePaths)
        jobs.append({pdfPathIn(folder, filePath), storedReplay(filePath)});
    // The count is formatted in the user's locale before it goes into the message.
    start(jobs, Texts::pdfsExportedText().arg(LocalFormat::wholeNumber(double(filePaths.size()))).arg(folder));
}

std::function<std::optional<ParsedReplay>()> ReportPdfExport::storedReplay(const QString& filePath) const
{
    // The store is captured as a pointer and read only when the job starts; exportStored has
    // already returned when it is null.
    return [store = m_store, filePath] { return store->getReplayData(filePath); };
}

void ReportPdfExport::start(const QList<Job>& jobs, const QString& doneText)
{
    // Each caller passes at least one job, which printNext needs.
    m_jobs = jobs;
    m_doneText = doneText;
    printNext();
}

void ReportPdfExport::printNext()
{
    const Job& job = m_jobs.first();
    // The task owns copies of what it prints, so that it may outlive the export.
    m_watcher->setFuture(
        QtConcurrent::run(BackgroundPool::instance(), [replay = job.replay(), target = job.target]() -> Printed {
            if (!replay)
                return std::nullopt;
            return ReportPdf::printReport(*replay, target);
        }));
}

void ReportPdfExport::onPrinted()
{
    // Taking the finished job off first means the queue is empty once the last one ends, so
    // isRunning turns false before the messages show.
    const QString target = m_jobs.takeFirst().target;
    const Printed printed = m_watcher->result();
    // No result means the replay was no longer in the store; a write result that tests false means
    // the file was not written, and its reason is added to the message.
    if (!printed || !*printed) {
        m_jobs.clear();
        const QString failed = ReportTexts::exportFailedText().arg(target);
        QMessageBox::critical(m_window, Texts::errorTitle(),
                              printed ? WriteProblemTexts::withReason(failed, *printed) : failed);
        emit finished(false);
        return;
    }
    // The next job starts only after this one finished, so one replay is held at a time.
    if (!m_jobs.isEmpty()) {
        printNext();
        return;
    }
    QMessageBox::information(m_window, Texts::exportedTitle(), m_doneText);
    emit finished(true);
}

#pragma once

#include "fileoutput/wholefile.h"
#include "replay/parsedreplay.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class DatabaseManager;
class QWidget;
template <typename T> class QFutureWatcher;

// The PDF export of battle reports: asks where to write, prints each report in its paper look through ReportPdf on
// the global thread pool, one after another so that only one replay is in memory at a time, and tells the user when
// the last is written or the first fails, and why. Each file is written whole or not at all (WholeFile). The window
// stays responsive meanwhile; an export asked for while one runs is not started.
class ReportPdfExport final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportPdfExport)

public:
    // Dialogs and messages open over the window, which owns the export. The store is not owned and may be null.
    ReportPdfExport(DatabaseManager* store, QWidget* window);

    // Where the dialogs for stored battles start; the home folder until set, or when set empty.
    void setDefaultFolder(const QString& folder);
    bool isRunning() const { return !m_jobs.isEmpty(); }

    // The report on screen, to a file the user picks (replay_report.pdf in the home folder offered).
    void exportReplay(const ParsedReplay& replay);
    // Stored battles: one to a file the user picks, named after its replay; several into a folder the user picks,
    // each named after its replay.
    void exportStored(const QStringList& filePaths);

signals:
    // The export ended and the user has been told: written is false when a file could not be written.
    void finished(bool written);

private:
    struct Job
    {
        QString target;
        // Read on the window's thread just before the job prints.
        std::function<std::optional<ParsedReplay>()> replay; // nothing when the store no longer holds it
    };

    void start(const QList<Job>& jobs, const QString& doneText);
    void printNext();
    void onPrinted();
    std::function<std::optional<ParsedReplay>()> storedReplay(const QString& filePath) const;

    // How a job ended: nothing when its replay was gone, else how its file was written.
    using Printed = std::optional<WholeFile::WriteResult>;

    DatabaseManager* m_store = nullptr;
    QWidget* m_window = nullptr;
    QString m_defaultFolder;
    QFutureWatcher<Printed>* m_watcher = nullptr;
    QList<Job> m_jobs; // the job printing first
    QString m_doneText;
};

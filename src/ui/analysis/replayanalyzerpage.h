#pragma once

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QString>
#include <QVariantMap>
#include <QWidget>

namespace ReplayImport {
struct ImportSummary;
}
class BehaviorAnalyzer;
class ImportRunner;
class QProgressDialog;
class DatabaseManager;
class MetricsCalculator;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class QTextEdit;
class RecommenderSystem;
class ReplayParser;

// The replay analysis page: chooses and lists replay files, parses a chosen
// file on the global thread pool while a progress bar moves, keeps usable
// results in the store and shows the report, which it can export as PDF.
// Entries are identified by the file's full path (exact, case-sensitive).
class ReplayAnalyzerPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReplayAnalyzerPage)

public:
    // The store is not owned and may be null; it must outlive the page.
    explicit ReplayAnalyzerPage(DatabaseManager* store, QWidget* parent = nullptr);
    // Waits for a running parse, which uses this page's parser.
    ~ReplayAnalyzerPage() override;

    // Imports every replay under the folders, and the files given, on a thread of its own behind a progress dialog
    // with a cancel button, then tells what came of it.
    void importReplays(const QStringList& filesOrFolders);
    // Files and folders handed to the program (its command line, a drop on the window): imported as above, then the
    // report of the last file given is shown; a summary appears only when something failed.
    void openReplays(const QStringList& filesOrFolders);
    // Asks for a folder and imports it.
    void chooseFolderToImport();

private slots:
    void onSelectFileButtonClicked();
    void onReplayListItemClicked(QListWidgetItem* item);
    void handleAnalysisFinished();
    void onClearReplaysButtonClicked();
    void onDeleteSelectedClicked();
    void onExportPdfClicked();
    void handleImportProgress(qsizetype done, qsizetype total);

private:
    void buildLayout();
    void connectSignals();
    void analyzeReplay(const QString& filePath);
    void loadStoredReplays();
    static QString findReplayFolder();
    // Shows the report of a parsed replay; the document itself is built without the page (report/replayreport.h).
    void buildReport(const QVariantMap& replay);
    void handleImportFinished(const ReplayImport::ImportSummary& summary);
    void showStoredReport(const QString& filePath);

    void addReplayEntry(const QString& filePath);
    QListWidgetItem* findEntry(const QString& filePath) const;
    void setControlsEnabled(bool enabled);
    void showStatusText(const QString& text);
    void startProgressTimer();
    void stopProgressTimer();
    void advanceProgress();

    QString m_defaultFolder;
    QPushButton* m_selectButton = nullptr;
    QPushButton* m_importButton = nullptr;
    QPushButton* m_clearButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QPushButton* m_exportButton = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QListWidget* m_replayList = nullptr;
    QTextEdit* m_reportView = nullptr;
    ReplayParser* m_parser = nullptr;
    DatabaseManager* m_store = nullptr;
    MetricsCalculator* m_metricsCalculator = nullptr;
    BehaviorAnalyzer* m_behaviourAnalyzer = nullptr;
    RecommenderSystem* m_recommender = nullptr;
    QFutureWatcher<QVariantMap> m_watcher;
    ImportRunner* m_importRunner = nullptr;
    QProgressDialog* m_importProgress = nullptr;
    QElapsedTimer m_importClock;
    // The file whose report shows when the import ends; empty to show the import's summary instead.
    QString m_showAfterImport;
    // Set by buildReport, cleared whenever the view shows a status text instead.
    bool m_showsReport = false;
    // The replay of the last report shown, which the PDF export prints.
    QVariantMap m_shownReplay;
};

#pragma once

#include <QFutureWatcher>
#include <QString>
#include <QVariantMap>
#include <QWidget>

class BehaviorAnalyzer;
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

private slots:
    void onSelectFileButtonClicked();
    void onReplayListItemClicked(QListWidgetItem* item);
    void handleAnalysisFinished();
    void onClearReplaysButtonClicked();
    void onDeleteSelectedClicked();
    void onExportPdfClicked();

private:
    void buildLayout();
    void connectSignals();
    void analyzeReplay(const QString& filePath);
    void loadStoredReplays();
    static QString findReplayFolder();
    // Shows the report of a parsed replay; the document itself is built without the page (report/replayreport.h).
    void buildReport(const QVariantMap& replay);

    void addReplayEntry(const QString& filePath);
    QListWidgetItem* findEntry(const QString& filePath) const;
    void setControlsEnabled(bool enabled);
    void showStatusText(const QString& text);
    void startProgressTimer();
    void stopProgressTimer();
    void advanceProgress();

    QString m_defaultFolder;
    QPushButton* m_selectButton = nullptr;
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
    // Set by buildReport, cleared whenever the view shows a status text instead.
    bool m_showsReport = false;
    // The replay of the last report shown, which the PDF export prints.
    QVariantMap m_shownReplay;
};

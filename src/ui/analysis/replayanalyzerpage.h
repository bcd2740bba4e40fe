#pragma once

#include "replay/parsedreplay.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

namespace ReplayImport {
struct ImportSummary;
}
class BattleFilterBar;
class BattleFilterProxy;
class BattleTableModel;
class BehaviorAnalyzer;
class DatabaseManager;
class ImportRunner;
class MetricsCalculator;
class QModelIndex;
class QProgressBar;
class QProgressDialog;
class QPushButton;
class QTableView;
class QTextEdit;
class RecommenderSystem;
class ReplayParser;

// The replay analysis page: the stored battles as a table to search, filter and sort, and the report of the chosen
// one. A file chosen with the open button is parsed on the global thread pool while a progress bar moves, stored and
// then selected; usable results are kept in the store, and the report can be exported as PDF. The table follows the
// store (its dataChanged), keeping the selection and the sort. Battles are identified by the file's full path (exact,
// case-sensitive).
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
    // Where the file dialogs start; the home folder until set, or when set empty.
    void setDefaultFolder(const QString& folder);
    // Shows the report of a stored battle, its row selected when the filter shows it.
    void showBattle(const QString& filePath) { showStoredReport(filePath); }
    // Narrows the table to the battles of a vehicle, through the search box.
    void showBattlesOfVehicle(const QString& vehicleName);

protected:
    // The Delete key on the table deletes the selected battles.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onSelectFileButtonClicked();
    void handleAnalysisFinished();
    void onClearReplaysButtonClicked();
    void onDeleteSelectedClicked();
    void onExportPdfClicked();
    void onExportCsvClicked();
    void handleImportProgress(qsizetype done, qsizetype total);

private:
    void buildLayout();
    QWidget* buildTableColumn();
    void setUpTable();
    void connectSignals();
    void analyzeReplay(const QString& filePath);
    // Shows the report of a parsed replay; the document itself is built without the page (report/replayreport.h).
    void buildReport(const ParsedReplay& replay);
    void handleImportFinished(const ReplayImport::ImportSummary& summary);
    void showStoredReport(const QString& filePath);

    // The table's rows from the store, keeping the selected battles and the current one.
    void reloadBattles();
    void handleStoreChanged();
    void applyFilter();
    void showBattleOfRow(const QModelIndex& index);
    void showContextMenu(const QPoint& position);
    QString filePathOfRow(int row) const;
    QStringList selectedFilePaths() const;
    QString currentFilePath() const;
    // Selects these battles, the current one last, without showing a report.
    void selectBattles(const QStringList& filePaths, const QString& current);
    void deleteBattles(const QStringList& filePaths);
    void exportPdfs(const QStringList& filePaths);
    void exportOnePdf(const QString& filePath);
    void showInFolder(const QString& filePath) const;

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
    QPushButton* m_csvButton = nullptr;
    QProgressBar* m_progressBar = nullptr;
    BattleFilterBar* m_filterBar = nullptr;
    BattleTableModel* m_battleModel = nullptr;
    BattleFilterProxy* m_battleProxy = nullptr;
    QTableView* m_table = nullptr;
    QTextEdit* m_reportView = nullptr;
    ReplayParser* m_parser = nullptr;
    DatabaseManager* m_store = nullptr;
    MetricsCalculator* m_metricsCalculator = nullptr;
    BehaviorAnalyzer* m_behaviorAnalyzer = nullptr;
    RecommenderSystem* m_recommender = nullptr;
    QFutureWatcher<std::optional<ParsedReplay>> m_watcher;
    ImportRunner* m_importRunner = nullptr;
    QProgressDialog* m_importProgress = nullptr;
    QElapsedTimer m_importClock;
    // The file whose report shows when the import ends; empty to show the import's summary instead.
    QString m_showAfterImport;
    // Set by buildReport, cleared whenever the view shows a status text instead.
    bool m_showsReport = false;
    // The replay of the last report shown, which the PDF export prints.
    ParsedReplay m_shownReplay;
    // Set while the page itself moves the selection (reloading, filtering): no report is opened then.
    bool m_movingSelection = false;
    // Set while several battles are deleted: the store's change is heard once, at the end.
    bool m_holdingReloads = false;
};

#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class BattleTable;
class DatabaseManager;
class ImportController;
class QProgressBar;
class QPushButton;
class QSettings;
class QSplitter;
class ReportView;

// The replay analysis page: the stored battles as a table (BattleTable) beside the report of the chosen one
// (ReportView), and the buttons that bring replays in (ImportController), delete battles and export the report, which
// is there to export only while a report is shown. Emptying the whole store is no button of the page: the window's
// menu asks for it (clearLibrary), away from the buttons used every day. The page only lays these out and passes what
// one chooses to the other.
class ReplayAnalyzerPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReplayAnalyzerPage)

public:
    // The store is not owned and may be null; it must outlive the page.
    explicit ReplayAnalyzerPage(DatabaseManager* store, QWidget* parent = nullptr);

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
    void showBattle(const QString& filePath);
    // Narrows the table to the battles of a vehicle, through the search box.
    void showBattlesOfVehicle(const QString& vehicleName);

    // What the window's menus and shortcuts do on this page.
    void chooseFilesToOpen();
    void exportShownReport();
    void previewShownReport();
    void exportCsv();
    void focusSearch();
    void deleteSelected();
    // Asks, naming how many battles go and with No as the answer a stray Enter gives, then empties the store.
    void clearLibrary();
    // The battles the store holds, whatever the table's filter shows: nothing to clear when none.
    qsizetype storedBattleCount() const;
    // Whether a battle's report is shown, which the report's exports (PDF, print) need.
    bool showsReport() const;

    // The border between table and report, the table's columns, sort and filter, kept between starts.
    void saveLayout(QSettings& settings) const;
    void restoreLayout(const QSettings& settings);
    void resetLayout();

signals:
    // A report came or went: the window's export and print follow it.
    void reportShownChanged(bool shown);

private:
    void buildLayout();
    void resetSplitter();
    QLayout* buildButtonRow();
    void connectParts();
    void setControlsEnabled(bool enabled);
    // The export button: while nothing is being imported and a report is shown.
    void updateExportButton();

    DatabaseManager* m_store = nullptr;
    QPushButton* m_selectButton = nullptr;
    QPushButton* m_importButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    QPushButton* m_exportButton = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QSplitter* m_splitter = nullptr;
    BattleTable* m_table = nullptr;
    ReportView* m_report = nullptr;
    ImportController* m_import = nullptr;
    bool m_controlsEnabled = true;
};

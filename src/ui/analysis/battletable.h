#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>

class BattleFilterBar;
class BattleFilterProxy;
class BattleTableModel;
class DatabaseManager;
class EmptyLibraryPanel;
class QStackedWidget;
class QModelIndex;
class QPushButton;
class QTableView;

// The stored battles as a table to search, filter and sort, with the filter bar above it and the CSV export below, a
// context menu on its rows (show the file in its folder, export the reports as PDF, delete) and the Delete key. The
// table follows the store (its dataChanged), keeping the selected battles, the current one and the sort. Battles are
// identified by the file's full path (exact, case-sensitive).
class BattleTable final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BattleTable)

public:
    // The store is not owned and may be null; it must outlive the table.
    explicit BattleTable(DatabaseManager* store, QWidget* parent = nullptr);

    // Where the CSV's file dialog starts; the home folder until set, or when set empty.
    void setDefaultFolder(const QString& folder);
    QStringList selectedFilePaths() const;
    // The stored battles the table holds, those the filter hides among them.
    qsizetype battleCount() const;
    // Selects the battle and makes it current, without announcing it as chosen; nothing when the filter hides it.
    void selectBattle(const QString& filePath);
    // Puts the text in the search box, as if typed.
    void setSearchText(const QString& text);
    // Reads the store again, keeping the selected battles and the current one.
    void reload();
    // Asks, then deletes the selected battles from the store; tells when nothing is selected.
    void deleteSelected();
    // Asks for a file and writes the rows shown, as filtered and sorted, as CSV.
    void exportCsv();
    void focusSearch();

    // The columns' widths, order and sort, and the filter, to be kept between starts; restoring a state this table
    // cannot take leaves its defaults. resetLayout goes back to the defaults.
    QByteArray columnState() const;
    void restoreColumnState(const QByteArray& state);
    QVariantMap filterState() const;
    void restoreFilterState(const QVariantMap& state);
    void resetLayout();

signals:
    // The user made a row current or activated it (Enter, a double click).
    void battleChosen(const QString& filePath);
    // The empty library's offer to import the game's replays folder was taken.
    void importRequested(const QString& folder);
    // The context menu asked for the reports of these battles as PDF.
    void pdfExportRequested(const QStringList& filePaths);

protected:
    // The Delete key on the view deletes the selected battles.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildLayout();
    void setUpView();
    void connectSignals();
    void handleStoreChanged();
    void applyFilter();
    void chooseRow(const QModelIndex& index);
    void showContextMenu(const QPoint& position);
    void resetColumns();
    // Room for the widest date of the language installed.
    int dateColumnWidth() const;
    QString filePathOfRow(int row) const;
    QString currentFilePath() const;
    // Selects these battles, the current one last, without announcing any.
    void selectBattles(const QStringList& filePaths, const QString& current);
    void deleteBattles(const QStringList& filePaths);

    DatabaseManager* m_store = nullptr;
    QString m_defaultFolder;
    BattleTableModel* m_model = nullptr;
    BattleFilterProxy* m_proxy = nullptr;
    BattleFilterBar* m_filterBar = nullptr;
    QPushButton* m_csvButton = nullptr;
    QStackedWidget* m_pages = nullptr;
    QTableView* m_view = nullptr;
    EmptyLibraryPanel* m_emptyPanel = nullptr;
    // Set while the table itself moves the selection (reloading, filtering): no battle is announced then.
    bool m_movingSelection = false;
    // Set while several battles are deleted: the store's change is heard once, at the end.
    bool m_holdingReloads = false;
};

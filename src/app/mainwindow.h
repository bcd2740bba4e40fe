#pragma once

#include <QMainWindow>

#include <functional>

class BattleFollower;
class DatabaseManager;
struct BattleSummary;
struct FollowSettings;
class PlayerProfilePage;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QMenuBar;
class QStackedWidget;
class ReplayAnalyzerPage;
class StoreBackgroundJob;
class StoredBattleRefresher;
class StoredPathReader;

// The frame of the program: menus, the navigation list and the stack of the two pages; it follows the game's replays
// folder as the settings say, and tells in the status bar of each battle that came in from there. Battles stored by an
// earlier version are brought up to date in the background once the window shows. A battle or a
// vehicle chosen on the profile opens on the analysis page. Export and print are there only while the page shown has
// something to print: the profile, or the analysis page with a report.
class MainWindow final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    explicit MainWindow(QWidget* parent = nullptr);

    // Replay files and folders given to the program: stored, and the last file's report shown.
    void openReplays(const QStringList& filesOrFolders);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Keeps the window's size and place and the pages' layout for the next start.
    void closeEvent(QCloseEvent* event) override;

private slots:
    void onMenuClicked(QListWidgetItem* item);
    void showAboutDialog();
    void showSettingsDialog();
    void importFolder();

private:
    // What a navigation entry opens; each entry carries its page in its data, whatever its text says.
    enum class Page
    {
        Analysis,
        Profile,
    };

    QMenuBar* createMenuBar();
    QWidget* createCentralArea();
    void showAddedBattle(const BattleSummary& battle);
    // Battles stored by an earlier version are summarized again in the background, told of in the status bar.
    void refreshOutdatedBattles();
    // Then the paths of battles stored before the store kept them are read from their files, in the background too.
    void readStoredPaths();
    // Tells of a background job's progress and end in the status bar ("%1 з %2" texts), lets the pages read its
    // changes, and then, when it completed, calls afterCompletion.
    void followOnStatusBar(StoreBackgroundJob* job, QString (*progressText)(), QString (*doneText)(),
                           const std::function<void()>& afterCompletion = {});
    // Follows the settings' folder, and starts the file dialogs there.
    void applyFollowSettings(const FollowSettings& settings);
    void showAnalysisPage();
    void addFileMenu(QMenu* menu);
    void addEditMenu(QMenu* menu);
    void addViewMenu(QMenu* menu);
    void updateExportActions();
    QSize defaultSize() const;
    void restoreLayout();
    void saveLayout() const;
    // Back to the first start's size and the pages' first layout.
    void resetLayout();
    void addNavigationEntry(const QString& label, Page page);
    QListWidgetItem* entryOf(Page page) const;
    // The profile is computed again each time it is shown, for battles stored while it was hidden.
    void showPage(Page page);

    QListWidget* m_navigationList = nullptr;
    QStackedWidget* m_pageStack = nullptr;
    ReplayAnalyzerPage* m_replayAnalyzerPage = nullptr;
    PlayerProfilePage* m_playerProfilePage = nullptr;
    DatabaseManager* m_store = nullptr;
    BattleFollower* m_battleFollower = nullptr;
    StoredBattleRefresher* m_storedBattleRefresher = nullptr;
    StoredPathReader* m_storedPathReader = nullptr;
    QAction* m_exportAction = nullptr;
    QAction* m_printAction = nullptr;
};

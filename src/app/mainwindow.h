#pragma once

#include <QMainWindow>

class DatabaseManager;
class PlayerProfilePage;
class QListWidget;
class QListWidgetItem;
class QMenuBar;
class QStackedWidget;
class ReplayAnalyzerPage;

// The frame of the program: menus, the navigation list and the stack of the two pages.
class MainWindow final : public QMainWindow
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    explicit MainWindow(QWidget* parent = nullptr);

private slots:
    void onMenuClicked(QListWidgetItem* item);
    void showAboutDialog();
    void showSettingsDialog();

private:
    QMenuBar* createMenuBar();
    QWidget* createCentralArea();

    QListWidget* m_navigationList = nullptr;
    QStackedWidget* m_pageStack = nullptr;
    ReplayAnalyzerPage* m_replayAnalyzerPage = nullptr;
    PlayerProfilePage* m_playerProfilePage = nullptr;
    DatabaseManager* m_store = nullptr;
};

#include "app/mainwindow.h"

#include "app/settingsdialog.h"
#include "app/shelltexts.h"
#include "app/storeopening.h"
#include "library/battlefollower.h"
#include "library/followsettings.h"
#include "library/storedbattlerefresher.h"
#include "library/storedpathreader.h"
#include "storage/databasemanager.h"
#include "ui/analysis/replayanalyzerpage.h"
#include "ui/profile/playerprofilepage.h"
#include "version.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {

constexpr int pageRole = Qt::UserRole;
constexpr int cornerIconSize = 24;

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(ShellTexts::windowTitle);
    resize(1200, 800);
    setStyleSheet(ShellTexts::windowStyleSheet);

    // The store comes first, so that both pages find it loaded.
    m_store = new DatabaseManager(this);
    StoreOpening::prepare(*m_store, this);
    setMenuBar(createMenuBar());
    setCentralWidget(createCentralArea());

    connect(m_navigationList, &QListWidget::itemClicked, this, &MainWindow::onMenuClicked);
    setAcceptDrops(true);
    m_pageStack->setCurrentWidget(m_replayAnalyzerPage);

    m_battleFollower = new BattleFollower(m_store, this);
    connect(m_battleFollower, &BattleFollower::battleAdded, this, &MainWindow::showAddedBattle);
    applyFollowSettings(FollowSettings::load());

    connect(m_playerProfilePage, &PlayerProfilePage::battleRequested, this, [this](const QString& filePath) {
        showAnalysisPage();
        m_replayAnalyzerPage->showBattle(filePath);
    });
    connect(m_playerProfilePage, &PlayerProfilePage::vehicleRequested, this, [this](const QString& vehicleName) {
        showAnalysisPage();
        m_replayAnalyzerPage->showBattlesOfVehicle(vehicleName);
    });
    // Once the event loop runs, that is once the window is on screen.
    QTimer::singleShot(0, this, &MainWindow::refreshOutdatedBattles);
}

void MainWindow::refreshOutdatedBattles()
{
    if (m_storedBattleRefresher)
        return;
    if (m_store->outdatedBattleCount() == 0) {
        readStoredPaths();
        return;
    }
    // Destroyed with the window, which stops the refresh after its current batch.
    m_storedBattleRefresher = new StoredBattleRefresher(this);
    connect(m_storedBattleRefresher, &StoredBattleRefresher::progressed, this, [this](qsizetype done, qsizetype total) {
        statusBar()->showMessage(ShellTexts::storedBattlesRefreshing.arg(done).arg(total));
    });
    connect(m_storedBattleRefresher, &StoredBattleRefresher::finished, this, [this](bool complete) {
        if (complete)
            statusBar()->showMessage(ShellTexts::storedBattlesRefreshed);
        else
            statusBar()->clearMessage();
        m_store->announceChangesFromElsewhere();
        if (complete)
            readStoredPaths();
    });
    m_storedBattleRefresher->start();
}

void MainWindow::readStoredPaths()
{
    if (m_storedPathReader || m_store->battlesWithoutPathCount() == 0)
        return;
    // Destroyed with the window, which stops the reading after its current batch.
    m_storedPathReader = new StoredPathReader(this);
    connect(m_storedPathReader, &StoredPathReader::progressed, this, [this](qsizetype done, qsizetype total) {
        statusBar()->showMessage(ShellTexts::storedPathsReading.arg(done).arg(total));
    });
    connect(m_storedPathReader, &StoredPathReader::finished, this, [this](bool complete) {
        if (complete)
            statusBar()->showMessage(ShellTexts::storedPathsRead);
        else
            statusBar()->clearMessage();
        m_store->announceChangesFromElsewhere();
    });
    m_storedPathReader->start();
}

void MainWindow::applyFollowSettings(const FollowSettings& settings)
{
    m_battleFollower->apply(settings);
    m_replayAnalyzerPage->setDefaultFolder(settings.replayFolder);
}

void MainWindow::showAnalysisPage()
{
    showPage(Page::Analysis);
    m_navigationList->setCurrentItem(entryOf(Page::Analysis));
}

QMenuBar* MainWindow::createMenuBar()
{
    auto* menuBar = new QMenuBar(this);
    menuBar->setCursor(Qt::PointingHandCursor);

    auto* iconLabel = new QLabel(menuBar);
    // The application's icon, compiled in and set by main(), so that it shows wherever the program is started from.
    iconLabel->setPixmap(windowIcon().pixmap(cornerIconSize, cornerIconSize));
    iconLabel->setContentsMargins(5, 0, 5, 0);
    menuBar->setCornerWidget(iconLabel, Qt::TopLeftCorner);

    QMenu* fileMenu = menuBar->addMenu(ShellTexts::fileMenu);
    connect(fileMenu->addAction(ShellTexts::importFolderAction), &QAction::triggered, this, &MainWindow::importFolder);
    connect(fileMenu->addAction(ShellTexts::exitAction), &QAction::triggered, this, &QWidget::close);

    QMenu* settingsMenu = menuBar->addMenu(ShellTexts::settingsMenu);
    connect(settingsMenu->addAction(ShellTexts::parametersAction), &QAction::triggered, this,
            &MainWindow::showSettingsDialog);

    QMenu* helpMenu = menuBar->addMenu(ShellTexts::helpMenu);
    connect(helpMenu->addAction(ShellTexts::aboutAction), &QAction::triggered, this, &MainWindow::showAboutDialog);
    return menuBar;
}

QWidget* MainWindow::createCentralArea()
{
    auto* central = new QWidget(this);
    auto* outerLayout = new QVBoxLayout(central);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    outerLayout->setSpacing(0);
    auto* rowLayout = new QHBoxLayout;
    rowLayout->setContentsMargins(10, 10, 10, 10);
    rowLayout->setSpacing(10);
    outerLayout->addLayout(rowLayout);

    m_navigationList = new QListWidget(this);
    m_navigationList->setMaximumWidth(200);
    m_navigationList->setFrameShape(QFrame::NoFrame);
    m_navigationList->setCursor(Qt::PointingHandCursor);
    addNavigationEntry(ShellTexts::analysisEntry, Page::Analysis);
    addNavigationEntry(ShellTexts::profileEntry, Page::Profile);
    rowLayout->addWidget(m_navigationList);

    m_pageStack = new QStackedWidget(this);
    m_pageStack->setStyleSheet(ShellTexts::pageStackStyleSheet);
    m_replayAnalyzerPage = new ReplayAnalyzerPage(m_store, this);
    m_playerProfilePage = new PlayerProfilePage(m_store, this);
    m_pageStack->addWidget(m_replayAnalyzerPage);
    m_pageStack->addWidget(m_playerProfilePage);
    rowLayout->addWidget(m_pageStack);
    return central;
}

void MainWindow::addNavigationEntry(const QString& label, Page page)
{
    auto* entry = new QListWidgetItem(label, m_navigationList);
    entry->setData(pageRole, int(page));
}

QListWidgetItem* MainWindow::entryOf(Page page) const
{
    for (int row = 0; row < m_navigationList->count(); ++row) {
        QListWidgetItem* entry = m_navigationList->item(row);
        if (entry->data(pageRole).toInt() == int(page))
            return entry;
    }
    return nullptr;
}

void MainWindow::onMenuClicked(QListWidgetItem* item)
{
    if (item && item->data(pageRole).isValid())
        showPage(Page(item->data(pageRole).toInt()));
}

void MainWindow::showPage(Page page)
{
    switch (page) {
    case Page::Analysis:
        m_pageStack->setCurrentWidget(m_replayAnalyzerPage);
        return;
    case Page::Profile:
        m_pageStack->setCurrentWidget(m_playerProfilePage);
        m_playerProfilePage->recalculateAndDisplay();
        return;
    }
}

void MainWindow::showAboutDialog()
{
    QMessageBox::about(this, ShellTexts::aboutTitle,
                       ShellTexts::aboutText + ShellTexts::aboutVersionLine.arg(QStringLiteral(VARNHOLT_VERSION)));
}

void MainWindow::showSettingsDialog()
{
    SettingsDialog dialog(m_store, this);
    connect(&dialog, &SettingsDialog::followSettingsChanged, this, &MainWindow::applyFollowSettings);
    dialog.exec();
}

void MainWindow::importFolder()
{
    showAnalysisPage();
    m_replayAnalyzerPage->chooseFolderToImport();
}

void MainWindow::showAddedBattle(const BattleSummary& battle)
{
    statusBar()->showMessage(ShellTexts::battleAdded.arg(battle.mapName, battle.vehicleName));
}

void MainWindow::openReplays(const QStringList& filesOrFolders)
{
    showAnalysisPage();
    m_replayAnalyzerPage->openReplays(filesOrFolders);
}

namespace {

// The files and folders of a drag, when it carries any.
QStringList localPathsOf(const QMimeData* data)
{
    QStringList paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    return paths;
}

} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!localPathsOf(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QStringList paths = localPathsOf(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    openReplays(paths);
}

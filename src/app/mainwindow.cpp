#include "app/mainwindow.h"

#include "app/settingsdialog.h"
#include "app/shelltexts.h"
#include "app/storeopening.h"
#include "gamewords/mapnames.h"
#include "library/battlefollower.h"
#include "library/followsettings.h"
#include "library/storebackgroundjob.h"
#include "library/storedbattlerefresher.h"
#include "library/storedpathreader.h"
#include "library/usersettings.h"
#include "localformat/localformat.h"
#include "storage/databasemanager.h"
#include "ui/analysis/replayanalyzerpage.h"
#include "ui/datafilenotice.h"
#include "ui/profile/playerprofilepage.h"
#include "version.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <chrono>

namespace {

constexpr int pageRole = Qt::UserRole;
constexpr int cornerIconSize = 24;
// The window's first size, within the screen's free area: roomy on a large screen, whole on a laptop's.
constexpr QSize preferredSize(1440, 900);
constexpr qreal largestScreenShare = 0.92;
// Small enough for a 1280×720 screen with a taskbar and a title bar.
constexpr QSize smallestSize(960, 560);
// How often the window asks the store whether another program changed it: a cheap question of SQLite's.
constexpr std::chrono::seconds storeCheckInterval(2);
const QString geometryKey = QStringLiteral("window/geometry");

QAction* addShortcutAction(QMenu* menu, const QString& text, const QKeySequence& shortcut)
{
    QAction* action = menu->addAction(text);
    action->setShortcut(shortcut);
    return action;
}

} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(ShellTexts::windowTitle);
    setStyleSheet(ShellTexts::windowStyleSheet);
    setMinimumSize(smallestSize);

    // The store comes first, so that both pages find it loaded.
    m_store = new DatabaseManager(this);
    StoreOpening::prepare(*m_store, this);
    // Battles another program (the command line) stores or deletes show up within this time.
    m_store->followChangesElsewhere(storeCheckInterval);
    setMenuBar(createMenuBar());
    setCentralWidget(createCentralArea());

    connect(m_navigationList, &QListWidget::itemClicked, this, &MainWindow::onMenuClicked);
    connect(m_pageStack, &QStackedWidget::currentChanged, this, &MainWindow::updateExportActions);
    connect(m_replayAnalyzerPage, &ReplayAnalyzerPage::reportShownChanged, this, &MainWindow::updateExportActions);
    setAcceptDrops(true);
    m_pageStack->setCurrentWidget(m_replayAnalyzerPage);
    m_navigationList->setCurrentItem(entryOf(Page::Analysis));
    updateExportActions();
    restoreLayout();

    m_battleFollower = new BattleFollower(m_store, this);
    connect(m_battleFollower, &BattleFollower::battleAdded, this, &MainWindow::showAddedBattle);
    connect(m_battleFollower, &BattleFollower::battleNotAdded, this,
            [this](const QString& filePath, const QString& reason) {
                statusBar()->showMessage(ShellTexts::battleNotAdded().arg(QFileInfo(filePath).fileName(), reason));
            });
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
    DataFileNotice::showWhenRead(this);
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
    followOnStatusBar(m_storedBattleRefresher, ShellTexts::storedBattlesRefreshing, ShellTexts::storedBattlesRefreshed,
                      [this] { readStoredPaths(); });
    m_storedBattleRefresher->start();
}

void MainWindow::readStoredPaths()
{
    if (m_storedPathReader || m_store->battlesWithoutPathCount() == 0)
        return;
    // Destroyed with the window, which stops the reading after its current batch.
    m_storedPathReader = new StoredPathReader(this);
    followOnStatusBar(m_storedPathReader, ShellTexts::storedPathsReading, ShellTexts::storedPathsRead);
    m_storedPathReader->start();
}

void MainWindow::followOnStatusBar(StoreBackgroundJob* job, QString (*progressText)(), QString (*doneText)(),
                                   const std::function<void()>& afterCompletion)
{
    connect(job, &StoreBackgroundJob::progressed, this, [this, progressText](qsizetype done, qsizetype total) {
        statusBar()->showMessage(progressText().arg(LocalFormat::wholeNumber(done), LocalFormat::wholeNumber(total)));
    });
    connect(job, &StoreBackgroundJob::finished, this, [this, doneText, afterCompletion](bool complete) {
        if (complete)
            statusBar()->showMessage(doneText());
        else
            statusBar()->clearMessage();
        m_store->announceChangesFromElsewhere();
        if (complete && afterCompletion)
            afterCompletion();
    });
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

    addFileMenu(menuBar->addMenu(ShellTexts::fileMenu()));
    addEditMenu(menuBar->addMenu(ShellTexts::editMenu()));
    addViewMenu(menuBar->addMenu(ShellTexts::viewMenu()));

    QMenu* settingsMenu = menuBar->addMenu(ShellTexts::settingsMenu());
    connect(settingsMenu->addAction(ShellTexts::parametersAction()), &QAction::triggered, this,
            &MainWindow::showSettingsDialog);

    QMenu* helpMenu = menuBar->addMenu(ShellTexts::helpMenu());
    connect(helpMenu->addAction(ShellTexts::aboutAction()), &QAction::triggered, this, &MainWindow::showAboutDialog);
    return menuBar;
}

// What works on the battles of the analysis page brings that page forward first.
void MainWindow::addFileMenu(QMenu* menu)
{
    connect(addShortcutAction(menu, ShellTexts::openAction(), QKeySequence::Open), &QAction::triggered, this, [this] {
        showAnalysisPage();
        m_replayAnalyzerPage->chooseFilesToOpen();
    });
    connect(addShortcutAction(menu, ShellTexts::importFolderAction(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O)),
            &QAction::triggered, this, &MainWindow::importFolder);
    menu->addSeparator();
    // Export and print act on the page shown: the report of the analysis page, or the profile.
    m_exportAction = addShortcutAction(menu, ShellTexts::exportReportAction(), QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(m_exportAction, &QAction::triggered, this, [this] {
        if (m_pageStack->currentWidget() == m_playerProfilePage)
            m_playerProfilePage->askAndExportPdf();
        else
            m_replayAnalyzerPage->exportShownReport();
    });
    m_printAction = addShortcutAction(menu, ShellTexts::printPreviewAction(), QKeySequence::Print);
    connect(m_printAction, &QAction::triggered, this, [this] {
        if (m_pageStack->currentWidget() == m_playerProfilePage)
            m_playerProfilePage->previewPrintout();
        else
            m_replayAnalyzerPage->previewShownReport();
    });
    connect(addShortcutAction(menu, ShellTexts::exportCsvAction(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)),
            &QAction::triggered, this, [this] {
                showAnalysisPage();
                m_replayAnalyzerPage->exportCsv();
            });
    menu->addSeparator();
    connect(addShortcutAction(menu, ShellTexts::exitAction(), QKeySequence(Qt::CTRL | Qt::Key_Q)), &QAction::triggered,
            this, &QWidget::close);
}

void MainWindow::addEditMenu(QMenu* menu)
{
    connect(addShortcutAction(menu, ShellTexts::searchAction(), QKeySequence::Find), &QAction::triggered, this, [this] {
        showAnalysisPage();
        m_replayAnalyzerPage->focusSearch();
    });
    // The table answers the Delete key itself, so that the key deletes nothing while the report or a text box has
    // the keyboard; the menu names the key, and its own shortcut stays within the menu.
    QAction* deleteAction = addShortcutAction(menu, ShellTexts::deleteAction(), QKeySequence::Delete);
    deleteAction->setShortcutContext(Qt::WidgetShortcut);
    connect(deleteAction, &QAction::triggered, this, [this] {
        showAnalysisPage();
        m_replayAnalyzerPage->deleteSelected();
    });
    // Emptying the whole store: in the menu, apart from the commands of every day, without a key to press by
    // accident, and only when there is something to empty.
    menu->addSeparator();
    QAction* clearAction = menu->addAction(ShellTexts::clearLibraryAction());
    connect(menu, &QMenu::aboutToShow, clearAction,
            [this, clearAction] { clearAction->setEnabled(m_replayAnalyzerPage->storedBattleCount() > 0); });
    connect(clearAction, &QAction::triggered, this, [this] {
        showAnalysisPage();
        m_replayAnalyzerPage->clearLibrary();
    });
}

void MainWindow::updateExportActions()
{
    const bool printable = m_pageStack->currentWidget() == m_playerProfilePage || m_replayAnalyzerPage->showsReport();
    m_exportAction->setEnabled(printable);
    m_printAction->setEnabled(printable);
}

void MainWindow::addViewMenu(QMenu* menu)
{
    connect(addShortcutAction(menu, ShellTexts::analysisEntry(), QKeySequence(Qt::CTRL | Qt::Key_1)),
            &QAction::triggered, this, &MainWindow::showAnalysisPage);
    connect(addShortcutAction(menu, ShellTexts::profileEntry(), QKeySequence(Qt::CTRL | Qt::Key_2)),
            &QAction::triggered, this, [this] {
                showPage(Page::Profile);
                m_navigationList->setCurrentItem(entryOf(Page::Profile));
            });
    menu->addSeparator();
    connect(menu->addAction(ShellTexts::resetLayoutAction()), &QAction::triggered, this, &MainWindow::resetLayout);
}

QSize MainWindow::defaultSize() const
{
    const QScreen* shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shownOn)
        return preferredSize;
    const QSize available = shownOn->availableGeometry().size() * largestScreenShare;
    return preferredSize.boundedTo(available).expandedTo(smallestSize);
}

void MainWindow::restoreLayout()
{
    const QSettings settings = userSettings();
    if (!restoreGeometry(settings.value(geometryKey).toByteArray()))
        resize(defaultSize());
    m_replayAnalyzerPage->restoreLayout(settings);
}

void MainWindow::saveLayout() const
{
    QSettings settings = userSettings();
    settings.setValue(geometryKey, saveGeometry());
    m_replayAnalyzerPage->saveLayout(settings);
}

void MainWindow::resetLayout()
{
    if (isMaximized() || isFullScreen())
        showNormal();
    resize(defaultSize());
    m_replayAnalyzerPage->resetLayout();
    saveLayout();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    saveLayout();
    QMainWindow::closeEvent(event);
}

QWidget* MainWindow::createCentralArea()
{
    auto* central = new QWidget(this);
    auto* outerLayout = new QVBoxLayout(central);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    outerLayout->setSpacing(0);
    auto* rowLayout = new QVBoxLayout;
    rowLayout->setContentsMargins(8, 6, 8, 8);
    rowLayout->setSpacing(6);
    outerLayout->addLayout(rowLayout);

    // A strip of page names above the pages: the whole width stays the pages', and every name shows in full.
    m_navigationList = new QListWidget(this);
    m_navigationList->setObjectName(QStringLiteral("navigation"));
    m_navigationList->setFlow(QListView::LeftToRight);
    m_navigationList->setWrapping(false);
    m_navigationList->setFrameShape(QFrame::NoFrame);
    m_navigationList->setCursor(Qt::PointingHandCursor);
    m_navigationList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_navigationList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    addNavigationEntry(ShellTexts::analysisEntry(), Page::Analysis);
    addNavigationEntry(ShellTexts::profileEntry(), Page::Profile);
    m_navigationList->setFixedHeight(m_navigationList->sizeHintForRow(0) + 2 * m_navigationList->frameWidth());
    rowLayout->addWidget(m_navigationList);

    m_pageStack = new QStackedWidget(this);
    m_pageStack->setStyleSheet(ShellTexts::pageStackStyleSheet);
    m_replayAnalyzerPage = new ReplayAnalyzerPage(m_store, this);
    m_playerProfilePage = new PlayerProfilePage(m_store, this);
    m_pageStack->addWidget(m_replayAnalyzerPage);
    m_pageStack->addWidget(m_playerProfilePage);
    rowLayout->addWidget(m_pageStack, 1);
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
    QMessageBox::about(this, ShellTexts::aboutTitle(),
                       ShellTexts::aboutText() + ShellTexts::aboutVersionLine().arg(QStringLiteral(VARNHOLT_VERSION)));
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
    statusBar()->showMessage(ShellTexts::battleAdded().arg(MapNames::shownName(battle.mapTag), battle.vehicleName));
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

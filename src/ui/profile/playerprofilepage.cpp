/*
 * Runs the profile page. reloadStore reads the summaries and the player list, and refillPlayerBox
 * settles on one player. requestProfile numbers each request and runs buildPlayerProfile on the
 * background pool with copies of its inputs. onProfileCalculated shows only the result whose
 * number matches the latest request. The filter bar and the player box lead to requestProfile,
 * while the store's dataChanged leads to reloadStore through a zero-interval single-shot timer.
 * m_pendingRequest and m_shownRequest together tell isCalculating whether a result is still
 * awaited.
 */
#include "ui/profile/playerprofilepage.h"

#include "background/backgroundpool.h"
#include "library/storedpathreader.h"
#include "library/usersettings.h"
#include "storage/databasemanager.h"
#include "ui/battlefilterbar.h"
#include "ui/profile/profileanalysistab.h"
#include "ui/profile/profileheatmaptab.h"
#include "ui/profile/profilemapstab.h"
#include "ui/profile/profileoverviewtab.h"
#include "ui/profile/profilepagetexts.h"
#include "ui/profile/profilepdf.h"
#include "ui/profile/profilesessionstab.h"
#include "ui/profile/profilestatisticstab.h"
#include "ui/profile/profilestyles.h"
#include "ui/profile/profiletrendstab.h"
#include "ui/profile/profilevehiclestab.h"
#include "ui/profile/profilewidgets.h"
#include "ui/writeproblemtexts.h"

#include <QComboBox>
#include <QCompleter>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

using Texts = ProfilePageTexts;

namespace {

constexpr int pageMargin = 12;
constexpr int sectionSpacing = 10;
constexpr int playerBoxMinimumWidth = 250;
// The player last chosen in the box, shown again at the next start.
const QString chosenPlayerKey = QStringLiteral("profile/player");

// A tab's content fills the tab and scrolls only when the window is smaller than the content needs, so that no tab
// sets a smallest size for the window.
QScrollArea* scrollable(QWidget* tab)
{
    // The area is created under the tab's current parent, the tab widget, and setWidget makes the
    // area the tab's parent.
    auto* area = new QScrollArea(tab->parentWidget());
    // Lets the content stretch to the viewport instead of keeping its size hint, so scroll bars
    // show only when the viewport is smaller than the content.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(tab);
    return area;
}

// The heatmap tab reads on a worker thread, which needs a store connection of its own.
ProfileHeatmapTab::PathReader pathReader(const DatabaseManager* store)
{
    // Without a store the heatmap tab gets an empty reader instead of one that opens a worker
    // connection.
    if (!store)
        return {};
    return [](const QStringList& filePaths) {
        // The connection lives for one call only, on whichever pool thread runs it.
        DatabaseManager worker(DatabaseManager::Connection::Worker);
        return StoredPathBackfill::storedPaths(worker, filePaths);
    };
}

} // namespace

PlayerProfilePage::PlayerProfilePage(DatabaseManager* store, QWidget* parent)
    : QWidget(parent)
    , m_store(store)
    , m_watcher(new QFutureWatcher<CalculatedProfile>(this))
    , m_reloadTimer(new QTimer(this))
{
    buildFrame();
    connect(m_watcher, &QFutureWatcherBase::finished, this, &PlayerProfilePage::onProfileCalculated);
    // A batch of saves announces each one; the store is read once after them.
    m_reloadTimer->setSingleShot(true);
    // QTimer::start restarts a running timer, so every dataChanged emitted before control returns
    // to the event loop leads to a single timeout and a single read.
    m_reloadTimer->setInterval(0);
    connect(m_reloadTimer, &QTimer::timeout, this, &PlayerProfilePage::reloadStore);
    if (m_store)
        connect(m_store, &DatabaseManager::dataChanged, m_reloadTimer, qOverload<>(&QTimer::start));
    connect(m_playerBox, &QComboBox::currentTextChanged, this, &PlayerProfilePage::onPlayerTextChanged);
    // Leaving the field with a partial name puts the selected player's name back.
    connect(m_playerBox->lineEdit(), &QLineEdit::editingFinished, this, &PlayerProfilePage::restorePlayerText);
    connect(m_filterBar, &BattleFilterBar::filterChanged, this, &PlayerProfilePage::requestProfile);
    // The first read happens here, so the page is filled before it is first shown.
    reloadStore();
}

// The children are deleted before the page's QObject part lets go of their connections: the tabs announce a new
// current tab as their pages go, and the player box's text field ends its editing as it loses the keyboard. Neither may
// reach this page while it is being destroyed.
PlayerProfilePage::~PlayerProfilePage()
{
    // Only connections whose receiver is this page are cut; the children keep their connections to
    // one another.
    m_tabs->disconnect(this);
    m_playerBox->disconnect(this);
    m_playerBox->lineEdit()->disconnect(this);
}

void PlayerProfilePage::buildFrame()
{
    setStyleSheet(ProfileStyles::page.toString());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(pageMargin, pageMargin, pageMargin, pageMargin);
    layout->setSpacing(sectionSpacing);
    // Top to bottom: header, filter bar, tabs. The tabs get stretch 1, so they take all the height
    // left over.
    layout->addLayout(buildHeader());
    m_filterBar = new BattleFilterBar(BattleFilterBar::Part::BattleType, this);
    m_filterBar->setStyleSheet(ProfileStyles::filterBar.toString());
    layout->addWidget(m_filterBar);
    buildTabs();
    layout->addWidget(m_tabs, 1);
}

QLayout* PlayerProfilePage::buildHeader()
{
    auto* header = new QHBoxLayout;
    header->addWidget(ProfileWidgets::label(Texts::headerLabel(), ProfileStyles::sectionLabel, this));
    m_playerBox = new QComboBox(this);
    m_playerBox->setObjectName(QStringLiteral("playerBox"));
    m_playerBox->setMinimumWidth(playerBoxMinimumWidth);
    m_playerBox->setStyleSheet(ProfileStyles::playerBox.toString());
    // Typing searches the names anywhere in them; a name is chosen once it is typed or picked in full.
    m_playerBox->setEditable(true);
    // A name typed and confirmed with Enter is not added to the list, so the box only ever lists
    // m_players.
    m_playerBox->setInsertPolicy(QComboBox::NoInsert);
    m_playerBox->lineEdit()->setPlaceholderText(Texts::playerSearchPlaceholder());
    // With contains matching and case ignored, typing "ab" offers both "Abc" and "xAB".
    m_playerBox->completer()->setFilterMode(Qt::MatchContains);
    m_playerBox->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    m_playerBox->completer()->setCompletionMode(QCompleter::PopupCompletion);
    header->addWidget(m_playerBox);
    // Hidden until requestProfile starts a calculation.
    m_calculatingLabel = ProfileWidgets::label(Texts::calculating(), ProfileStyles::hintLabel, this);
    m_calculatingLabel->setObjectName(QStringLiteral("calculatingLabel"));
    m_calculatingLabel->hide();
    header->addWidget(m_calculatingLabel);
    header->addStretch();
    auto* exportButton = new QPushButton(Texts::exportPdfButton(), this);
    exportButton->setObjectName(QStringLiteral("exportPdfButton"));
    exportButton->setStyleSheet(ProfileStyles::button.toString());
    connect(exportButton, &QPushButton::clicked, this, &PlayerProfilePage::askAndExportPdf);
    auto* previewButton = new QPushButton(Texts::previewButton(), this);
    previewButton->setObjectName(QStringLiteral("printPreviewButton"));
    previewButton->setStyleSheet(ProfileStyles::button.toString());
    connect(previewButton, &QPushButton::clicked, this, &PlayerProfilePage::previewPrintout);
    // Preview is placed before export, even though export was created first.
    header->addWidget(previewButton);
    header->addWidget(exportButton);
    return header;
}

void PlayerProfilePage::buildTabs()
{
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("profileTabs"));
    m_tabs->setStyleSheet(ProfileStyles::tabs.toString());
    m_overview = new ProfileOverviewTab(m_tabs);
    m_trends = new ProfileTrendsTab(m_tabs);
    m_vehicles = new ProfileVehiclesTab(m_tabs);
    m_maps = new ProfileMapsTab(m_tabs);
    m_sessions = new ProfileSessionsTab(m_tabs);
    m_statistics = new ProfileStatisticsTab(m_tabs);
    m_analysis = new ProfileAnalysisTab(m_tabs);
    // The heatmap tab is the only tab not fed by showProfile; requestProfile hands it the battles
    // directly.
    m_heatmap = new ProfileHeatmapTab(pathReader(m_store), m_tabs);
    // Each tab is wrapped in its own scroll area. The tab order differs from the creation order:
    // the heatmap tab is fifth.
    m_tabs->addTab(scrollable(m_overview), Texts::overviewTab());
    m_tabs->addTab(scrollable(m_trends), Texts::trendsTab());
    m_tabs->addTab(scrollable(m_vehicles), Texts::vehiclesTab());
    m_tabs->addTab(scrollable(m_maps), Texts::mapsTab());
    m_tabs->addTab(scrollable(m_heatmap), Texts::heatmapTab());
    m_tabs->addTab(scrollable(m_sessions), Texts::sessionsTab());
    m_tabs->addTab(scrollable(m_statistics), Texts::statisticsTab());
    m_tabs->addTab(scrollable(m_analysis), Texts::analysisTab());
    // Switching tabs renders the overview, statistics and advice again from the profile already
    // computed.
    connect(m_tabs, &QTabWidget::currentChanged, this, &PlayerProfilePage::onTabChanged);
    // The tabs' requests are passed on as this page's own signals.
    connect(m_trends, &ProfileTrendsTab::battleRequested, this, &PlayerProfilePage::battleRequested);
    connect(m_vehicles, &ProfileVehiclesTab::vehicleRequested, this, &PlayerProfilePage::vehicleRequested);
}

void PlayerProfilePage::reloadStore()
{
    // A direct call makes any reload still pending on the timer redundant, so it is stopped.
    m_reloadTimer->stop();
    // With no store the list is empty, the player list too, and requestProfile shows the empty
    // profile.
    m_battles = m_store ? m_store->battleSummaries() : QList<BattleSummary>();
    m_players = profilePlayers(m_battles);
    refillPlayerBox();
    requestProfile();
}

void PlayerProfilePage::refillPlayerBox()
{
    // Refilling would report every intermediate selection; only the final one is shown.
    const QSignalBlocker blocker(m_playerBox);
    m_playerBox->clear();
    m_playerBox->addItems(m_players);
    // The player is chosen from the current selection, then the saved setting, then the first
    // player. The setting is read only while nothing is selected. A selected player who has left
    // the store goes straight to the first player, and value(0) gives an empty name when there are
    // no players.
    QString chosen = m_selectedPlayer;
    if (chosen.isEmpty())
        chosen = userSettings().value(chosenPlayerKey).toString();
    // The most battles come first: the owner of the store, most likely.
    if (!m_players.contains(chosen))
        chosen = m_players.value(0);
    m_selectedPlayer = chosen;
    // An empty or unknown name gives index -1, which leaves the box with no current item.
    m_playerBox->setCurrentIndex(m_playerBox->findText(chosen, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void PlayerProfilePage::onPlayerTextChanged(const QString& text)
{
    // A part of a name is a search under way, not a choice.
    if (text == m_selectedPlayer || !m_players.contains(text))
        return;
    // Reached only for a full name from the list that differs from the shown one, whether typed or
    // picked.
    m_selectedPlayer = text;
    {
        // The blocker sets the box's index to the typed name without a second currentTextChanged
        // reaching this slot.
        const QSignalBlocker blocker(m_playerBox);
        m_playerBox->setCurrentIndex(m_playerBox->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    // Saved so that refillPlayerBox chooses this player at the next start.
    userSettings().setValue(chosenPlayerKey, text);
    onPlayerSelected(text);
}

void PlayerProfilePage::restorePlayerText()
{
    // The blocker keeps the restored text from reaching onPlayerTextChanged. With no player
    // selected, the field is emptied.
    if (m_playerBox->currentText() != m_selectedPlayer) {
        const QSignalBlocker blocker(m_playerBox);
        m_playerBox->setEditText(m_selectedPlayer);
    }
}

void PlayerProfilePage::onPlayerSelected(const QString& playerName)
{
    // requestProfile works from m_selectedPlayer, which onPlayerTextChanged sets before calling
    // here.
    Q_UNUSED(playerName)
    // Another player has other kinds of battle.
    m_filterBar->clearBattleType();
    requestProfile();
}

void PlayerProfilePage::recalculateAndDisplay()
{
    // A direct read rather than the timer, so the player box is filled by the time this returns.
    reloadStore();
}

void PlayerProfilePage::requestProfile()
{
    // Each request gets a new number; a result counts only if it carries the latest one.
    const quint64 request = ++m_pendingRequest;
    const QString player = m_selectedPlayer;
    // The heatmap tab gets the battles at once, on this thread, even when no player is selected.
    m_heatmap->showBattles(m_battles, player, m_filterBar->filter());
    // With no valid player nothing is computed. The pending calculation is cancelled and the
    // request is marked as shown at once, so isCalculating turns false and every tab shows its
    // empty state.
    if (player.isEmpty() || !m_players.contains(player)) {
        m_watcher->cancel();
        m_profile = PlayerProfile();
        m_shownRequest = request;
        m_calculatingLabel->hide();
        showProfile(m_profile);
        return;
    }
    m_calculatingLabel->show();
    // setFuture swaps the watched future. An older calculation may still finish in the pool, but
    // onProfileCalculated drops its result by number.
    m_watcher->setFuture(
        QtConcurrent::run(BackgroundPool::instance(), [battles = m_battles, player, filter = m_filterBar->filter(),
                                                       now = QDateTime::currentDateTime(), request] {
            return CalculatedProfile{request, buildPlayerProfile(battles, player, filter, now)};
        }));
}

void PlayerProfilePage::onProfileCalculated()
{
    // A cancelled future or one without a result leaves the screen as it is.
    if (m_watcher->isCanceled() || m_watcher->future().resultCount() < 1)
        return;
    CalculatedProfile calculated = m_watcher->result();
    // A request made since supersedes this one.
    if (calculated.request != m_pendingRequest)
        return;
    m_profile = std::move(calculated.profile);
    // Matching m_pendingRequest, this makes isCalculating false.
    m_shownRequest = calculated.request;
    m_calculatingLabel->hide();
    // The filter bar offers the battle types found in this player's profile.
    m_filterBar->setBattleTypes(m_profile.battleTypes);
    showProfile(m_profile);
}

// The heatmap tab is missing here because requestProfile feeds it directly.
void PlayerProfilePage::showProfile(const PlayerProfile& profile)
{
    m_overview->showProfile(profile);
    m_trends->showProfile(profile);
    m_vehicles->showProfile(profile);
    m_maps->showProfile(profile);
    m_sessions->showProfile(profile);
    m_statistics->showProfile(profile);
    m_analysis->showProfile(profile);
}

void PlayerProfilePage::onTabChanged(int /*index*/)
{
    // During a player switch the previous player's profile is not drawn again.
    if (m_profile.playerName.isEmpty() || m_profile.playerName != m_selectedPlayer)
        return;
    m_overview->showProfile(m_profile);
    m_statistics->showProfile(m_profile);
    m_analysis->showProfile(m_profile);
}

void PlayerProfilePage::previewPrintout()
{
    // An empty name means no profile has been computed for a player yet.
    if (m_profile.playerName.isEmpty()) {
        QMessageBox::information(this, Texts::noPlayerTitle(), Texts::noPlayerToPreview());
        return;
    }
    ProfilePdf::preview(m_profile, m_filterBar->description(), this);
}

void PlayerProfilePage::askAndExportPdf()
{
    if (m_profile.playerName.isEmpty()) {
        QMessageBox::information(this, Texts::noPlayerTitle(), Texts::noPlayerText());
        return;
    }
    // The Documents folder joined with a name built from the player and today's date.
    const QString offered = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                .filePath(ProfilePdf::suggestedFileName(m_profile.playerName, QDate::currentDate()));
    const QString filePath = QFileDialog::getSaveFileName(this, Texts::exportPdfCaption(), offered, Texts::pdfFilter);
    // An empty path means the dialog was cancelled.
    if (filePath.isEmpty())
        return;
    const WholeFile::WriteResult written = ProfilePdf::print(m_profile, m_filterBar->description(), filePath);
    // WriteResult tests as true on success. On failure it is handed to withReason so the message
    // can include why the write failed.
    if (written)
        QMessageBox::information(this, Texts::exportedTitle(),
                                 Texts::pdfExported().arg(QDir::toNativeSeparators(filePath)));
    else
        QMessageBox::warning(this, Texts::exportFailedTitle(),
                             WriteProblemTexts::withReason(Texts::exportFailed().arg(filePath), written));
}

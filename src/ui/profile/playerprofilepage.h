#pragma once

#include "analysis/summary/battlesummary.h"
#include "profile/playerprofile.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class BattleFilterBar;
class DatabaseManager;
class ProfileAnalysisTab;
class ProfileHeatmapTab;
class ProfileMapsTab;
class ProfileOverviewTab;
class ProfileSessionsTab;
class ProfileStatisticsTab;
class ProfileTrendsTab;
class ProfileVehiclesTab;
class QComboBox;
class QLabel;
class QLayout;
class QTabWidget;
class QTimer;
template <typename T> class QFutureWatcher;

// The player profile page: the chosen player's stored battles under the chosen filter (period, tiers, class, kind of
// battle), computed into one PlayerProfile and handed to the tabs, each a widget of its own: overview, trends,
// vehicles, maps, sessions, statistics, advice and the map heatmaps (which read the stored paths themselves). The
// profile prints to PDF.
//
// The profile is computed off the window's thread (buildPlayerProfile is pure); a newer request supersedes an older
// one, whose result is dropped. The battle summaries are read on the window's thread through the store's own
// connection and kept: read again only when the store announces a change (a burst of them once) or the page is asked
// to recalculate, whose caller expects the player list at once; a filter or a player change never reads the store.
class PlayerProfilePage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlayerProfilePage)

public:
    // store is not owned and may be null (the page then stays empty).
    explicit PlayerProfilePage(DatabaseManager* store, QWidget* parent = nullptr);
    ~PlayerProfilePage() override;

    // True from a request until its profile is shown.
    bool isCalculating() const { return m_pendingRequest != m_shownRequest; }
    // The profile on screen: the selected player's under the filter (empty before the first result).
    const PlayerProfile& shownProfile() const { return m_profile; }

    // The profile shown as it comes out on paper, to set up its pages and print it; as a PDF file, asked for. Both
    // tell the user when no player is chosen.
    void previewPrintout();
    void askAndExportPdf();

signals:
    // A battle on a trend chart was clicked.
    void battleRequested(const QString& filePath);
    // A row of the vehicles table was double-clicked; the vehicle's short name.
    void vehicleRequested(const QString& vehicleName);

public slots:
    // Shows the named player's profile, or the empty state for an unknown or empty name.
    void onPlayerSelected(const QString& playerName);
    // Reads the store again and shows the selected player's profile, or the first player's when the selected one is
    // gone (the main window calls this when the page is shown).
    void recalculateAndDisplay();
    // Renders the shown player's overview, statistics and advice again from the profile already computed (no store
    // read, no recomputation); the index does not matter.
    void onTabChanged(int index);

private:
    struct CalculatedProfile
    {
        quint64 request = 0;
        PlayerProfile profile;
    };

    void buildFrame();
    QLayout* buildHeader();
    void buildTabs();
    void reloadStore();
    void refillPlayerBox();
    void onPlayerTextChanged(const QString& text);
    void restorePlayerText();
    void requestProfile();
    void onProfileCalculated();
    // Every tab shows the profile; one without battles shows each tab's empty state.
    void showProfile(const PlayerProfile& profile);

    DatabaseManager* m_store;
    QList<BattleSummary> m_battles;
    QStringList m_players;
    // The player whose profile is shown or computed; the box's text may be a search under way.
    QString m_selectedPlayer;
    PlayerProfile m_profile;
    QFutureWatcher<CalculatedProfile>* m_watcher = nullptr;
    quint64 m_pendingRequest = 0;
    quint64 m_shownRequest = 0;
    QTimer* m_reloadTimer = nullptr;

    QComboBox* m_playerBox = nullptr;
    BattleFilterBar* m_filterBar = nullptr;
    QLabel* m_calculatingLabel = nullptr;
    QTabWidget* m_tabs = nullptr;
    ProfileOverviewTab* m_overview = nullptr;
    ProfileTrendsTab* m_trends = nullptr;
    ProfileVehiclesTab* m_vehicles = nullptr;
    ProfileMapsTab* m_maps = nullptr;
    ProfileSessionsTab* m_sessions = nullptr;
    ProfileStatisticsTab* m_statistics = nullptr;
    ProfileAnalysisTab* m_analysis = nullptr;
    ProfileHeatmapTab* m_heatmap = nullptr;
};

#pragma once

#include "analysis/summary/battlesummary.h"
#include "profile/playerprofile.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <array>

class BattleFilterBar;
class DatabaseManager;
class ProfileTableModel;
class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLayout;
class QModelIndex;
class QSortFilterProxyModel;
class QSpinBox;
class QTabWidget;
class QTableView;
class QTextEdit;
class QTimer;
template <typename T> class QFutureWatcher;

// The player profile page: the chosen player's stored battles under the chosen filter (period, tiers, class, kind of
// battle), as cards, a class chart and tables, trends over time, per-vehicle, per-map and per-session tables, and
// advice; printable to PDF and the vehicles exportable as CSV.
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

    // Print the shown profile / write its vehicles table; false when the file could not be written.
    bool exportPdf(const QString& filePath);
    bool exportVehiclesCsv(const QString& filePath) const;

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
    static constexpr std::size_t cardCount = 6;

    void buildFrame();
    QLayout* buildHeader();
    QLayout* buildFilters();
    QWidget* buildOverviewTab();
    QWidget* buildTrendsTab();
    QWidget* buildVehiclesTab();
    QWidget* buildMapsTab();
    QWidget* buildSessionsTab();
    QWidget* buildStatisticsTab();
    QWidget* buildAnalysisTab();
    QTableView* createTableView(ProfileTableModel* model, const QString& objectName, bool sortable);
    QChartView* createChartView(const QString& objectName);

    void reloadStore();
    void refillPlayerBox();
    void requestProfile();
    void onProfileCalculated();

    void showProfile();
    void showEmptyState();
    void showOverview(const PlayerStats& stats);
    void showTrends(const QList<ProfileTrends::TrendPoint>& points);
    void showSessions();
    void showInsights(const PlayerStats& stats);
    void followTrendSeries(QChart* chart);
    void showBattleTip(const QPointF& point, bool hovered, const QString& figureName);
    void openBattleAt(const QPointF& point);
    void onVehicleActivated(const QModelIndex& index);
    void askAndExportPdf();
    void askAndExportCsv();

    struct CalculatedProfile
    {
        quint64 request = 0;
        PlayerProfile profile;
    };

    DatabaseManager* m_store;
    QList<BattleSummary> m_battles;
    QStringList m_players;
    PlayerProfile m_profile;
    QFutureWatcher<CalculatedProfile>* m_watcher = nullptr;
    quint64 m_pendingRequest = 0;
    quint64 m_shownRequest = 0;
    QTimer* m_reloadTimer = nullptr;

    QComboBox* m_playerBox = nullptr;
    BattleFilterBar* m_filterBar = nullptr;
    QLabel* m_calculatingLabel = nullptr;
    QTabWidget* m_tabs = nullptr;

    std::array<QLabel*, cardCount> m_cardValues{};
    QChartView* m_classChartView = nullptr;
    ProfileTableModel* m_classModel = nullptr;
    QChartView* m_damageChartView = nullptr;
    QChartView* m_winRateChartView = nullptr;
    QChartView* m_ratingChartView = nullptr;
    ProfileTableModel* m_vehicleModel = nullptr;
    QSortFilterProxyModel* m_vehicleProxy = nullptr;
    ProfileTableModel* m_mapModel = nullptr;
    QLabel* m_sessionCaption = nullptr;
    ProfileTableModel* m_latestSessionModel = nullptr;
    ProfileTableModel* m_earlierSessionsModel = nullptr;
    ProfileTableModel* m_statisticsModel = nullptr;
    QTextEdit* m_insightsPanel = nullptr;
    QTextEdit* m_recommendationsPanel = nullptr;
};

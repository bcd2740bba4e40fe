#pragma once

#include "profile/playerstats.h"

#include <QMap>
#include <QString>
#include <QWidget>

#include <array>

class DatabaseManager;
class QChartView;
class QComboBox;
class QFrame;
class QLabel;
class QTabWidget;
class QTableWidget;
class QTextEdit;

// The player profile page: every stored battle grouped by player name, and the
// selected player's cards, class chart, class tables and advice on three tabs.
// Holds nothing between recalculations; each one rebuilds every record from the store's battle summaries.
class PlayerProfilePage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PlayerProfilePage)

public:
    // store is not owned and may be null (the page then stays empty).
    explicit PlayerProfilePage(DatabaseManager* store, QWidget* parent = nullptr);

public slots:
    // Shows the named player's record, or the empty state for an unknown or empty name.
    void onPlayerSelected(const QString& playerName);
    // Rebuilds every player's record from the store and shows the selected player
    // again, or the first one when the selected player is gone.
    void recalculateAndDisplay();
    // Renders the selected player again; the index does not matter.
    void onTabChanged(int index);

private:
    // Battles, win rate, damage, "WN8", efficiency, survival.
    static constexpr std::size_t cardCount = 6;

    void buildFrame();
    QWidget* buildOverviewTab();
    QWidget* buildStatisticsTab();
    QWidget* buildAnalysisTab();
    static QFrame* createStatCard(QWidget* parent, const QString& caption, QLabel*& valueLabel);

    void refillPlayerBox();
    void showPlayer(const PlayerStats& stats);
    void showEmptyState();
    void displayOverview(const PlayerStats& stats);
    void displayStatistics(const PlayerStats& stats);
    void displayInsights(const PlayerStats& stats);
    void fillPieChart(const PlayerStats& stats);

    DatabaseManager* m_store;
    QMap<QString, PlayerStats> m_playerStats;
    QComboBox* m_playerBox = nullptr;
    QTabWidget* m_tabs = nullptr;
    std::array<QLabel*, cardCount> m_cardValues{};
    QChartView* m_chartView = nullptr;
    QTableWidget* m_classTable = nullptr;
    QTableWidget* m_statisticsTable = nullptr;
    QTextEdit* m_insightsPanel = nullptr;
    QTextEdit* m_recommendationsPanel = nullptr;
};

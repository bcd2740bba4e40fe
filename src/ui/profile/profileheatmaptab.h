#pragma once

#include "analysis/positions/storedpath.h"
#include "analysis/summary/battlefilter.h"
#include "analysis/summary/battlesummary.h"
#include "profile/mapheatmap.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class HeatmapView;
struct HeatmapLayers;
class QComboBox;
class QLabel;
class QRadioButton;
template <typename T> class QFutureWatcher;

// Where the player spent his time on a map, or where he was destroyed there, over his battles under the page's
// filter: a box of the maps and kinds of battle he fought (the most played first), the picture, and a caption of how
// many battles it covers and how many of them have a stored path.
//
// The stored paths are read and summed off the window's thread: once per player and filter, and the sum again for
// another map from the paths already read. A newer request supersedes an older one, whose result is dropped.
class ProfileHeatmapTab final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ProfileHeatmapTab)

public:
    // The stored paths of battles by their file paths; called off the window's thread, so it must open a store
    // connection of its own.
    using PathReader = std::function<QHash<QString, StoredPath>(const QStringList& filePaths)>;

    explicit ProfileHeatmapTab(PathReader readPaths, QWidget* parent = nullptr);
    ~ProfileHeatmapTab() override;

    // The player's battles among all stored ones, under the filter at the moment of the call.
    void showBattles(const QList<BattleSummary>& battles, const QString& playerName, const BattleFilter& filter);

    bool isCalculating() const { return m_pendingRequest != m_shownRequest; }
    const MapHeatmap& shownHeatmap() const { return m_shown.heatmap; }

private:
    struct Calculated
    {
        quint64 request = 0;
        QList<BattleSummary> battles; // the player's, filtered
        QHash<QString, StoredPath> paths;
        QList<HeatmapChoice> choices;
        MapHeatmap heatmap;
    };

    void onCalculated();
    void onChoiceChanged(int index);
    void fillChoices();
    void showHeatmap();
    HeatmapLayers layers() const;

    PathReader m_readPaths;
    QFutureWatcher<Calculated>* m_watcher = nullptr;
    quint64 m_pendingRequest = 0;
    quint64 m_shownRequest = 0;
    Calculated m_shown;

    QComboBox* m_choiceBox = nullptr;
    QRadioButton* m_timeButton = nullptr;
    QRadioButton* m_destructionsButton = nullptr;
    HeatmapView* m_view = nullptr;
    QLabel* m_caption = nullptr;
};

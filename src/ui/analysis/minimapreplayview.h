#pragma once

#include "analysis/positions/battletracks.h"
#include "pictures/minimapframe.h"
#include "replay/battleclock.h"
#include "replay/shotevent.h"

#include <QList>
#include <QWidget>

class DamageEventsModel;
class MinimapCanvas;
class QComboBox;
class QLabel;
class QSlider;
class QStackedWidget;
class QTimer;
class QToolButton;
class QTreeView;

// A battle played back on its minimap: the map at the clock, a slider over the recording up to the battle's end, play
// and pause at a few speeds, and the damage events beside the map, which follow the clock; choosing one moves the clock
// to it. Times are shown on the battle's clock, negative in the countdown, beside the battle's length: "03:12 / 05:17".
// In place of all that, a notice when the battle has no map. Playing stops when the view is hidden.
class MinimapReplayView final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MinimapReplayView)

public:
    explicit MinimapReplayView(QWidget* parent = nullptr);

    // The tracks must have an arena; the clock starts at the recording's start, paused. Without a battle clock, times
    // count from the recording's start and the slider runs to its end.
    void showBattle(BattleTracks tracks, QList<ShotEvent> shotEvents, const BattleClock& battleClock = {});
    void showNotice(const QString& text);
    bool showsBattle() const;

    // A moment of the recording, kept within the recording up to the battle's end.
    void setClock(float clock);
    float clock() const { return m_clock; }
    const MinimapFrame& frame() const;
    // The row of the last damage event at or before the clock; -1 before the first.
    int currentEventRow() const;

    void play();
    void pause();
    bool isPlaying() const;
    // A factor of speedFactors().
    void setSpeed(int factor);
    static QList<int> speedFactors();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildPlayer();
    QWidget* buildControls();
    void moveClock(float clock);
    void followClockInEvents();
    void onEventChosen(const QModelIndex& current);
    void onTick();
    void showPlaying(bool playing);
    QString clockText() const;

    QStackedWidget* m_pages = nullptr;
    QLabel* m_notice = nullptr;
    MinimapCanvas* m_canvas = nullptr;
    DamageEventsModel* m_events = nullptr;
    QTreeView* m_eventTable = nullptr;
    QToolButton* m_playButton = nullptr;
    QSlider* m_slider = nullptr;
    QLabel* m_clockLabel = nullptr;
    QComboBox* m_speedBox = nullptr;
    QTimer* m_timer = nullptr;
    BattleTracks m_tracks;
    QList<ShotEvent> m_shotEvents;
    RecordingSpan m_span;
    BattleClock m_battleClock;
    float m_clock = 0;
    // Set while the view moves the slider or the chosen event itself, so that neither moves the clock back.
    bool m_following = false;
};

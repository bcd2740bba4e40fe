/*
 * Plays a battle back on the minimap. showBattle loads the tracks, shot events and battle clock,
 * derives the span the slider covers and switches the stacked pages to the player; showNotice
 * switches to the text page and empties the data. Every change of the clock, whether from the
 * slider, the timer, a chosen event or setClock, goes through moveClock. moveClock clamps the
 * clock, asks Minimap::frameAt for the frame, updates the label and slider, and makes the event
 * list follow. m_following is raised around each change the view makes to the slider or the
 * selection, so their signals do not feed back into moveClock.
 */
#include "ui/analysis/minimapreplayview.h"

#include "report/battletimeline.h"
#include "ui/analysis/damageeventsmodel.h"
#include "ui/analysis/minimapcanvas.h"
#include "ui/analysis/minimaptexts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSlider>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace {

struct PlaybackSpeed
{
    int factor;
    QString text;
};

// Each item of the speed box carries its factor as data; onTick reads it back as recording seconds
// per real second.
const std::array<PlaybackSpeed, 4> playbackSpeeds{{
    {1, QStringLiteral("1×")},
    {2, QStringLiteral("2×")},
    {4, QStringLiteral("4×")},
    {8, QStringLiteral("8×")},
}};

// 25 frames a second; the slider moves in tenths of a second.
constexpr int tickMilliseconds = 40;
// A slider value counts tenths of a second from the span's start: value 125 means the start plus
// 12.5 s.
constexpr float sliderStepsPerSecond = 10;
constexpr int eventTableWidth = 360;
constexpr int eventTableMinimumWidth = 240;

} // namespace

MinimapReplayView::MinimapReplayView(QWidget* parent)
    : QWidget(parent)
    , m_pages(new QStackedWidget(this))
    , m_notice(new QLabel(this))
    , m_canvas(new MinimapCanvas(this))
    , m_events(new DamageEventsModel(this))
    , m_eventTable(new QTreeView(this))
    , m_playButton(new QToolButton(this))
    , m_slider(new QSlider(Qt::Horizontal, this))
    , m_clockLabel(new QLabel(this))
    , m_speedBox(new QComboBox(this))
    , m_timer(new QTimer(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->setWordWrap(true);
    m_pages->addWidget(m_notice);
    m_pages->addWidget(buildPlayer());

    m_timer->setInterval(tickMilliseconds);
    connect(m_timer, &QTimer::timeout, this, &MinimapReplayView::onTick);
    connect(m_playButton, &QToolButton::clicked, this, [this] { isPlaying() ? pause() : play(); });
    connect(m_slider, &QSlider::valueChanged, this, [this](int value) {
        // While the view sets the slider itself, its value changes are ignored; only the user's
        // moves set the clock.
        if (!m_following)
            setClock(m_span.first + float(value) / sliderStepsPerSecond);
    });
    connect(m_eventTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &MinimapReplayView::onEventChosen);
    // Gives the button its play text and tooltip from the start.
    showPlaying(false);
}

QWidget* MinimapReplayView::buildPlayer()
{
    m_eventTable->setObjectName(QStringLiteral("damageEvents"));
    m_eventTable->setModel(m_events);
    m_eventTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_eventTable->setSelectionMode(QAbstractItemView::SingleSelection);
    m_eventTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A flat list: a tree view, so that the page's battle table stays its only table view.
    m_eventTable->setRootIsDecorated(false);
    m_eventTable->setItemsExpandable(false);
    m_eventTable->setUniformRowHeights(true);
    m_eventTable->setAllColumnsShowFocus(true);
    m_eventTable->setMinimumWidth(eventTableMinimumWidth);
    // The clock and the damage keep their width; the names share the rest, elided with the full name in a tooltip.
    QHeaderView* columns = m_eventTable->header();
    columns->setStretchLastSection(false);
    columns->setSectionResizeMode(QHeaderView::Stretch);
    columns->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    columns->setSectionResizeMode(m_events->columnCount() - 1, QHeaderView::ResizeToContents);

    auto* player = new QWidget(this);
    // The map takes what the list leaves; the user moves the border between them.
    auto* mapAndEvents = new QSplitter(Qt::Horizontal, player);
    mapAndEvents->setChildrenCollapsible(false);
    mapAndEvents->addWidget(m_canvas);
    mapAndEvents->addWidget(m_eventTable);
    mapAndEvents->setStretchFactor(0, 1);
    mapAndEvents->setStretchFactor(1, 0);
    // Sizes in pixels with the map twice the list's width; the splitter scales them to its width,
    // and the stretch factors give any extra width to the map.
    mapAndEvents->setSizes({eventTableWidth * 2, eventTableWidth});
    auto* layout = new QVBoxLayout(player);
    layout->addWidget(mapAndEvents, 1);
    layout->addWidget(buildControls());
    return player;
}

QWidget* MinimapReplayView::buildControls()
{
    for (const PlaybackSpeed& speed : playbackSpeeds)
        m_speedBox->addItem(speed.text, speed.factor);
    m_speedBox->setToolTip(MinimapTexts::speedTip());
    m_slider->setToolTip(MinimapTexts::timeTip());
    m_clockLabel->setToolTip(MinimapTexts::timeTip());
    m_clockLabel->setObjectName(QStringLiteral("clock"));
    auto* controls = new QWidget(this);
    auto* layout = new QHBoxLayout(controls);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_playButton);
    layout->addWidget(m_slider, 1);
    layout->addWidget(m_clockLabel);
    layout->addWidget(m_speedBox);
    return controls;
}

void MinimapReplayView::showBattle(BattleTracks tracks, QList<ShotEvent> shotEvents, const BattleClock& battleClock)
{
    pause();
    m_tracks = std::move(tracks);
    m_shotEvents = std::move(shotEvents);
    m_battleClock = battleClock;
    m_span = Minimap::recordingSpan(m_tracks);
    // The seconds the recording runs on after the battle show nothing of it, and the slider's end then reads as the
    // battle's length.
    if (battleClock.end)
        m_span.last = std::max(m_span.first, std::min(m_span.last, *battleClock.end));
    // Without an arena, the canvas keeps whatever arena it had before.
    if (m_tracks.arena)
        m_canvas->setArena(*m_tracks.arena, m_tracks.recorderTeam());
    m_events->setEvents(m_shotEvents, battleClock.start);
    // A new range may clamp the slider's value and emit valueChanged; the raised flag keeps that
    // from moving the clock.
    m_following = true;
    // Rounded up so the final tenth is reachable: a span of 12.34 s gives 124 steps.
    m_slider->setRange(0, int(std::ceil((m_span.last - m_span.first) * sliderStepsPerSecond)));
    m_following = false;
    m_pages->setCurrentIndex(1);
    // The battle opens paused at the span's first moment, with that moment's frame shown.
    moveClock(m_span.first);
}

void MinimapReplayView::showNotice(const QString& text)
{
    pause();
    m_tracks = {};
    m_shotEvents.clear();
    m_events->setEvents({});
    m_canvas->setFrame({});
    m_notice->setText(text);
    m_pages->setCurrentIndex(0);
}

bool MinimapReplayView::showsBattle() const
{
    return m_pages->currentIndex() == 1;
}

void MinimapReplayView::setClock(float clock)
{
    moveClock(clock);
}

const MinimapFrame& MinimapReplayView::frame() const
{
    return m_canvas->frame();
}

int MinimapReplayView::currentEventRow() const
{
    return m_eventTable->currentIndex().isValid() ? m_eventTable->currentIndex().row() : -1;
}

void MinimapReplayView::moveClock(float clock)
{
    // std::clamp needs first not above last, which the max in showBattle keeps.
    m_clock = std::clamp(clock, m_span.first, m_span.last);
    m_canvas->setFrame(Minimap::frameAt(m_tracks, m_shotEvents, m_clock));
    m_clockLabel->setText(clockText());
    m_following = true;
    // Rounded to the nearest tenth: 12.36 s past the start sets the slider to 124, which the
    // range's rounding up keeps in bounds.
    m_slider->setValue(int(std::lround((m_clock - m_span.first) * sliderStepsPerSecond)));
    m_following = false;
    // The selection follows only after the slider; onEventChosen ignores it while the flag is
    // raised.
    followClockInEvents();
}

// The row of the clock stays current; a row chosen at the same clock as its neighbours is left as chosen.
void MinimapReplayView::followClockInEvents()
{
    const int row = m_events->rowAt(m_clock);
    const int current = currentEventRow();
    // Events at the same moment resolve to one row. If rows 3 to 5 all lie at 42.0 s and rowAt
    // gives 5, choosing row 4 moves the clock to 42.0 s and row 4 stays current instead of jumping
    // to 5.
    if (current >= 0 && m_events->rowAt(m_events->clockOf(current)) == row)
        return;
    m_following = true;
    if (row < 0) {
        // Before the first event, no row is selected.
        m_eventTable->selectionModel()->clear();
    } else {
        const QModelIndex index = m_events->index(row, DamageEventsModel::TimeColumn);
        m_eventTable->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                                   QItemSelectionModel::Rows);
        m_eventTable->scrollTo(index);
    }
    m_following = false;
}

void MinimapReplayView::onEventChosen(const QModelIndex& current)
{
    // Ignores selections the view makes itself, and the invalid index left after a clear.
    if (m_following || !current.isValid())
        return;
    moveClock(m_events->clockOf(current.row()));
}

void MinimapReplayView::play()
{
    // With the notice page shown, there is nothing to play.
    if (!showsBattle())
        return;
    // From the end, playing starts over.
    if (m_clock >= m_span.last)
        moveClock(m_span.first);
    m_timer->start();
    showPlaying(true);
}

void MinimapReplayView::pause()
{
    m_timer->stop();
    showPlaying(false);
}

bool MinimapReplayView::isPlaying() const
{
    return m_timer->isActive();
}

void MinimapReplayView::setSpeed(int factor)
{
    const int index = m_speedBox->findData(factor);
    // A factor not in the list leaves the speed unchanged.
    if (index >= 0)
        m_speedBox->setCurrentIndex(index);
}

QList<int> MinimapReplayView::speedFactors()
{
    QList<int> factors;
    for (const PlaybackSpeed& speed : playbackSpeeds)
        factors.append(speed.factor);
    return factors;
}

void MinimapReplayView::onTick()
{
    // At 4×, each 40 ms tick advances the recording by 4 × 40 / 1000 = 0.16 s.
    const float step = float(m_speedBox->currentData().toInt()) * tickMilliseconds / 1000.0f;
    moveClock(m_clock + step);
    // moveClock has clamped the clock to the span's end, so the last tick lands exactly there and
    // playing stops.
    if (m_clock >= m_span.last)
        pause();
}

// The events list's and the report timeline's reading of a moment, so that an event chosen in the list shows its own
// time on the clock, and the battle's length beside it where it is known.
QString MinimapReplayView::clockText() const
{
    // battleTime turns the recording's moment into the battle's clock before it is formatted.
    const QString now = BattleTimeline::formatEventTime(m_battleClock.battleTime(m_clock));
    // With no known length, only the time is shown.
    if (!m_battleClock.lengthSeconds)
        return now;
    return MinimapTexts::clockOfLength.arg(now, BattleTimeline::formatEventTime(float(*m_battleClock.lengthSeconds)));
}

void MinimapReplayView::showPlaying(bool playing)
{
    m_playButton->setText(playing ? MinimapTexts::pauseButton : MinimapTexts::playButton);
    m_playButton->setToolTip(playing ? MinimapTexts::pauseTip() : MinimapTexts::playTip());
}

void MinimapReplayView::hideEvent(QHideEvent* event)
{
    // Stops the timer so that a hidden view does not keep advancing the clock.
    pause();
    QWidget::hideEvent(event);
}

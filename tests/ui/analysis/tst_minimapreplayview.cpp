/*
 * Tests of the minimap replay view, built from a synthetic battle and three shots. Each test
 * starts from a fresh view that `init` has given the battle. Tests then drive its clock, event
 * table, playback timer, pointer and battle clock through public calls and child widgets found by
 * type or object name. `tick` fires the view's single timer by hand, so playback steps are exact
 * and need no waiting. The expected frames, rows and clock texts all follow from the sample times
 * set up in `battle()` and the shot clocks.
 */
#include "pictures/battlemap.h"
#include "ui/analysis/minimapcanvas.h"
#include "ui/analysis/minimapreplayview.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <memory>

namespace {

enum Entity : quint32
{
    // Recorded for the whole recording, from 0 s to 100 s, and marked as the recorder.
    recorderId = 1,
    // seen from 10 s to 30 s
    spottedId = 2,
    // seen from 6 s on, destroyed at 40 s
    destroyedId = 3,
};

// A sample every two seconds from `first` to `last`, moving east along a row.
QList<PositionSample> samplesFrom(float first, float last, float z)
{
    QList<PositionSample> samples;
    // Steps of 2 on whole numbers stay exact in float, so `last` itself is included. For example,
    // samplesFrom(10, 30, 0) gives 11 samples, with x going from -360 to -280.
    for (float clock = first; clock <= last; clock += 2) {
        PositionSample sample;
        sample.clock = clock;
        // Position grows with the clock, so any sample's place can be worked out from its time. At
        // 20 s x is -400 + 80 = -320.
        sample.x = -400 + 4 * clock;
        sample.z = z;
        samples.append(sample);
    }
    return samples;
}

VehicleTrack track(quint32 entityId, int team, QList<PositionSample> samples)
{
    VehicleTrack vehicle;
    vehicle.entityId = entityId;
    // The tests and the tip text expect these patterns, such as "player2 (tank2)" for id 2.
    vehicle.name = QStringLiteral("player%1").arg(entityId);
    vehicle.vehicleName = QStringLiteral("tank%1").arg(entityId);
    vehicle.team = team;
    vehicle.vehicleClass = VehicleClass::Medium;
    vehicle.samples = std::move(samples);
    return vehicle;
}

BattleTracks battle()
{
    BattleTracks tracks;
    ArenaGeometry arena;
    // A 1000 by 1000 box around the origin holds every sample: x stays between -400 and 0, and z
    // is -300, 0 or 300.
    arena.box = {-500, -500, 500, 500};
    tracks.arena = arena;
    VehicleTrack recorder = track(recorderId, 1, samplesFrom(0, 100, -300));
    recorder.recorder = true;
    tracks.vehicles.append(recorder);
    tracks.vehicles.append(track(spottedId, 2, samplesFrom(10, 30, 0)));
    VehicleTrack destroyed = track(destroyedId, 2, samplesFrom(6, 40, 300));
    destroyed.destroyedClock = 40;
    // The wreck stays where the last sample put it, at clock 40, x -240 and z 300.
    destroyed.destroyedAt = destroyed.samples.constLast();
    tracks.vehicles.append(destroyed);
    return tracks;
}

ShotEvent shot(float clock, quint32 attackerId, quint32 targetId, qint16 damage)
{
    ShotEvent event;
    event.timestamp = clock;
    event.attackerId = attackerId;
    event.targetId = targetId;
    event.damage = damage;
    event.attackerName = QStringLiteral("player%1").arg(attackerId);
    event.targetName = QStringLiteral("player%1").arg(targetId);
    return event;
}

// Out of clock order, as a replay may list them; the view lists them by clock.
const QList<ShotEvent> shots{shot(40, recorderId, destroyedId, 200), shot(20, recorderId, spottedId, 300),
                             shot(60, spottedId, recorderId, 150)};

QList<quint32> shownIds(const MinimapFrame& frame)
{
    QList<quint32> ids;
    // Keeps the frame's vehicle order, so the expected id lists must follow the order of the
    // tracks in `battle()`.
    for (const MinimapVehicle& vehicle : frame.vehicles)
        ids.append(vehicle.entityId);
    return ids;
}

} // namespace

class TestMinimapReplayView final : public QObject
{
    Q_OBJECT

private:
    // The window is the view's parent, so resetting it in `cleanup` also deletes the view that
    // `m_view` points at.
    std::unique_ptr<QWidget> m_window;
    MinimapReplayView* m_view = nullptr;

    QTreeView* eventTable() const { return m_view->findChild<QTreeView*>(QStringLiteral("damageEvents")); }
    QString clockText() const { return m_view->findChild<QLabel*>(QStringLiteral("clock"))->text(); }
    // One tick of the playing timer, as its interval would give it.
    void tick() const
    {
        QTimer* timer = m_view->findChild<QTimer*>();
        // QVERIFY only returns from this helper when it fails, but the test framework still
        // records the failure.
        QVERIFY(timer->isActive());
        // Emits the timeout signal at once, so one call is one step, without waiting out the
        // timer's interval.
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    }

private slots:
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_view = new MinimapReplayView(m_window.get());
        m_window->resize(1000, 700);
        m_view->resize(1000, 700);
        m_view->showBattle(battle(), shots);
    }

    void cleanup() { m_window.reset(); }

    void startsPausedAtTheRecordingsStart()
    {
        QVERIFY(m_view->showsBattle());
        QVERIFY(!m_view->isPlaying());
        QCOMPARE(m_view->clock(), 0.0f);
        QCOMPARE(m_view->currentEventRow(), -1);
        QAbstractItemModelTester tester(eventTable()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(eventTable()->model()->rowCount(), 3);
        // The shot at 20 s comes first even though it is listed second. Column 2 shows its target,
        // player2.
        QCOMPARE(eventTable()->model()->index(0, 0).data().toString(), QStringLiteral("00:20"));
        QCOMPARE(eventTable()->model()->index(0, 2).data().toString(), QStringLiteral("player2"));
    }

    void clockPicksTheVehiclesAndTheEvent_data()
    {
        QTest::addColumn<float>("clock");
        QTest::addColumn<QList<quint32>>("shown");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("clockShown");

        using Ids = QList<quint32>;
        // At 12.5 s every track is inside its sample range, and no shot has happened yet. The
        // shown time drops the fraction.
        QTest::newRow("before any event") << 12.5f << Ids{recorderId, spottedId, destroyedId} << -1 << "00:12";
        QTest::newRow("at the first hit") << 20.0f << Ids{recorderId, spottedId, destroyedId} << 0 << "00:20";
        // The spotted tank's last sample is at 30 s, so by 39 s it is gone. The destroyed tank is
        // still alive, and only the 20 s shot has passed.
        QTest::newRow("lost from sight") << 39.0f << Ids{recorderId, destroyedId} << 0 << "00:39";
        // Past 60 s all three shots have happened. The wreck from 40 s stays, and 75.9 s is shown
        // as 01:15.
        QTest::newRow("the wreck stays") << 75.9f << Ids{recorderId, destroyedId} << 2 << "01:15";
        // The clock stops at the recording's last sample, 100 s, which is shown as 01:40.
        QTest::newRow("past the end") << 500.0f << Ids{recorderId, destroyedId} << 2 << "01:40";
    }

    void clockPicksTheVehiclesAndTheEvent()
    {
        QFETCH(float, clock);
        QFETCH(QList<quint32>, shown);
        QFETCH(int, row);
        QFETCH(QString, clockShown);

        m_view->setClock(clock);
        QCOMPARE(shownIds(m_view->frame()), shown);
        QCOMPARE(m_view->currentEventRow(), row);
        QCOMPARE(clockText(), clockShown);
    }

    void choosingAnEventMovesTheMapToIt()
    {
        // Row 1 is the 40 s shot once the shots are put in clock order, so choosing it moves the
        // clock onto the kill.
        eventTable()->setCurrentIndex(eventTable()->model()->index(1, 0));
        QCOMPARE(m_view->clock(), 40.0f);
        const MinimapVehicle* wreck = m_view->frame().vehicle(destroyedId);
        QVERIFY(wreck && wreck->destroyed);
        // Only the shot at this exact clock flashes. Its target is the tank destroyed at 40 s.
        QCOMPARE(m_view->frame().flashes.size(), 1);
        QCOMPARE(m_view->frame().flashes.constFirst().targetId, quint32(destroyedId));
        QCOMPARE(m_view->currentEventRow(), 1);
        QVERIFY(eventTable()->selectionModel()->isRowSelected(1));

        // The slider follows the map.
        QSlider* slider = m_view->findChild<QSlider*>();
        // The slider counts tenths of a second, so 40 s is 400.
        QCOMPARE(slider->value(), 400);
    }

    // Each tick moves the clock by the speed's share of a second, and the event row follows.
    void playingMovesTheClockAndTheEventRow()
    {
        m_view->setClock(39.9f);
        m_view->setSpeed(8);
        m_view->play();
        QVERIFY(m_view->isPlaying());
        tick();
        // A 0.04 s step at speed 8 moves 0.32 s, from 39.9 to 40.22. That crosses the 40 s shot
        // and the kill.
        QCOMPARE(m_view->clock(), 39.9f + 8 * 0.04f);
        QCOMPARE(m_view->currentEventRow(), 1);
        QVERIFY(m_view->frame().vehicle(destroyedId)->destroyed);

        m_view->pause();
        QVERIFY(!m_view->isPlaying());
    }

    void playingStopsAtTheEndAndWhenHidden()
    {
        // One step from 99.99 s would pass 100 s, so the clock stops at the end and playback ends.
        m_view->setClock(99.99f);
        m_view->play();
        tick();
        QCOMPARE(m_view->clock(), 100.0f);
        QVERIFY(!m_view->isPlaying());

        // The window is shown so that the later `hide` takes the view from visible to hidden.
        m_window->show();
        m_view->play();
        // Playing from the end starts over at 0 s.
        QCOMPARE(m_view->clock(), 0.0f);
        QVERIFY(m_view->isPlaying());
        m_view->hide();
        QVERIFY(!m_view->isPlaying());
    }

    void pointerNamesTheVehicleUnderIt()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_view->setClock(20);
        MinimapCanvas* canvas = m_view->findChild<MinimapCanvas*>();
        // The map is drawn as a square as wide as the canvas's shorter side, centred. `corner` is
        // the square's top-left offset.
        const int side = std::min(canvas->width(), canvas->height());
        const QPoint corner((canvas->width() - side) / 2, (canvas->height() - side) / 2);
        const QPointF spotted =
            BattleMap::imagePoint(battle().arena->box, m_view->frame().vehicle(spottedId)->place, side);

        const std::optional<MinimapVehicle> hovered = canvas->vehicleAt(corner + spotted.toPoint());
        QVERIFY(hovered);
        QCOMPARE(MinimapCanvas::tipText(*hovered), QStringLiteral("player2 (tank2)"));
        // A quarter of the map's side below the tank, no vehicle is found.
        QVERIFY(!canvas->vehicleAt(corner + spotted.toPoint() + QPoint(0, side / 4)));

        // At 50 s the tank destroyed at 40 s still shows at its last place, and its tip adds the
        // destroyed note.
        m_view->setClock(50);
        const QPointF wreck =
            BattleMap::imagePoint(battle().arena->box, m_view->frame().vehicle(destroyedId)->place, side);
        QCOMPARE(MinimapCanvas::tipText(*canvas->vehicleAt(corner + wreck.toPoint())),
                 QStringLiteral("player3 (tank3) — знищено"));
    }

    // With the battle's clock the times count from the countdown's end, the length stands beside them, and the slider
    // ends with the battle, before the recording does.
    void timesOnTheBattlesClock_data()
    {
        QTest::addColumn<float>("clock");
        QTest::addColumn<QString>("clockShown");
        // The battle starts at 30 s. 12.5 - 30 = -17.5 is shown rounded down as -00:18, next to
        // the 60 s length.
        QTest::newRow("in the countdown") << 12.5f << "-00:18 / 01:00";
        QTest::newRow("at the battle's start") << 30.0f << "00:00 / 01:00";
        QTest::newRow("at the battle's end") << 90.0f << "01:00 / 01:00";
        // Clocks past the battle's end at 90 s are held there, so they show the full length.
        QTest::newRow("past the battle's end") << 95.0f << "01:00 / 01:00";
    }

    void timesOnTheBattlesClock()
    {
        QFETCH(float, clock);
        QFETCH(QString, clockShown);
        const BattleClock battleClock{30, ClockSource::ArenaPeriods, 90, 60, ClockSource::BattleResults};
        m_view->showBattle(battle(), shots, battleClock);
        // The shots at 20 s and 60 s fall 10 s before and 30 s after the battle's start at 30 s.
        QCOMPARE(eventTable()->model()->index(0, 0).data().toString(), QStringLiteral("-00:10"));
        QCOMPARE(eventTable()->model()->index(2, 0).data().toString(), QStringLiteral("00:30"));
        // The slider ends at the battle's end, 90 s, as 900 tenths, not at the recording's 100 s.
        QCOMPARE(m_view->findChild<QSlider*>()->maximum(), 900);
        m_view->setClock(clock);
        QCOMPARE(clockText(), clockShown);
    }

    void noticeTakesTheMapsPlace()
    {
        const QString notice = QStringLiteral("Карта бою недоступна: арену цього бою не знайдено.");
        m_view->showNotice(notice);
        QVERIFY(!m_view->showsBattle());
        bool noticeShown = false;
        for (const QLabel* label : m_view->findChildren<QLabel*>())
            noticeShown = noticeShown || label->text() == notice;
        QVERIFY(noticeShown);
        // The notice empties the event table as well as replacing the map.
        QCOMPARE(eventTable()->model()->rowCount(), 0);
        // With no battle shown, play has nothing to run and stays paused.
        m_view->play();
        QVERIFY(!m_view->isPlaying());
    }
};

QTEST_MAIN(TestMinimapReplayView)
#include "tst_minimapreplayview.moc"

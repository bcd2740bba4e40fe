#include "ui/profile/heatmapview.h"
#include "ui/profile/profileheatmaptab.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <atomic>

using namespace Qt::StringLiterals;

namespace {

// Prokhorovka's standard battles span -500..500 on both axes in the built-in arena list.
const QString prokhorovka = u"05_prohorovka"_s;
const QString himmelsdorf = u"04_himmelsdorf"_s;

BattleSummary battleOn(const QString& file, const QString& mapTag, const QString& player = u"Tester"_s)
{
    BattleSummary battle;
    battle.filePath = file;
    battle.playerName = player;
    battle.mapTag = mapTag;
    battle.vehicleClass = u"heavyTank"_s;
    battle.recordedAt = QDateTime(QDate(2026, 3, 1), QTime(20, 0));
    return battle;
}

// A minute in the square's north-west corner, and the player destroyed there.
StoredPath cornerPath()
{
    StoredPath path{u"ctf"_s, u"1.26.0.0"_s, {}, {}};
    for (int second = 0; second <= 60; ++second)
        path.recorder.append(PathPoint{float(second), -450, 450});
    path.destructions.append(DestructionPlace{60, -450, 450, 1, VehicleClass::Heavy, true});
    return path;
}

// Three battles on Prokhorovka, two with a stored path, so the third's kind of battle is unknown; one on Himmelsdorf;
// one of another player.
const QList<BattleSummary> battles{battleOn(u"a"_s, prokhorovka), battleOn(u"b"_s, prokhorovka),
                                   battleOn(u"c"_s, prokhorovka), battleOn(u"d"_s, himmelsdorf),
                                   battleOn(u"e"_s, prokhorovka, u"Other"_s)};

struct PathStore
{
    QHash<QString, StoredPath> paths{
        {u"a"_s, cornerPath()}, {u"b"_s, cornerPath()}, {u"d"_s, cornerPath()}, {u"e"_s, cornerPath()}};
    std::shared_ptr<std::atomic_int> reads = std::make_shared<std::atomic_int>(0);

    ProfileHeatmapTab::PathReader reader() const
    {
        return [paths = paths, reads = reads](const QStringList& filePaths) {
            ++*reads;
            QHash<QString, StoredPath> found;
            for (const QString& filePath : filePaths) {
                if (paths.contains(filePath))
                    found.insert(filePath, paths.value(filePath));
            }
            return found;
        };
    }
};

} // namespace

class TestProfileHeatmapTab final : public QObject
{
    Q_OBJECT

private slots:
    void showsThePlayersMostPlayedMap()
    {
        const PathStore store;
        ProfileHeatmapTab tab(store.reader());
        tab.resize(700, 700);
        tab.show();
        tab.showBattles(battles, u"Tester"_s, BattleFilter());
        QTRY_VERIFY(!tab.isCalculating());

        const auto* box = tab.findChild<QComboBox*>("heatmapChoiceBox");
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->currentText(), u"Прохорівка · Стандартний бій (2)"_s);
        // Among choices played as often, by the names shown rather than by the arena tags (04_himmelsdorf first).
        QCOMPARE(box->itemText(1), u"Прохорівка · Режим невідомий (1)"_s);
        QCOMPARE(box->itemText(2), u"Хіммельсдорф · Стандартний бій (1)"_s);
        QCOMPARE(tab.shownHeatmap().battles, 2);
        QVERIFY(tab.findChild<QLabel*>("heatmapCaption")->text().startsWith(u"2 боїв, 2 зі шляхом, знищень: 2."_s));

        // The picture fills the view's shorter side and is hot in the corner where the player stood.
        const auto* view = tab.findChild<HeatmapView*>("heatmapView");
        QTRY_VERIFY(!view->picture().isNull());
        const QImage picture = view->picture();
        QCOMPARE(picture.width(), std::min(view->width(), view->height()));
        const QRgb corner = picture.pixel(picture.width() / 20, picture.height() / 20);
        const QRgb middle = picture.pixel(picture.width() / 2 + 3, picture.height() / 2 + 3);
        QVERIFY(qRed(corner) + qGreen(corner) > qRed(middle) + qGreen(middle) + 100);
    }

    // Another map is summed from the paths already read; the toggle shows where he was destroyed instead.
    void followsTheChoiceAndTheToggle()
    {
        const PathStore store;
        ProfileHeatmapTab tab(store.reader());
        tab.resize(700, 700);
        tab.show();
        tab.showBattles(battles, u"Tester"_s, BattleFilter());
        QTRY_VERIFY(!tab.isCalculating());
        const auto* view = tab.findChild<HeatmapView*>("heatmapView");
        QTRY_VERIFY(!view->picture().isNull());
        const QImage timePicture = view->picture();

        tab.findChild<QRadioButton*>("heatmapDestructionsButton")->setChecked(true);
        QTRY_VERIFY(!view->picture().isNull());
        QVERIFY(view->picture() != timePicture);

        auto* box = tab.findChild<QComboBox*>("heatmapChoiceBox");
        box->setCurrentIndex(box->findText(u"Хіммельсдорф · Стандартний бій (1)"_s));
        QTRY_COMPARE(tab.shownHeatmap().mapTag, himmelsdorf);
        QVERIFY(!tab.isCalculating());
        QCOMPARE(tab.shownHeatmap().battles, 1);

        // The battle without a stored path: counted, but nothing to draw.
        box->setCurrentIndex(box->findText(u"Прохорівка · Режим невідомий (1)"_s));
        QTRY_VERIFY(tab.shownHeatmap().gameplay.isEmpty() && tab.shownHeatmap().mapTag == prokhorovka);
        QVERIFY(tab.findChild<QLabel*>("heatmapCaption")->text().startsWith(u"1 боїв, 0 зі шляхом. Немає"_s));
        QTRY_VERIFY(view->picture().isNull());
        QCOMPARE(*store.reads, 1);
    }

    // The page's filter and player: nothing left shows no choice and says so.
    void followsThePlayerAndTheFilter_data()
    {
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("vehicleClass");
        QTest::addColumn<int>("choices");

        QTest::newRow("the player") << u"Tester"_s << QString() << 3;
        QTest::newRow("another player") << u"Other"_s << QString() << 1;
        QTest::newRow("a class he did not play") << u"Tester"_s << u"lightTank"_s << 0;
        QTest::newRow("no player") << QString() << QString() << 0;
    }

    void followsThePlayerAndTheFilter()
    {
        QFETCH(QString, player);
        QFETCH(QString, vehicleClass);
        QFETCH(int, choices);
        const PathStore store;
        ProfileHeatmapTab tab(store.reader());
        BattleFilter filter;
        filter.vehicleClass = vehicleClass;

        tab.showBattles(battles, u"Tester"_s, BattleFilter());
        tab.showBattles(battles, player, filter);
        QTRY_VERIFY(!tab.isCalculating());

        QCOMPARE(tab.findChild<QComboBox*>("heatmapChoiceBox")->count(), choices);
        QCOMPARE(tab.shownHeatmap().arena.has_value(), choices > 0);
        if (choices == 0)
            QCOMPARE(tab.findChild<QLabel*>("heatmapCaption")->text(), u"Немає боїв за цією вибіркою."_s);
    }
};

QTEST_MAIN(TestProfileHeatmapTab)
#include "tst_profileheatmaptab.moc"

#include "common/testsupport.h"
#include "storage/databasemanager.h"
#include "ui/profile/playerprofilepage.h"

#include <QAbstractItemModelTester>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QPointer>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QXYSeries>

namespace {

constexpr quint64 playerId = 7;

// One stored battle as the replay reader produces it; the vehicle is a catalogue name.
struct Battle
{
    QString vehicle = "IS-7";
    double damage = 0.0;
    double experience = 0.0;
    bool won = false;
    bool survived = true;
    QString map = "Himmelsdorf";
    QDateTime at;       // none: the replay has no date
    int battleType = 1; // random
};

QVariantMap replayOf(const QString& player, const Battle& battle)
{
    QVariantMap result{
        {"accountDBID", playerId}, {"damageDealt", battle.damage}, {"xp", battle.experience}, {"team", 1}};
    if (!battle.survived)
        result.insert("deathReason", 1);
    QVariantMap replay{{"playerName", player},
                       {"playerID", playerId},
                       {"playerVehicle", battle.vehicle},
                       {"mapName", battle.map},
                       {"battleType", battle.battleType},
                       {"personal", QVariantMap{{"avatar", QVariantMap()}, {"12345", result}}},
                       {"common", QVariantMap{{"winnerTeam", battle.won ? 1 : 2}}}};
    if (battle.at.isValid())
        replay.insert("dateTime", battle.at.toString("dd.MM.yyyy HH:mm:ss"));
    return replay;
}

// Stores the battles under paths of their own, in order.
void store(DatabaseManager& database, const QString& player, const QList<Battle>& battles)
{
    for (const Battle& battle : battles) {
        const QString path = QString("/replays/%1-%2.wotreplay").arg(player).arg(database.battleSummaries().size());
        QCOMPARE(database.saveReplayData(path, replayOf(player, battle)), DatabaseManager::SaveResult::Saved);
    }
}

Battle withDamage(double damage, const QString& vehicle = "IS-7")
{
    Battle battle;
    battle.damage = damage;
    battle.vehicle = vehicle;
    return battle;
}

Battle dated(const QString& vehicle, const QString& map, const QDateTime& at, int battleType = 1)
{
    Battle battle = withDamage(1000, vehicle);
    battle.map = map;
    battle.at = at;
    battle.battleType = battleType;
    return battle;
}

// Waits for the profile computed off the window's thread to be shown.
void settle(const PlayerProfilePage& page)
{
    QVERIFY(QTest::qWaitFor([&page] { return !page.isCalculating(); }, 10000));
}

const QStringList cardNames = {"battlesCardValue", "winRateCardValue",    "damageCardValue",
                               "wn8CardValue",     "efficiencyCardValue", "survivalCardValue"};

QStringList cardTexts(const PlayerProfilePage& page)
{
    QStringList texts;
    for (const QString& name : cardNames) {
        const auto* label = page.findChild<QLabel*>(name);
        texts << (label ? label->text() : QString("missing"));
    }
    return texts;
}

QComboBox* playerBox(const PlayerProfilePage& page)
{
    return page.findChild<QComboBox*>("playerBox");
}

QStringList players(const PlayerProfilePage& page)
{
    QStringList names;
    for (int i = 0; i < playerBox(page)->count(); ++i)
        names << playerBox(page)->itemText(i);
    return names;
}

QPieSeries* pieSeries(const PlayerProfilePage& page)
{
    const QList<QAbstractSeries*> series = page.findChild<QChartView*>("classChartView")->chart()->series();
    return series.size() == 1 ? qobject_cast<QPieSeries*>(series.first()) : nullptr;
}

QTableView* table(const PlayerProfilePage& page, const QString& tableName)
{
    return page.findChild<QTableView*>(tableName);
}

// The rows as the view shows them.
QList<QStringList> rows(const PlayerProfilePage& page, const QString& tableName)
{
    const QAbstractItemModel* model = table(page, tableName)->model();
    QList<QStringList> result;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        result << cells;
    }
    return result;
}

QString panelText(const PlayerProfilePage& page, const QString& panelName)
{
    return page.findChild<QTextEdit*>(panelName)->toPlainText();
}

// The battles on the damage chart.
int trendPointCount(const PlayerProfilePage& page)
{
    const QList<QAbstractSeries*> series = page.findChild<QChartView*>("damageChartView")->chart()->series();
    const auto* battles = series.isEmpty() ? nullptr : qobject_cast<QXYSeries*>(series.first());
    return battles ? battles->count() : -1;
}

void verifyEmptyState(const PlayerProfilePage& page)
{
    QCOMPARE(cardTexts(page), QStringList({"0", "0%", "0", "0", "0", "0%"}));
    const QStringList tables = {"overviewClassTable", "statisticsTable",    "vehiclesTable",
                                "mapsTable",          "latestSessionTable", "earlierSessionsTable"};
    for (const QString& name : tables)
        QVERIFY2(rows(page, name).isEmpty(), qPrintable(name));
    QVERIFY(pieSeries(page));
    QVERIFY(pieSeries(page)->slices().isEmpty());
    QCOMPARE(trendPointCount(page), 0);
    QCOMPARE(page.findChild<QLabel*>("sessionCaption")->text(), QString("Немає сесій за цією вибіркою."));
    QCOMPARE(panelText(page, "insightsPanel"),
             QString("Немає даних для відображення. Завантажте та проаналізуйте реплеї."));
    QCOMPARE(panelText(page, "recommendationsPanel"), QString("Немає даних для рекомендацій."));
}

// Chooses the item of a filter box.
void choose(const PlayerProfilePage& page, const QString& boxName, int index)
{
    auto* box = page.findChild<QComboBox*>(boxName);
    QVERIFY2(box, qPrintable("no filter box " + boxName));
    box->setCurrentIndex(index);
}

QDateTime todayAt(int seconds)
{
    return QDateTime(QDate::currentDate(), QTime(0, 0)).addSecs(seconds);
}

// Five battles of one player: two today in one sitting (IS-7 heavy X on Himmelsdorf, won; T-54 medium IX on Mines),
// a ranked one on a T-100 LT (light X) 5 days ago on Erlenberg, a T-54 on Himmelsdorf 20 days ago and an Object 268
// (tank destroyer X) on Prokhorovka 60 days ago: each its own sitting.
void storeFiveBattles(DatabaseManager& database)
{
    const QDateTime now = QDateTime::currentDateTime();
    Battle heavyWin = dated("IS-7", "Himmelsdorf", todayAt(0));
    heavyWin.won = true;
    heavyWin.damage = 3000;
    store(database, "Tester",
          {heavyWin, dated("T-54", "Mines", todayAt(1)), dated("T-100 LT", "Erlenberg", now.addDays(-5), 22),
           dated("T-54", "Himmelsdorf", now.addDays(-20)), dated("Object 268", "Prokhorovka", now.addDays(-60))});
}

} // namespace

class PlayerProfilePageTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestSupport::isolateAppData(); }

    void showsTheEmptyStateForAnEmptyStore()
    {
        DatabaseManager database;
        PlayerProfilePage page(&database);
        settle(page);
        QVERIFY(players(page).isEmpty());
        verifyEmptyState(page);
        const QTabWidget* tabs = page.findChild<QTabWidget*>("profileTabs");
        const QStringList names = {"📊 Огляд",      "📉 Тенденції", "🛡 Техніка", "🗺 Мапи", "🕒 Сесії",
                                   "📈 Статистика", "🔍 Аналіз"};
        QCOMPARE(tabs->count(), names.size());
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(tabs->tabText(i), names.at(i));
    }

    void listsPlayersByExactName()
    {
        DatabaseManager database;
        store(database, "alpha", {Battle(), Battle()});
        store(database, "Zed", {Battle()});
        store(database, "Alpha", {Battle()});
        PlayerProfilePage page(&database);
        QCOMPARE(players(page), QStringList({"Alpha", "Zed", "alpha"}));
        QCOMPARE(playerBox(page)->currentText(), QString("Alpha"));
        playerBox(page)->setCurrentText("alpha");
        settle(page);
        QCOMPARE(cardTexts(page).first(), QString("2"));
    }

    void fillsTheCards_data()
    {
        QTest::addColumn<QList<Battle>>("battles");
        QTest::addColumn<QStringList>("cards");
        Battle wonSurvived = withDamage(1500);
        wonSurvived.won = true;
        Battle wonDestroyed = wonSurvived;
        wonDestroyed.survived = false;
        Battle lostDestroyed = withDamage(1500);
        lostDestroyed.survived = false;
        QTest::newRow("3 battles, 2 wins, 1 survival") << QList<Battle>({wonSurvived, wonDestroyed, lostDestroyed})
                                                       << QStringList({"3", "66.7%", "1,500", "468", "663", "33.3%"});
        QTest::newRow("average damage 1234.5") << QList<Battle>({withDamage(1234), withDamage(1235)})
                                               << QStringList({"2", "0.0%", "1,235", "346", "605", "100.0%"});
        QTest::newRow("average damage 999.4")
            << QList<Battle>({withDamage(999), withDamage(999), withDamage(999), withDamage(999), withDamage(1001)})
            << QStringList({"5", "0.0%", "999", "280", "528", "100.0%"});
    }

    void fillsTheCards()
    {
        QFETCH(QList<Battle>, battles);
        QFETCH(QStringList, cards);
        DatabaseManager database;
        store(database, "Tester", battles);
        PlayerProfilePage page(&database);
        settle(page);
        QCOMPARE(cardTexts(page), cards);
    }

    void computesOffTheWindowsThread()
    {
        DatabaseManager database;
        store(database, "Tester", {withDamage(1000), withDamage(3000, "T-54")});
        PlayerProfilePage page(&database);
        // Nothing is computed before the event loop runs: the constructor only asks.
        QVERIFY(page.isCalculating());
        QCOMPARE(cardTexts(page).first(), QString("0"));
        settle(page);
        QCOMPARE(cardTexts(page).first(), QString("2"));

        // Two requests in a row: only the later one is shown.
        choose(page, "classBox", 3); // heavy
        choose(page, "classBox", 2); // medium
        QVERIFY(page.isCalculating());
        settle(page);
        QCOMPARE(cardTexts(page).mid(0, 3), QStringList({"1", "0.0%", "3,000"}));
        QTest::qWait(50);
        QCOMPARE(cardTexts(page).at(2), QString("3,000"));
    }

    void drawsOneSlicePerClassWithItsShare()
    {
        DatabaseManager database;
        store(database, "Tester",
              {withDamage(100, "T-54"), withDamage(100, "Object 261"), withDamage(100, "IS-7"),
               withDamage(100, "T-100 LT"), withDamage(100, "Object 268"), withDamage(100, "IS-7")});
        PlayerProfilePage page(&database);
        settle(page);
        const QPieSeries* series = pieSeries(page);
        QVERIFY(series);
        const QStringList labels = {"Легкий танк — 16.7%", "Середній танк — 16.7%", "Важкий танк — 33.3%",
                                    "ПТ-САУ — 16.7%", "САУ — 16.7%"};
        const QList<qreal> values = {1, 1, 2, 1, 1};
        const QStringList colours = {"#55aaff", "#ffaa55", "#55ffaa", "#ff5555", "#aa55ff"};
        QCOMPARE(series->slices().size(), labels.size());
        for (int i = 0; i < labels.size(); ++i) {
            QPieSlice* slice = series->slices().at(i);
            QCOMPARE(slice->label(), labels.at(i));
            QCOMPARE(slice->value(), values.at(i));
            QCOMPARE(slice->brush().color(), QColor(colours.at(i)));
            // The legend names the slices; labels on the pie would be clipped by the frame.
            QVERIFY(!slice->isLabelVisible());
        }
        const QChart* chart = page.findChild<QChartView*>("classChartView")->chart();
        QVERIFY(chart->legend()->isVisible());
        QCOMPARE(chart->title(), QString("Розподіл боїв за класами"));
    }

    void namesClassesInUkrainian()
    {
        DatabaseManager database;
        Battle heavy = withDamage(1500);
        heavy.experience = 800;
        heavy.won = true;
        Battle lightWon = withDamage(600, "T-100 LT");
        lightWon.experience = 1000;
        lightWon.won = true;
        Battle lightLost = withDamage(601, "T-100 LT");
        lightLost.experience = 1001;
        store(database, "Tester", {heavy, heavy, heavy, lightWon, lightLost});
        PlayerProfilePage page(&database);
        settle(page);
        QCOMPARE(rows(page, "overviewClassTable"),
                 QList<QStringList>({{"Легкий танк", "2", "1", "601"}, {"Важкий танк", "3", "3", "1,500"}}));
        const QString wn8 = cardTexts(page).at(3);
        QCOMPARE(rows(page, "statisticsTable"), QList<QStringList>({{"Легкий танк", "2", "1", "601", "1,001", wn8},
                                                                    {"Важкий танк", "3", "3", "1,500", "800", wn8}}));
        const QAbstractItemModel* model = table(page, "statisticsTable")->model();
        QVERIFY(!model->index(0, 0).data(Qt::TextAlignmentRole).isValid());
        for (int column = 1; column < model->columnCount(); ++column)
            QCOMPARE(model->index(1, column).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
        const QStringList vehicleClasses = {rows(page, "vehiclesTable").at(0).at(2),
                                            rows(page, "vehiclesTable").at(1).at(2)};
        QCOMPARE(vehicleClasses, QStringList({"Важкий танк", "Легкий танк"}));
        QVERIFY(panelText(page, "insightsPanel").contains("Найефективніший клас: Важкий танк (середня шкода 1,500)."));
    }

    void showsTotalsButNoClassesForUnknownVehicles()
    {
        DatabaseManager database;
        store(database, "Tester", {withDamage(700, "ussr-R999_Nothing_4M")});
        PlayerProfilePage page(&database);
        settle(page);
        QCOMPARE(cardTexts(page).mid(0, 3), QStringList({"1", "0.0%", "700"}));
        QVERIFY(pieSeries(page));
        QVERIFY(pieSeries(page)->slices().isEmpty());
        QVERIFY(rows(page, "overviewClassTable").isEmpty());
        QVERIFY(rows(page, "statisticsTable").isEmpty());
    }

    void showsTheInsightsOfThePlayer()
    {
        DatabaseManager database;
        Battle battle = withDamage(800);
        battle.won = true;
        store(database, "Tester", {battle});
        PlayerProfilePage page(&database);
        settle(page);
        const QString insights = panelText(page, "insightsPanel");
        QVERIFY2(insights.startsWith("Аналітичні висновки"), qPrintable(insights));
        QVERIFY(insights.contains("Найефективніший клас: Важкий танк (середня шкода 800)."));
        QVERIFY(panelText(page, "recommendationsPanel").contains("Більше даних:"));
    }

    void everyTabFollowsTheFilter_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("battles");
        QTest::addColumn<int>("vehicles");
        QTest::addColumn<int>("maps");
        QTest::addColumn<int>("earlierSessions");
        QTest::addColumn<int>("trendPoints");
        QTest::newRow("all") << "periodBox" << 0 << "5" << 4 << 4 << 3 << 5;
        QTest::newRow("today") << "periodBox" << 1 << "2" << 2 << 2 << 0 << 2;
        QTest::newRow("7 days") << "periodBox" << 2 << "3" << 3 << 3 << 1 << 3;
        QTest::newRow("30 days") << "periodBox" << 3 << "4" << 3 << 3 << 2 << 4;
        // The tier boxes list I to XI: index 8 is IX, 9 is X.
        QTest::newRow("tiers up to 9") << "highestTierBox" << 8 << "2" << 1 << 2 << 1 << 2;
        QTest::newRow("tiers from 10") << "lowestTierBox" << 9 << "3" << 3 << 3 << 2 << 3;
        QTest::newRow("medium tanks") << "classBox" << 2 << "2" << 1 << 2 << 1 << 2;
        QTest::newRow("heavy tanks") << "classBox" << 3 << "1" << 1 << 1 << 0 << 1;
        QTest::newRow("ranked battles") << "battleTypeBox" << 2 << "1" << 1 << 1 << 0 << 1;
    }

    void everyTabFollowsTheFilter()
    {
        QFETCH(QString, box);
        QFETCH(int, value);
        QFETCH(QString, battles);
        QFETCH(int, vehicles);
        QFETCH(int, maps);
        QFETCH(int, earlierSessions);
        QFETCH(int, trendPoints);
        DatabaseManager database;
        storeFiveBattles(database);
        PlayerProfilePage page(&database);
        settle(page);
        choose(page, box, value);
        settle(page);
        QCOMPARE(cardTexts(page).first(), battles);
        QCOMPARE(rows(page, "vehiclesTable").size(), vehicles);
        QCOMPARE(rows(page, "mapsTable").size(), maps);
        QCOMPARE(rows(page, "latestSessionTable").first().at(2), battles);
        QCOMPARE(rows(page, "earlierSessionsTable").size(), earlierSessions);
        QCOMPARE(trendPointCount(page), trendPoints);
        int classBattles = 0;
        for (const QStringList& row : rows(page, "overviewClassTable"))
            classBattles += row.at(1).toInt();
        QCOMPARE(QString::number(classBattles), battles);
    }

    void offersTheKindsOfBattleThePlayerHas()
    {
        DatabaseManager database;
        storeFiveBattles(database);
        PlayerProfilePage page(&database);
        settle(page);
        const auto* types = page.findChild<QComboBox*>("battleTypeBox");
        QStringList names;
        for (int i = 0; i < types->count(); ++i)
            names << types->itemText(i);
        QCOMPARE(names, QStringList({"Усі типи", "Випадковий бій", "Ранговий бій"}));
        const auto* classes = page.findChild<QComboBox*>("classBox");
        QCOMPARE(classes->itemText(0), QString("Усі класи"));
        QCOMPARE(classes->itemText(2), QString("Середній танк"));
    }

    void showsTheEmptyStateWhenTheFilterLeavesNothing()
    {
        DatabaseManager database;
        storeFiveBattles(database);
        PlayerProfilePage page(&database);
        settle(page);
        QCOMPARE(cardTexts(page).first(), QString("5"));
        choose(page, "classBox", 5); // artillery: none played
        settle(page);
        verifyEmptyState(page);
        choose(page, "classBox", 0);
        settle(page);
        QCOMPARE(cardTexts(page).first(), QString("5"));
    }

    void sortsVehiclesByTheirFigures()
    {
        DatabaseManager database;
        store(database, "Tester", {withDamage(900, "T-54"), withDamage(10000, "IS-7"), withDamage(1200, "T-100 LT")});
        PlayerProfilePage page(&database);
        settle(page);
        QTableView* view = table(page, "vehiclesTable");
        QAbstractItemModelTester tester(view->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        view->sortByColumn(5, Qt::AscendingOrder);
        QStringList damages;
        for (const QStringList& row : rows(page, "vehiclesTable"))
            damages << row.at(5);
        QCOMPARE(damages, QStringList({"900", "1,200", "10,000"}));
        QCOMPARE(view->horizontalHeader()->count(), 11);
    }

    void doubleClickOnAVehicleAsksForItsBattles()
    {
        DatabaseManager database;
        store(database, "Tester", {withDamage(900, "T-54"), withDamage(1000, "T-54"), withDamage(1200, "IS-7")});
        PlayerProfilePage page(&database);
        page.resize(1200, 900);
        page.show();
        settle(page);
        page.findChild<QTabWidget*>("profileTabs")->setCurrentIndex(2);
        QTableView* view = table(page, "vehiclesTable");
        QSignalSpy requested(&page, &PlayerProfilePage::vehicleRequested);
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QPoint second = view->visualRect(view->model()->index(1, 4)).center();
        // A double click is a click and a second press on the same row.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, second);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, second);
        QCOMPARE(requested.size(), 1);
        QCOMPARE(requested.first().first().toString(), QString("IS-7"));
    }

    void clickOnATrendPointAsksForTheBattle()
    {
        DatabaseManager database;
        const QDateTime first = QDateTime::currentDateTime().addDays(-2);
        store(database, "Tester",
              {dated("T-54", "Mines", first), dated("IS-7", "Himmelsdorf", first.addSecs(600)),
               dated("IS-7", "Erlenberg", first.addSecs(1200))});
        PlayerProfilePage page(&database);
        settle(page);
        auto* battles =
            qobject_cast<QXYSeries*>(page.findChild<QChartView*>("damageChartView")->chart()->series().first());
        QSignalSpy requested(&page, &PlayerProfilePage::battleRequested);
        emit battles->clicked(QPointF(first.addSecs(590).toMSecsSinceEpoch(), 0));
        QCOMPARE(requested.size(), 1);
        QCOMPARE(requested.first().first().toString(), QString("/replays/Tester-1.wotreplay"));
    }

    void marksTheBestAndWorstMaps()
    {
        DatabaseManager database;
        QList<Battle> battles;
        for (int i = 0; i < 5; ++i) {
            Battle won = withDamage(1000);
            won.won = true;
            battles << won;
            Battle lost = withDamage(1000);
            lost.map = "Mines";
            battles << lost;
        }
        store(database, "Tester", battles);
        PlayerProfilePage page(&database);
        settle(page);
        const QAbstractItemModel* model = table(page, "mapsTable")->model();
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->index(0, 0).data().toString(), QString("▲ Himmelsdorf"));
        QCOMPARE(model->index(1, 0).data().toString(), QString("▼ Mines"));
        QVERIFY(model->index(0, 0).data(Qt::ToolTipRole).toString().contains("щонайменше 5 боїв"));
        QVERIFY(model->index(0, 0).data(Qt::ForegroundRole).value<QBrush>().color() !=
                model->index(1, 0).data(Qt::ForegroundRole).value<QBrush>().color());
    }

    void exportsTheProfileAndTheVehicles()
    {
        DatabaseManager database;
        storeFiveBattles(database);
        PlayerProfilePage page(&database);
        settle(page);
        QTemporaryDir folder;
        QVERIFY(page.exportPdf(folder.filePath("profile.pdf")));
        QFile pdf(folder.filePath("profile.pdf"));
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        QVERIFY(page.exportVehiclesCsv(folder.filePath("vehicles.csv")));
        QFile csv(folder.filePath("vehicles.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(csv.readAll()).split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 1 + 4);
        QVERIFY(!page.exportVehiclesCsv(folder.filePath("missing/vehicles.csv")));
    }

    void followsStoreChanges()
    {
        DatabaseManager database;
        store(database, "Zed", {Battle()});
        PlayerProfilePage page(&database);
        store(database, "alpha", {Battle(), Battle()});
        QTRY_COMPARE(players(page), QStringList({"Zed", "alpha"}));
        playerBox(page)->setCurrentText("alpha");
        store(database, "Zed", {Battle()});
        settle(page);
        QCOMPARE(playerBox(page)->currentText(), QString("alpha"));

        database.removeReplayData("/replays/alpha-1.wotreplay");
        database.removeReplayData("/replays/alpha-2.wotreplay");
        QTRY_COMPARE(players(page), QStringList({"Zed"}));
        QCOMPARE(playerBox(page)->currentText(), QString("Zed"));
        settle(page);
        QCOMPARE(cardTexts(page).first(), QString("2"));

        QVERIFY(database.resetAllData());
        QTRY_VERIFY(players(page).isEmpty());
        settle(page);
        verifyEmptyState(page);
    }

    // An import stores through a connection of its own and then has the page's store announce it.
    void followsBattlesStoredElsewhere()
    {
        DatabaseManager database;
        PlayerProfilePage page(&database);
        settle(page);
        {
            DatabaseManager elsewhere;
            store(elsewhere, "Tester", {Battle()});
        }
        database.announceChangesFromElsewhere();
        QTRY_COMPARE(players(page), QStringList({"Tester"}));
        settle(page);
        QCOMPARE(cardTexts(page).first(), QString("1"));
    }

    // The main window calls this when its profile entry is clicked.
    void recalculatesOnRequest()
    {
        DatabaseManager database;
        PlayerProfilePage page(&database);
        {
            // A change the page is not told about, as after a failed write.
            const QSignalBlocker silent(&database);
            store(database, "Tester", {Battle()});
        }
        QVERIFY(players(page).isEmpty());
        page.recalculateAndDisplay();
        QCOMPARE(players(page), QStringList({"Tester"}));
        settle(page);
        QCOMPARE(cardTexts(page).first(), QString("1"));
    }

    // A tab change renders the overview, statistics and advice again from the profile already computed.
    void rendersAgainOnTabChange()
    {
        DatabaseManager database;
        store(database, "Tester", {Battle()});
        PlayerProfilePage page(&database);
        settle(page);
        const QPointer<QPieSeries> before = pieSeries(page);
        page.findChild<QTextEdit*>("insightsPanel")->setPlainText("stale");
        page.findChild<QTabWidget*>("profileTabs")->setCurrentIndex(2);
        QVERIFY(!page.isCalculating());
        QVERIFY(before.isNull());
        QVERIFY(pieSeries(page));
        QVERIFY(panelText(page, "insightsPanel") != QString("stale"));
    }

    void tabChangeWithoutPlayerChangesNothing()
    {
        DatabaseManager database;
        PlayerProfilePage page(&database);
        settle(page);
        page.findChild<QTextEdit*>("insightsPanel")->setPlainText("kept");
        page.findChild<QTabWidget*>("profileTabs")->setCurrentIndex(1);
        QCOMPARE(panelText(page, "insightsPanel"), QString("kept"));
    }
};

QTEST_MAIN(PlayerProfilePageTest)
#include "tst_playerprofilepage.moc"

/*
 * Drives a PlayerProfilePage built on a DatabaseManager and checks what its cards, tables, charts,
 * text panels and filter boxes show. Each test fills the store through store(), builds the page,
 * and then waits in settle(), because the profile is computed off the window's thread and the
 * constructor only starts that work. The helpers find widgets by object name and read their text
 * or the display data of their models, so these tests depend on those names and on the formatting
 * shown. init() isolates app data and deletes the settings file, so a player remembered by one
 * test never becomes the starting player of the next.
 */
#include "common/messageboxanswers.h"
#include "common/testsupport.h"
#include "library/battlestoring.h"
#include "profiletestdata.h"
#include "replay/replayparser.h"
#include "storage/databasemanager.h"
#include "ui/profile/heatmapview.h"
#include "ui/profile/playerprofilepage.h"
#include "ui/profile/profileheatmaptab.h"
#include "ui/profile/profiletrendstab.h"
#include "ui/profile/profilevehiclestab.h"

#include <QAbstractItemModelTester>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPieSeries>
#include <QPieSlice>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QXYSeries>

using namespace ProfileTestData;

namespace {

// Stores the battles under paths of their own, in order, each in an arena of its own.
void store(DatabaseManager& database, const QString& player, const QList<Battle>& battles)
{
    for (const Battle& battle : battles) {
        // The index is read from the store before each save, so it counts every battle already
        // there, other players' too. For example, Zed then alpha with two battles gives Zed index
        // 0 and arena 1, then alpha indexes 1 and 2 with arenas 2 and 3, so neither paths nor
        // arena ids repeat on one database.
        const qsizetype index = database.battleSummaries().size();
        QVariantMap replay = replayOf(player, battle);
        replay.insert("arenaUniqueID", index + 1);
        // A failing QCOMPARE returns from store() alone; the calling test goes on and then fails
        // on its own later checks.
        QCOMPARE(BattleStoring::save(database, replayPath(player, index), ParsedReplay::fromJson(replay)),
                 DatabaseManager::SaveResult::Saved);
    }
}

// Waits for the profile computed off the window's thread to be shown.
void settle(const PlayerProfilePage& page)
{
    // Gives the computation ten seconds; like the check in store(), a failure here returns only
    // from settle().
    QVERIFY(QTest::qWaitFor([&page] { return !page.isCalculating(); }, 10000));
}

// The order here is the order of the lists that tests compare against cardTexts(): battles, win
// rate, damage, WN8, efficiency, survival.
const QStringList cardNames = {"battlesCardValue", "winRateCardValue",    "damageCardValue",
                               "wn8CardValue",     "efficiencyCardValue", "survivalCardValue"};

// An absent label yields "missing" in its place, so a list comparison shows which card is gone
// instead of stopping on a null label.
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

// Keeps the box's own order, which the tests expect to be most battles first, then by name.
QStringList players(const PlayerProfilePage& page)
{
    QStringList names;
    for (int i = 0; i < playerBox(page)->count(); ++i)
        names << playerBox(page)->itemText(i);
    return names;
}

// Null unless the chart holds exactly one series and it is a pie, so a non-null check also rules
// out a second series left on the chart.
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
    // Reads display data, so numbers come back as shown, with separators such as "3,000".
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

// With no battles the win-rate and survival cards read "0%", while a profile with battles but no
// wins shows "0.0%" (see computesOffTheWindowsThread).
void verifyEmptyState(const PlayerProfilePage& page)
{
    QCOMPARE(cardTexts(page), QStringList({"0", "0%", "0", "0", "0", "0%"}));
    const QStringList tables = {"overviewClassTable", "statisticsTable",    "vehiclesTable",
                                "mapsTable",          "latestSessionTable", "earlierSessionsTable"};
    // Each table name is passed as the failure message, so the table that still has rows is named.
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
    // Changing the index starts a new computation, so callers settle() before reading the result.
    auto* box = page.findChild<QComboBox*>(boxName);
    QVERIFY2(box, qPrintable("no filter box " + boxName));
    box->setCurrentIndex(index);
}

void storeFiveBattles(DatabaseManager& database)
{
    // The rows of everyTabFollowsTheFilter_data list how these five battles split by period, tier,
    // class and kind of battle.
    store(database, "Tester", fiveBattles());
}

} // namespace

class PlayerProfilePageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // One temporary directory holds the settings for the whole run and is removed when the
        // test object is destroyed.
        QVERIFY(m_settings.isValid());
        TestSupport::isolateSettings(m_settings.path());
    }

    void init()
    {
        TestSupport::isolateAppData();
        // Removes the remembered player, which searchesAndRemembersTheChosenPlayer writes, so
        // every test starts from the player with the most battles.
        QFile::remove(m_settings.filePath("Varnholt/Varnholt.ini"));
    }

    void showsTheEmptyStateForAnEmptyStore()
    {
        DatabaseManager database;
        PlayerProfilePage page(&database);
        // Even an empty store starts a computation, so the empty state is read only after it ends.
        settle(page);
        QVERIFY(players(page).isEmpty());
        verifyEmptyState(page);
        const QTabWidget* tabs = page.findChild<QTabWidget*>("profileTabs");
        const QStringList names = {"📊 Огляд",         "📉 Тенденції", "🛡 Техніка", "🗺 Мапи",
                                   "🔥 Теплова карта", "🕒 Сесії",     "📈 Статистика",        "🔍 Аналіз"};
        // The tab texts are compared in order, so renaming or reordering a tab fails here.
        QCOMPARE(tabs->count(), names.size());
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(tabs->tabText(i), names.at(i));
    }

    // The heatmap reads the stored path of a real battle from the store and draws its map.
    void heatmapShowsTheStoredPath()
    {
        DatabaseManager database;
        // A real replay from the replay directory given to the build, parsed by the same parser
        // the program uses.
        const QString file = QDir(QStringLiteral(VARNHOLT_REPLAYS_DIR))
                                 .filePath(QStringLiteral("1-1_19_0_2-37_caucasus-NA-full.wotreplay"));
        const std::optional<ParsedReplay> replay = ReplayParser().parseReplay(file);
        QVERIFY(replay);
        QCOMPARE(BattleStoring::save(database, file, *replay), DatabaseManager::SaveResult::Saved);
        PlayerProfilePage page(&database);
        page.resize(1000, 900);
        // Shown so that the heatmap tab, once made current, reports itself visible.
        page.show();
        settle(page);
        auto* tabs = page.findChild<QTabWidget*>("profileTabs");
        auto* heatmap = page.findChild<ProfileHeatmapTab*>();
        // Finds the tab that holds the heatmap instead of assuming its index, so reordering tabs
        // does not break this test.
        for (int index = 0; index < tabs->count(); ++index) {
            if (tabs->widget(index)->isAncestorOf(heatmap))
                tabs->setCurrentIndex(index);
        }
        QVERIFY(heatmap->isVisible());

        // The heatmap computes separately from the page's profile, so it needs a wait of its own
        // after settle().
        QTRY_VERIFY(!heatmap->isCalculating());
        QCOMPARE(heatmap->shownHeatmap().mapTag, QString("37_caucasus"));
        QCOMPARE(heatmap->shownHeatmap().battlesWithPath(), 1);
        QVERIFY(heatmap->shownHeatmap().busiestCellSeconds > 0);
        QCOMPARE(page.findChild<QComboBox*>("heatmapChoiceBox")->count(), 1);
        QTRY_VERIFY(!page.findChild<HeatmapView*>("heatmapView")->picture().isNull());
    }

    // The printout is previewed as it comes out on paper, for the player shown; with no player there is none.
    void previewsThePrintout()
    {
        DatabaseManager database;
        {
            PlayerProfilePage empty(&database);
            settle(empty);
            const MessageBoxAnswers boxes;
            empty.findChild<QPushButton*>("printPreviewButton")->click();
            // With no player, the click shows exactly one message box and opens no preview dialog.
            QCOMPARE(boxes.shown().size(), 1);
            QVERIFY(!empty.findChild<QPrintPreviewDialog*>());
        }
        store(database, "Tester", {withDamage(1000), withDamage(3000, "ussr-R40_T-54")});
        PlayerProfilePage page(&database);
        settle(page);
        page.findChild<QPushButton*>("printPreviewButton")->click();
        auto* dialog = page.findChild<QPrintPreviewDialog*>();
        QVERIFY(dialog);
        auto* preview = dialog->findChild<QPrintPreviewWidget*>();
        QVERIFY(preview);
        // Polls, since the preview's pages may be laid out after the dialog exists.
        QTRY_VERIFY(preview->pageCount() > 0);
        dialog->close();
    }

    void listsPlayersByExactName()
    {
        DatabaseManager database;
        // Two players differing only in case stay separate: alpha with 2 battles leads, then Alpha
        // and Zed with 1 each are ordered by name.
        store(database, "alpha", {Battle(), Battle()});
        store(database, "Zed", {Battle()});
        store(database, "Alpha", {Battle()});
        PlayerProfilePage page(&database);
        // The most battles first, then by name.
        QCOMPARE(players(page), QStringList({"alpha", "Alpha", "Zed"}));
        // The box is filled by the constructor itself; only the profile waits for the event loop.
        QCOMPARE(playerBox(page)->currentText(), QString("alpha"));
        settle(page);
        QCOMPARE(cardTexts(page).first(), QString("2"));
        // Choosing another listed name switches the profile: Alpha's one battle replaces alpha's
        // two.
        playerBox(page)->setCurrentText("Alpha");
        settle(page);
        QCOMPARE(cardTexts(page).first(), QString("1"));
    }

    // A part of a name searches; the profile shown stays until a whole name is chosen, and the box gets its name back
    // when the search is left. The name chosen is the one shown at the next start.
    void searchesAndRemembersTheChosenPlayer()
    {
        DatabaseManager database;
        store(database, "Owner", {Battle(), Battle(), Battle()});
        store(database, "Visitor", {Battle()});
        {
            PlayerProfilePage page(&database);
            QCOMPARE(playerBox(page)->currentText(), QString("Owner"));
            // A part of a name only searches: after settling, the profile is still Owner's.
            playerBox(page)->setEditText("Vis");
            settle(page);
            QCOMPARE(page.shownProfile().playerName, QString("Owner"));
            // Emitted by hand to stand for leaving the search; the box must put back the name of
            // the profile shown.
            emit playerBox(page)->lineEdit()->editingFinished();
            QCOMPARE(playerBox(page)->currentText(), QString("Owner"));
            playerBox(page)->setEditText("Visitor");
            settle(page);
            QCOMPARE(page.shownProfile().playerName, QString("Visitor"));
        }
        // A new page over the same settings starts on Visitor, although Owner has more battles.
        PlayerProfilePage again(&database);
        QCOMPARE(playerBox(again)->currentText(), QString("Visitor"));
        settle(again);
        QCOMPARE(cardTexts(again).first(), QString("1"));
    }

    void computesOffTheWindowsThread()
    {
        DatabaseManager database;
        store(database, "Tester", {withDamage(1000), withDamage(3000, "ussr-R40_T-54")});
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
        // Waits again so that a late result for the earlier request would show up and overwrite
        // the damage card.
        QTest::qWait(50);
        QCOMPARE(cardTexts(page).at(2), QString("3,000"));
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
        // Each row chooses one index in one filter box; the expected columns are the battles card,
        // vehicle and map rows, earlier sessions and damage-chart points.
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
        // The first row of the latest-session table must carry, in its third column, the same
        // count as the battles card.
        QCOMPARE(rows(page, "latestSessionTable").first().at(2), battles);
        QCOMPARE(rows(page, "earlierSessionsTable").size(), earlierSessions);
        QCOMPARE(trendPointCount(page), trendPoints);
        // The class rows' battle counts must add up to the battles card, so every filtered battle
        // here falls into some class.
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
        // Lists "all types" first and then only the kinds of battle found in the stored battles.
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
        // Index 0 clears the class filter, and the five battles come back.
        choose(page, "classBox", 0);
        settle(page);
        QCOMPARE(cardTexts(page).first(), QString("5"));
    }

    // A tier-XI battle can be shown alone, or left out.
    void tierElevenBattlesCanBeFiltered()
    {
        DatabaseManager database;
        // One tier-XI battle and two battles of the default vehicle.
        store(database, "Tester", {withDamage(1000, "ussr-R124_Object_279"), withDamage(1000), withDamage(1000)});
        PlayerProfilePage page(&database);
        settle(page);
        QCOMPARE(cardTexts(page).first(), QString("3"));
        choose(page, "lowestTierBox", 10); // XI
        settle(page);
        QCOMPARE(cardTexts(page).first(), QString("1"));
        QCOMPARE(page.shownProfile().vehicles.first().vehicleName, QString("Obj. 279"));
        // The lowest tier is reset first; leaving it at XI with the highest at X would leave no
        // battles.
        choose(page, "lowestTierBox", 0);
        choose(page, "highestTierBox", 9); // X
        settle(page);
        QCOMPARE(cardTexts(page).first(), QString("2"));
    }

    // What the tabs ask for, the page asks the window for.
    void tabRequestsGoOutThroughThePage()
    {
        DatabaseManager database;
        PlayerProfilePage page(&database);
        // The spies count the page's own signals; the emits below come from child tabs, so each
        // count of 1 shows the page relays each request once.
        QSignalSpy battles(&page, &PlayerProfilePage::battleRequested);
        QSignalSpy vehicles(&page, &PlayerProfilePage::vehicleRequested);
        emit page.findChild<ProfileTrendsTab*>()->battleRequested("/replays/Tester-1.wotreplay");
        emit page.findChild<ProfileVehiclesTab*>()->vehicleRequested("IS-7");
        QCOMPARE(battles.size(), 1);
        QCOMPARE(battles.first().first().toString(), QString("/replays/Tester-1.wotreplay"));
        QCOMPARE(vehicles.size(), 1);
        QCOMPARE(vehicles.first().first().toString(), QString("IS-7"));
    }

    void followsStoreChanges()
    {
        DatabaseManager database;
        store(database, "Zed", {Battle()});
        PlayerProfilePage page(&database);
        // Stored after the page exists, so the page learns of it only through the store's change
        // notice.
        store(database, "alpha", {Battle(), Battle()});
        // Polls, because the box may refresh after the save has returned.
        QTRY_COMPARE(players(page), QStringList({"alpha", "Zed"}));
        // A new player with more battles does not take the place of the one shown.
        QCOMPARE(playerBox(page)->currentText(), QString("Zed"));
        playerBox(page)->setCurrentText("alpha");
        // Another Zed battle makes the list refresh; the chosen alpha must stay current.
        store(database, "Zed", {Battle()});
        settle(page);
        QCOMPARE(playerBox(page)->currentText(), QString("alpha"));

        // These are alpha's paths from store(): Zed took index 0, alpha took 1 and 2; the later
        // Zed battle took 3, so Zed keeps 2 battles.
        database.removeReplayData("/replays/alpha-1.wotreplay");
        database.removeReplayData("/replays/alpha-2.wotreplay");
        QTRY_COMPARE(players(page), QStringList({"Zed"}));
        QCOMPARE(playerBox(page)->currentText(), QString("Zed"));
        settle(page);
        QCOMPARE(cardTexts(page).first(), QString("2"));

        // Emptying the whole store must return the page to the empty state, not keep the last
        // profile.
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
            // A second manager writes through its own connection, and the page's store is told
            // only by the announce call after this scope.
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
        // The signals were blocked, so the page still lists no one.
        QVERIFY(players(page).isEmpty());
        // Refreshes the player list at once, as the unpolled check after it needs, and starts the
        // profile computation.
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
        // The guard turns null when the old pie series is deleted, which shows the chart was
        // rebuilt rather than kept.
        const QPointer<QPieSeries> before = pieSeries(page);
        page.findChild<QTextEdit*>("insightsPanel")->setPlainText("stale");
        page.findChild<QTabWidget*>("profileTabs")->setCurrentIndex(2);
        // A tab change starts no computation; the profile already held is drawn again.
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
        // With no player there is no profile, so changing tabs must leave this text untouched.
        page.findChild<QTextEdit*>("insightsPanel")->setPlainText("kept");
        page.findChild<QTabWidget*>("profileTabs")->setCurrentIndex(1);
        QCOMPARE(panelText(page, "insightsPanel"), QString("kept"));
    }

private:
    QTemporaryDir m_settings;
};

QTEST_MAIN(PlayerProfilePageTest)
#include "tst_playerprofilepage.moc"

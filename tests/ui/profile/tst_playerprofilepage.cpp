#include "common/testsupport.h"
#include "storage/databasemanager.h"
#include "ui/profile/playerprofilepage.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QPointer>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>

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
};

QVariantMap replayOf(const QString& player, const Battle& battle)
{
    QVariantMap result{
        {"accountDBID", playerId}, {"damageDealt", battle.damage}, {"xp", battle.experience}, {"team", 1}};
    if (!battle.survived)
        result.insert("deathReason", 1);
    return {{"playerName", player},
            {"playerID", playerId},
            {"playerVehicle", battle.vehicle},
            {"mapName", battle.map},
            {"personal", QVariantMap{{"avatar", QVariantMap()}, {"12345", result}}},
            {"common", QVariantMap{{"winnerTeam", battle.won ? 1 : 2}}}};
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

QList<QStringList> rows(const PlayerProfilePage& page, const QString& tableName)
{
    const auto* table = page.findChild<QTableWidget*>(tableName);
    QList<QStringList> result;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << table->item(row, column)->text();
        result << cells;
    }
    return result;
}

QString panelText(const PlayerProfilePage& page, const QString& panelName)
{
    return page.findChild<QTextEdit*>(panelName)->toPlainText();
}

void verifyEmptyState(const PlayerProfilePage& page)
{
    QCOMPARE(cardTexts(page), QStringList({"0", "0%", "0", "0", "0", "0%"}));
    QVERIFY(rows(page, "overviewClassTable").isEmpty());
    QVERIFY(rows(page, "statisticsTable").isEmpty());
    QVERIFY(page.findChild<QChartView*>("classChartView")->chart()->series().isEmpty());
    QCOMPARE(panelText(page, "insightsPanel"),
             QString("Немає даних для відображення. Завантажте та проаналізуйте реплеї."));
    QCOMPARE(panelText(page, "recommendationsPanel"), QString("Немає даних для рекомендацій."));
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
        QVERIFY(players(page).isEmpty());
        verifyEmptyState(page);
        const QTabWidget* tabs = page.findChild<QTabWidget*>("profileTabs");
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), QString("📊 Огляд"));
        QCOMPARE(tabs->tabText(1), QString("📈 Статистика"));
        QCOMPARE(tabs->tabText(2), QString("🔍 Аналіз"));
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
        QCOMPARE(cardTexts(page), cards);
    }

    void drawsOneSlicePerClass()
    {
        DatabaseManager database;
        store(database, "Tester",
              {withDamage(100, "T-54"), withDamage(100, "Object 261"), withDamage(100, "IS-7"),
               withDamage(100, "T-100 LT"), withDamage(100, "Object 268"), withDamage(100, "IS-7")});
        PlayerProfilePage page(&database);
        const QPieSeries* series = pieSeries(page);
        QVERIFY(series);
        QCOMPARE(series->pieSize(), 0.7);
        const QStringList labels = {"AT-SPG", "SPG", "heavyTank", "lightTank", "mediumTank"};
        const QStringList colours = {"#55aaff", "#ffaa55", "#55ffaa", "#ff5555", "#aa55ff"};
        const QList<qreal> values = {1, 1, 2, 1, 1};
        QCOMPARE(series->slices().size(), labels.size());
        for (int i = 0; i < labels.size(); ++i) {
            QPieSlice* slice = series->slices().at(i);
            QCOMPARE(slice->label(), labels.at(i));
            QCOMPARE(slice->value(), values.at(i));
            QCOMPARE(slice->brush().color(), QColor(colours.at(i)));
            QCOMPARE(slice->pen().color(), QColor(0x28, 0x28, 0x28));
            QVERIFY(slice->isLabelVisible());
            QCOMPARE(slice->labelColor(), QColor(Qt::white));
            QCOMPARE(slice->labelPosition(), QPieSlice::LabelInsideHorizontal);
        }
        const QChart* chart = page.findChild<QChartView*>("classChartView")->chart();
        QCOMPARE(chart->title(), QString("Розподіл боїв за класами"));
    }

    void tabulatesTheClasses()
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
        QCOMPARE(rows(page, "overviewClassTable"),
                 QList<QStringList>({{"heavyTank", "3", "3", "1,500"}, {"lightTank", "2", "1", "601"}}));
        const QString wn8 = cardTexts(page).at(3);
        QCOMPARE(rows(page, "statisticsTable"), QList<QStringList>({{"heavyTank", "3", "3", "1,500", "800", wn8},
                                                                    {"lightTank", "2", "1", "601", "1,001", wn8}}));
        const auto* table = page.findChild<QTableWidget*>("statisticsTable");
        QVERIFY(table->item(0, 0)->textAlignment() != int(Qt::AlignCenter));
        for (int column = 1; column < table->columnCount(); ++column)
            QCOMPARE(table->item(1, column)->textAlignment(), int(Qt::AlignCenter));
    }

    void showsTotalsButNoClassesForUnknownVehicles()
    {
        DatabaseManager database;
        store(database, "Tester", {withDamage(700, "ussr-R999_Nothing_4M")});
        PlayerProfilePage page(&database);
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
        const QString insights = panelText(page, "insightsPanel");
        QVERIFY2(insights.startsWith("Аналітичні висновки"), qPrintable(insights));
        QVERIFY(insights.contains("Найефективніший клас: heavyTank (середня шкода 800)."));
        QVERIFY(panelText(page, "recommendationsPanel").contains("Більше даних:"));
    }

    void followsStoreChanges()
    {
        DatabaseManager database;
        store(database, "Zed", {Battle()});
        PlayerProfilePage page(&database);
        store(database, "alpha", {Battle(), Battle()});
        QCOMPARE(players(page), QStringList({"Zed", "alpha"}));
        playerBox(page)->setCurrentText("alpha");
        store(database, "Zed", {Battle()});
        QCOMPARE(playerBox(page)->currentText(), QString("alpha"));

        database.removeReplayData("/replays/alpha-1.wotreplay");
        database.removeReplayData("/replays/alpha-2.wotreplay");
        QCOMPARE(players(page), QStringList({"Zed"}));
        QCOMPARE(playerBox(page)->currentText(), QString("Zed"));
        QCOMPARE(cardTexts(page).first(), QString("2"));

        QVERIFY(database.resetAllData());
        QVERIFY(players(page).isEmpty());
        verifyEmptyState(page);
    }

    void rendersAgainOnTabChange()
    {
        DatabaseManager database;
        store(database, "Tester", {Battle()});
        PlayerProfilePage page(&database);
        const QPointer<QPieSeries> before = pieSeries(page);
        page.findChild<QTabWidget*>("profileTabs")->setCurrentIndex(2);
        QVERIFY(before.isNull());
        QVERIFY(pieSeries(page));
    }

    void tabChangeWithoutPlayerChangesNothing()
    {
        DatabaseManager database;
        PlayerProfilePage page(&database);
        page.findChild<QTextEdit*>("insightsPanel")->setPlainText("kept");
        page.findChild<QTabWidget*>("profileTabs")->setCurrentIndex(1);
        QCOMPARE(panelText(page, "insightsPanel"), QString("kept"));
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
        QCOMPARE(cardTexts(page).first(), QString("1"));
    }
};

QTEST_MAIN(PlayerProfilePageTest)
#include "tst_playerprofilepage.moc"

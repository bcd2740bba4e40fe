/*
 * Feeds profiles built from ProfileTestData battles to a ProfileOverviewTab and reads back its six
 * card labels, class pie and class table by object name. The cards cover counts, rates, average
 * damage and two ratings, the pie gives one slice per class in a fixed order and colour, and the
 * table gives one row per class with battles, wins and average damage. Battles whose vehicle no
 * list knows, and battles without full results, count as played but are left out of other figures.
 */
#include "profiletestdata.h"
#include "ui/profile/profileoverviewtab.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QPieSeries>
#include <QPieSlice>
#include <QTableView>
#include <QTest>

using namespace ProfileTestData;

namespace {

const QStringList cardNames = {"battlesCardValue", "winRateCardValue",    "damageCardValue",
                               "wn8CardValue",     "efficiencyCardValue", "survivalCardValue"};

QStringList cardTexts(const ProfileOverviewTab& tab)
{
    QStringList texts;
    for (const QString& name : cardNames) {
        const auto* label = tab.findChild<QLabel*>(name);
        texts << (label ? label->text() : QString("missing"));
    }
    return texts;
}

QPieSeries* pieSeries(const ProfileOverviewTab& tab)
{
    const QList<QAbstractSeries*> series = tab.findChild<QChartView*>("classChartView")->chart()->series();
    return series.size() == 1 ? qobject_cast<QPieSeries*>(series.first()) : nullptr;
}

QList<QStringList> classRows(const ProfileOverviewTab& tab)
{
    const QAbstractItemModel* model = tab.findChild<QTableView*>("overviewClassTable")->model();
    QList<QStringList> result;
    for (int row = 0; row < model->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        result << cells;
    }
    return result;
}

// Gives the battle IS-7's id, so the rating cards use the expected values named in the comment on
// fillsTheCards_data.
Battle rated(Battle battle)
{
    battle.vehicleId = isSevenId;
    return battle;
}

} // namespace

class TestProfileOverviewTab final : public QObject
{
    Q_OBJECT

private slots:
    // Before any profile, and for one without battles: zeros, no slices, no rows.
    void showsZerosWithoutBattles()
    {
        ProfileOverviewTab tab;
        QCOMPARE(cardTexts(tab), QStringList({"0", "0%", "0", "0", "0", "0%"}));
        QVERIFY(pieSeries(tab));
        QVERIFY(pieSeries(tab)->slices().isEmpty());
        QVERIFY(classRows(tab).isEmpty());

        tab.showProfile(profileOf({withDamage(1500)}));
        tab.showProfile(profileOf({}));
        QCOMPARE(cardTexts(tab), QStringList({"0", "0%", "0", "0", "0", "0%"}));
        QVERIFY(classRows(tab).isEmpty());
    }

    // IS-7 battles (expected 1817.804 damage, 1.289 spots, 0.852 kills, 0.572 defence, 49.775 % wins; tier X) of
    // damage alone: WN8 of the sums and EFF of the averages, by hand from the published formulas.
    void fillsTheCards_data()
    {
        QTest::addColumn<QList<Battle>>("battles");
        QTest::addColumn<QStringList>("cards");
        Battle wonSurvived = rated(withDamage(1500));
        wonSurvived.won = true;
        Battle wonDestroyed = wonSurvived;
        wonDestroyed.survived = false;
        Battle lostDestroyed = rated(withDamage(1500));
        lostDestroyed.survived = false;
        // Two wins of three battles give 66.7%, and one survival of three gives 33.3%; every
        // battle did 1,500 damage.
        QTest::newRow("3 battles, 2 wins, 1 survival") << QList<Battle>({wonSurvived, wonDestroyed, lostDestroyed})
                                                       << QStringList({"3", "66.7%", "1,500", "1,021", "538", "33.3%"});
        // The average 1234.5 is shown as 1,235, so a half rounds up.
        QTest::newRow("average damage 1234.5") << QList<Battle>({rated(withDamage(1234)), rated(withDamage(1235))})
                                               << QStringList({"2", "0.0%", "1,235", "577", "442", "100.0%"});
        const Battle average = rated(withDamage(999));
        // Four battles of 999 and one of 1001 average 999.4, shown as 999.
        QTest::newRow("average damage 999.4")
            << QList<Battle>({average, average, average, average, rated(withDamage(1001))})
            << QStringList({"5", "0.0%", "999", "414", "358", "100.0%"});
        // An unknown vehicle gets a WN8 of 0, but efficiency is still computed from the averages.
        QTest::newRow("a vehicle no list knows: no WN8") << QList<Battle>({withDamage(1500, "ussr-R999_Nothing_4M")})
                                                         << QStringList({"1", "0.0%", "1,500", "0", "1,725", "100.0%"});
    }

    void fillsTheCards()
    {
        QFETCH(QList<Battle>, battles);
        QFETCH(QStringList, cards);
        ProfileOverviewTab tab;
        tab.showProfile(profileOf(battles));
        QCOMPARE(cardTexts(tab), cards);
    }

    // Battles without results count as played but in no other figure, and the tab says so; with every battle's results
    // there is nothing to say.
    void saysWhatTheFiguresCover()
    {
        // Built with buildPlayerProfile instead of profileOf, so each battle's result can be
        // changed before the profile is made.
        QList<BattleSummary> battles = summaries("Tester", {withDamage(1500), withDamage(2500), withDamage(900)});
        ProfileOverviewTab tab;
        tab.showProfile(buildPlayerProfile(battles, "Tester", BattleFilter(), QDateTime::currentDateTime()));
        const auto* coverage = tab.findChild<QLabel*>("resultsCoverage");
        QVERIFY(coverage);
        QVERIFY(coverage->isHidden());

        // With two of three battles partial, damage covers only the first: 1,500, not the average
        // of all three, 1,633.
        battles[1].result = BattleResult::Partial;
        battles[2].result = BattleResult::Partial;
        tab.showProfile(buildPlayerProfile(battles, "Tester", BattleFilter(), QDateTime::currentDateTime()));
        QVERIFY(!coverage->isHidden());
        QVERIFY2(coverage->text().startsWith("3 боїв, 1 з результатами"), qPrintable(coverage->text()));
        QCOMPARE(cardTexts(tab).mid(0, 3), QStringList({"3", "0.0%", "1,500"}));
    }

    void drawsOneSlicePerClassWithItsShare()
    {
        ProfileOverviewTab tab;
        // Six battles with IS-7 twice: heavy gets 2 of 6, 33.3%, and each other class 1 of 6,
        // 16.7%. Slices go light, medium, heavy, tank destroyer, artillery, whatever the order of
        // the battles.
        tab.showProfile(profileOf({withDamage(100, "ussr-R40_T-54"), withDamage(100, "ussr-R52_Object_261"),
                                   withDamage(100, "ussr-R45_IS-7"), withDamage(100, "ussr-R132_VNII_100LT"),
                                   withDamage(100, "ussr-R88_Object268"), withDamage(100, "ussr-R45_IS-7")}));
        const QPieSeries* series = pieSeries(tab);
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
        const QChart* chart = tab.findChild<QChartView*>("classChartView")->chart();
        QVERIFY(chart->legend()->isVisible());
        QCOMPARE(chart->title(), QString("Розподіл боїв за класами"));
    }

    void namesClassesInUkrainian()
    {
        Battle heavy = withDamage(1500);
        heavy.won = true;
        Battle lightWon = withDamage(600, "ussr-R132_VNII_100LT");
        lightWon.won = true;
        ProfileOverviewTab tab;
        // Light has 2 battles with 1 win, and 600 and 601 damage average 600.5, shown as 601;
        // heavy has 3 battles and 3 wins at 1,500. Light comes first although the heavy battles
        // are listed first.
        tab.showProfile(profileOf({heavy, heavy, heavy, lightWon, withDamage(601, "ussr-R132_VNII_100LT")}));
        QCOMPARE(classRows(tab),
                 QList<QStringList>({{"Легкий танк", "2", "1", "601"}, {"Важкий танк", "3", "3", "1,500"}}));
    }

    void showsTotalsButNoClassesForUnknownVehicles()
    {
        ProfileOverviewTab tab;
        // The battle counts in the cards but appears in no slice and no class row.
        tab.showProfile(profileOf({withDamage(700, "ussr-R999_Nothing_4M")}));
        QCOMPARE(cardTexts(tab).mid(0, 3), QStringList({"1", "0.0%", "700"}));
        QVERIFY(pieSeries(tab));
        QVERIFY(pieSeries(tab)->slices().isEmpty());
        QVERIFY(classRows(tab).isEmpty());
    }
};

QTEST_MAIN(TestProfileOverviewTab)
#include "tst_profileoverviewtab.moc"

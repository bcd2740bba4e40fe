/*
 * Checks BattleFilterBar, a row of combo boxes plus an optional search box that builds a
 * BattleFilter and emits filterChanged as the user picks. The Part flags given to the constructor
 * decide which extra boxes exist; every bar tested has the class, period and both tier boxes. The
 * tests find boxes by object name, pick entries by their shown text and compare the result with a
 * filter built by hand. That needs BattleFilter registered as a metatype and comparable. The tests
 * also cover keeping the tier range ordered, setting the battle-type list from outside, and the
 * one-line description.
 */
#include "ui/battlefilterbar.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// Returns null when the bar was built without that part, which showsThePartsAskedFor relies on.
QComboBox* box(const BattleFilterBar& bar, const QString& name)
{
    return bar.findChild<QComboBox*>(name);
}

QStringList texts(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

void chooseText(const BattleFilterBar& bar, const QString& boxName, const QString& text)
{
    // Picks an entry by its exact shown text, as a user would, so the bar reacts through its own
    // handling of the current index.
    QComboBox* chosen = box(bar, boxName);
    QVERIFY2(chosen, qPrintable(boxName));
    const int index = chosen->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    chosen->setCurrentIndex(index);
}

// A default filter with only the tier range set; every other field stays at its default, as the
// expected filters require.
BattleFilter withTiers(int lowest, int highest)
{
    BattleFilter filter;
    filter.lowestTier = lowest;
    filter.highestTier = highest;
    return filter;
}

} // namespace

// Lets BattleFilter travel in a QVariant, which QTest's data columns need.
Q_DECLARE_METATYPE(BattleFilter)

class TestBattleFilterBar final : public QObject
{
    Q_OBJECT

private slots:
    // The table's bar searches and picks results; the profile's picks kinds of battle; both the rest.
    void showsThePartsAskedFor()
    {
        // Part values combine with |. Search adds the line edit named searchBox, and Result adds
        // resultBox.
        const BattleFilterBar table(BattleFilterBar::Part::Search | BattleFilterBar::Part::Result);
        QVERIFY(table.findChild<QLineEdit*>(QStringLiteral("searchBox")));
        QVERIFY(box(table, QStringLiteral("resultBox")));
        QVERIFY(!box(table, QStringLiteral("battleTypeBox")));
        const BattleFilterBar profile(BattleFilterBar::Part::BattleType);
        QVERIFY(!profile.findChild<QLineEdit*>());
        QVERIFY(!box(profile, QStringLiteral("resultBox")));
        // Until setBattleTypes is called, the battle-type box holds only its catch-all entry.
        QCOMPARE(texts(box(profile, QStringLiteral("battleTypeBox"))), QStringList{QStringLiteral("Усі типи")});
        for (const BattleFilterBar* bar : {&table, &profile}) {
            QCOMPARE(texts(box(*bar, QStringLiteral("classBox"))),
                     (QStringList{"Усі класи", "Легкий танк", "Середній танк", "Важкий танк", "ПТ-САУ", "САУ"}));
            QCOMPARE(texts(box(*bar, QStringLiteral("periodBox"))),
                     (QStringList{"Усі", "Сьогодні", "7 днів", "30 днів"}));
            const QStringList tiers{"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI"};
            QCOMPARE(texts(box(*bar, QStringLiteral("lowestTierBox"))), tiers);
            QCOMPARE(texts(box(*bar, QStringLiteral("highestTierBox"))), tiers);
            // An untouched bar, whatever its parts, gives a filter that filters nothing.
            QVERIFY(bar->filter().isEmpty());
        }
    }

    void describesTheFilter_data()
    {
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<BattleFilter>("filter");
        // Raising the lowest tier to XI leaves the highest at its default XI, so the range is 11
        // to 11.
        QTest::newRow("tier XI alone") << "lowestTierBox"
                                       << "XI" << withTiers(11, 11);
        // Lowering only the highest tier keeps the lowest at I, so the range is 1 to 9.
        QTest::newRow("up to tier IX") << "highestTierBox"
                                       << "IX" << withTiers(1, 9);
        BattleFilter medium;
        // The class is stored by its key, not by the label shown in the box.
        medium.vehicleClass = QStringLiteral("mediumTank");
        QTest::newRow("medium tanks") << "classBox"
                                      << "Середній танк" << medium;
        BattleFilter week;
        week.period = BattlePeriod::LastWeek;
        QTest::newRow("7 days") << "periodBox"
                                << "7 днів" << week;
        BattleFilter losses;
        losses.results = {BattleResult::Loss};
        QTest::newRow("losses") << "resultBox"
                                << "Поразка" << losses;
    }

    void describesTheFilter()
    {
        QFETCH(QString, boxName);
        QFETCH(QString, choice);
        QFETCH(BattleFilter, filter);
        BattleFilterBar bar(BattleFilterBar::Part::Search | BattleFilterBar::Part::Result);
        QSignalSpy changed(&bar, &BattleFilterBar::filterChanged);
        chooseText(bar, boxName, choice);
        // One pick gives exactly one filterChanged.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(bar.filter(), filter);
    }

    // The other end of the tier range is taken along, so that the boxes always show the range that filters.
    void tierRangeStaysTheRightWayRound()
    {
        BattleFilterBar bar({});
        QSignalSpy changed(&bar, &BattleFilterBar::filterChanged);
        // Picking highest V gives 1–5. Picking lowest VIII would then cross it, so highest is
        // pulled up to VIII and the range is 8–8. Picking highest III afterwards pulls lowest down
        // to III, giving 3–3.
        chooseText(bar, QStringLiteral("highestTierBox"), QStringLiteral("V"));
        chooseText(bar, QStringLiteral("lowestTierBox"), QStringLiteral("VIII"));
        // Pulling the other box along costs no extra signal: two picks give two emits.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(bar.filter(), withTiers(8, 8));
        QCOMPARE(box(bar, QStringLiteral("highestTierBox"))->currentText(), QStringLiteral("VIII"));
        chooseText(bar, QStringLiteral("highestTierBox"), QStringLiteral("III"));
        QCOMPARE(bar.filter(), withTiers(3, 3));
        QCOMPARE(box(bar, QStringLiteral("lowestTierBox"))->currentText(), QStringLiteral("III"));
    }

    void searchTextGoesIntoTheFilter()
    {
        BattleFilterBar bar(BattleFilterBar::Part::Search);
        QSignalSpy changed(&bar, &BattleFilterBar::filterChanged);
        bar.setSearchText(QStringLiteral("IS-7"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(bar.filter().searchText, QStringLiteral("IS-7"));
    }

    // The kinds offered follow the player; the one chosen stays while offered, and nothing is announced.
    void offersTheKindsOfBattleGiven()
    {
        BattleFilterBar bar(BattleFilterBar::Part::BattleType);
        QSignalSpy changed(&bar, &BattleFilterBar::filterChanged);
        QComboBox* kinds = box(bar, QStringLiteral("battleTypeBox"));
        // The ids are listed after the catch-all entry. Offering them emits nothing, since the
        // chosen filter doesn't change.
        bar.setBattleTypes({1, 22});
        QCOMPARE(texts(kinds), (QStringList{"Усі типи", "Випадковий бій", "Ранговий бій"}));
        QCOMPARE(changed.size(), 0);
        // Index 2 is the second id offered, so the filter holds 22.
        kinds->setCurrentIndex(2);
        QCOMPARE(bar.filter().battleType, std::optional<int>(22));
        // 22 is still offered, so the choice survives the new list.
        bar.setBattleTypes({22});
        QCOMPARE(kinds->currentText(), QStringLiteral("Ранговий бій"));
        bar.clearBattleType();
        QCOMPARE(bar.filter().battleType, std::nullopt);
        // The pick and the clear together gave one filterChanged.
        QCOMPARE(changed.size(), 1);
    }

    // As the printed profile names the filter.
    void describesTheFilterInWords()
    {
        BattleFilterBar bar(BattleFilterBar::Part::BattleType);
        // The parts are joined by a spaced middle dot, and the tier range is written with an en
        // dash. This untouched text is the one the PDF test passes to print.
        QCOMPARE(bar.description(), QStringLiteral("Усі · рівні 1–11 · Усі класи · Усі типи"));
        chooseText(bar, QStringLiteral("periodBox"), QStringLiteral("Сьогодні"));
        chooseText(bar, QStringLiteral("lowestTierBox"), QStringLiteral("V"));
        chooseText(bar, QStringLiteral("highestTierBox"), QStringLiteral("X"));
        chooseText(bar, QStringLiteral("classBox"), QStringLiteral("Середній танк"));
        // Each pick changes only its own part; the battle type stays at its catch-all.
        QCOMPARE(bar.description(), QStringLiteral("Сьогодні · рівні 5–10 · Середній танк · Усі типи"));
    }
};

QTEST_MAIN(TestBattleFilterBar)
#include "tst_battlefilterbar.moc"

/*
 * Checks the battle table from both sides: BattleTableModel turns BattleSummary values into cells,
 * roles and colours, and BattleFilterProxy sits on top of it to filter by a BattleFilter and sort
 * by column. Every test starts from battle(), a summary every default filter accepts, and changes
 * only the fields it looks at. It hands the list to setBattles on a fresh model and proxy, then
 * reads rows back from the model in source order or from the proxy through shownNames. Texts are
 * read with the Ukrainian translation installed unless a test installs another language.
 * BattleFilter::accepts, periodStart and BattleColumns::romanTier are also checked directly.
 */
#include "language/translators.h"
#include "library/battlefilterproxy.h"
#include "library/battletablemodel.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QTest>

#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

using Column = BattleColumns::Column;

// The fixed moment the tests treat as now. Filters and periods count back from it, and every
// battle() carries it as its date, shown as 16.12.2026 19:05.
const QDateTime someEvening(QDate(2026, 12, 16), QTime(19, 5));

// A battle that every default filter lets through; tests change what they look at.
BattleSummary battle(const QString& name)
{
    // The name only sets the file path, and shownNames strips it back off, so each test names its
    // battles by what it checks.
    BattleSummary summary;
    summary.filePath = QStringLiteral("/replays/%1.wotreplay").arg(name);
    summary.recordedAt = someEvening;
    summary.playerName = QStringLiteral("Recorder");
    summary.mapTag = QStringLiteral("04_himmelsdorf");
    summary.vehicleTag = QStringLiteral("ussr:R45_IS-7");
    summary.vehicleName = QStringLiteral("IS-7");
    // Tier 10 and heavyTank make up the vehicle cell "IS-7 · X · ТТ".
    summary.tier = 10;
    summary.vehicleClass = QStringLiteral("heavyTank");
    summary.result = BattleResult::Win;
    summary.damage = 2345;
    summary.kills = 2;
    summary.assisted = 800;
    summary.xp = 1200;
    summary.grade = PerformanceGrade::Good;
    summary.gameplay = QStringLiteral("ctf");
    summary.lengthSeconds = 317;
    // Shown rounded as 1 835.
    summary.wn8 = 1834.6;
    return summary;
}

BattleSummary partialBattle(const QString& name)
{
    // A battle with no results: the result is Partial, assisted and XP are zeroed, and grade and
    // WN8 are cleared. Damage, kills and length keep battle()'s values, which
    // partialBattlesAreMarked expects.
    BattleSummary summary = battle(name);
    summary.result = BattleResult::Partial;
    summary.assisted = 0;
    summary.xp = 0;
    summary.grade.reset();
    summary.wn8.reset();
    return summary;
}

// The file names of the proxy's rows, in order: "/replays/a.wotreplay" -> "a".
QStringList shownNames(const BattleFilterProxy& proxy)
{
    QStringList names;
    for (const BattleSummary& shown : proxy.battles())
        names << shown.filePath.section(u'/', -1).section(u'.', 0, 0);
    return names;
}

// WCAG's relative luminance and contrast ratio.
double luminance(const QColor& colour)
{
    const auto channel = [](double value) {
        // Linearises one colour channel given from 0 to 1. For the page background's 0x1f, 31/255
        // ≈ 0.122 takes the power branch: ((0.122 + 0.055) / 1.055)^2.4 ≈ 0.0137.
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

double contrast(const QColor& foreground, const QColor& background)
{
    // Taking the larger and smaller luminance gives the same ratio whichever colour comes first.
    // The ratio runs from 1 to 21: white on 0x1f1f1f gives (1 + 0.05) / (0.0137 + 0.05) ≈ 16.5.
    const double lighter = std::max(luminance(foreground), luminance(background));
    const double darker = std::min(luminance(foreground), luminance(background));
    return (lighter + 0.05) / (darker + 0.05);
}

// Each builder starts from a default BattleFilter and sets a single part, so a data row tests one
// criterion at a time.
BattleFilter searching(const QString& text)
{
    BattleFilter filter;
    filter.searchText = text;
    return filter;
}

BattleFilter withResults(const QList<BattleResult>& results)
{
    BattleFilter filter;
    filter.results = results;
    return filter;
}

BattleFilter withClass(const QString& vehicleClass)
{
    BattleFilter filter;
    filter.vehicleClass = vehicleClass;
    return filter;
}

BattleFilter withTiers(int lowest, int highest)
{
    BattleFilter filter;
    filter.lowestTier = lowest;
    filter.highestTier = highest;
    return filter;
}

BattleFilter recordedSince(const QDateTime& since)
{
    BattleFilter filter;
    filter.since = since;
    return filter;
}

// One battle per sort case: the name and the field the case sets.
using Setter = std::function<void(BattleSummary&)>;
struct SortCase
{
    // The battle's name, as shownNames gives it back.
    QString name;
    // Changes the one field its case is about; the rest stays as battle() made it.
    Setter set;
};

} // namespace

// QTest::addColumn and QFETCH need these types registered with the meta-type system.
Q_DECLARE_METATYPE(BattleFilter)
Q_DECLARE_METATYPE(BattlePeriod)
Q_DECLARE_METATYPE(QList<SortCase>)

class BattleTableModelTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<BattleTableModel> m_model;
    std::unique_ptr<BattleFilterProxy> m_proxy;

    QString cell(int row, int column, int role = Qt::DisplayRole) const
    {
        // Reads the source model, not the proxy, so the row is the index in the list given to
        // setBattles, whatever the proxy's sort.
        return m_model->index(row, column).data(role).toString();
    }

private slots:
    // The texts as written and the figures as Ukrainian writes them, whatever the machine's language.
    void initTestCase() { Translators::install(Language::Ukrainian); }

    void init()
    {
        // A new model and proxy for every test, with the proxy on the model before any battles are
        // set.
        m_model = std::make_unique<BattleTableModel>();
        m_proxy = std::make_unique<BattleFilterProxy>();
        m_proxy->setSourceModel(m_model.get());
    }

    void cleanup()
    {
        // The proxy goes first because it refers to the model as its source.
        m_proxy.reset();
        m_model.reset();
        // The other tests read the texts as written.
        Translators::install(Language::Ukrainian);
    }

    // The tester checks every signal and index the models give while they are reset, filtered and sorted.
    void modelsKeepTheirContractThroughChanges()
    {
        QAbstractItemModelTester modelTester(m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester proxyTester(m_proxy.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        BattleSummary old = battle("old");
        old.recordedAt = someEvening.addDays(-40);
        BattleSummary loss = battle("loss");
        loss.result = BattleResult::Loss;
        m_model->setBattles({old, loss, partialBattle("partial")});
        QCOMPARE(m_proxy->rowCount(), 3);

        BattleFilter filter;
        filter.results = {BattleResult::Loss};
        m_proxy->setFilter(filter, someEvening);
        QCOMPARE(shownNames(*m_proxy), QStringList{"loss"});
        // An empty filter brings all three rows back before the sorting pass.
        m_proxy->setFilter({}, someEvening);
        // Sorting every column both ways makes the proxy reorder rows for each kind of sort value
        // while the testers watch.
        for (int column = 0; column < BattleColumns::Count; ++column) {
            m_proxy->sort(column, Qt::AscendingOrder);
            m_proxy->sort(column, Qt::DescendingOrder);
        }
        // Replacing the battles with fewer and then with none checks rows being removed through
        // the proxy.
        m_model->setBattles({battle("fresh")});
        QCOMPARE(shownNames(*m_proxy), QStringList{"fresh"});
        m_model->setBattles({});
        QCOMPARE(m_proxy->rowCount(), 0);
    }

    void eachColumnSortsByValue_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QList<SortCase>>("cases");
        QTest::addColumn<QStringList>("ascending");

        // A date on each side of a year end. As dd.MM.yyyy text, 01.02.2027 would sort before
        // 31.12.2026, so the expected order shows that the date value is used.
        const auto date = [](QDate day) { return [day](BattleSummary& b) { b.recordedAt = QDateTime(day, {}); }; };
        QTest::newRow("date, across a year end")
            << int(Column::Date)
            << QList<SortCase>{{"february", date({2027, 2, 1})}, {"december", date({2026, 12, 31})}}
            << QStringList{"december", "february"};

        const auto map = [](const char* tag) {
            return [tag](BattleSummary& b) { b.mapTag = QString::fromLatin1(tag); };
        };
        // Енськ, Монастир, Прохорівка: by the names shown, not by the tags.
        QTest::newRow("map by the name shown") << int(Column::Map)
                                               << QList<SortCase>{{"prokhorovka", map("05_prohorovka")},
                                                                  {"ensk", map("06_ensk")},
                                                                  {"abbey", map("19_monastery")}}
                                               << QStringList{"ensk", "abbey", "prokhorovka"};

        const auto vehicle = [](int tier, const char* name) {
            return [tier, name](BattleSummary& b) {
                b.tier = tier;
                b.vehicleName = QString::fromLatin1(name);
            };
        };
        // Tier comes first, then name: the two tier 10 vehicles fall back to their names, where E
        // 100 comes before IS-7.
        QTest::newRow("vehicle by tier, then name") << int(Column::Vehicle)
                                                    << QList<SortCase>{{"is7", vehicle(10, "IS-7")},
                                                                       {"t34", vehicle(5, "T-34")},
                                                                       {"e100", vehicle(10, "E 100")},
                                                                       {"ms1", vehicle(1, "MS-1")}}
                                                    << QStringList{"ms1", "t34", "e100", "is7"};

        const auto result = [](BattleResult value) { return [value](BattleSummary& b) { b.result = value; }; };
        // A battle without results sorts below a loss, and a draw sits between a loss and a win.
        QTest::newRow("result, without results lowest") << int(Column::Result)
                                                        << QList<SortCase>{{"win", result(BattleResult::Win)},
                                                                           {"partial", result(BattleResult::Partial)},
                                                                           {"draw", result(BattleResult::Draw)},
                                                                           {"loss", result(BattleResult::Loss)}}
                                                        << QStringList{"partial", "loss", "draw", "win"};

        const auto damage = [](int value) { return [value](BattleSummary& b) { b.damage = value; }; };
        // As text, 10000 would come before 25 and 900; as a number it comes last.
        QTest::newRow("damage as a number, not as text")
            << int(Column::Damage)
            << QList<SortCase>{{"d900", damage(900)}, {"d10000", damage(10000)}, {"d25", damage(25)}}
            << QStringList{"d25", "d900", "d10000"};

        const auto kills = [](int value) { return [value](BattleSummary& b) { b.kills = value; }; };
        QTest::newRow("kills") << int(Column::Kills)
                               << QList<SortCase>{{"k10", kills(10)}, {"k2", kills(2)}, {"k0", kills(0)}}
                               << QStringList{"k0", "k2", "k10"};

        const auto assisted = [](int value) { return [value](BattleSummary& b) { b.assisted = value; }; };
        // Only the result changes: the summary keeps assisted 800 and XP 1200 from battle(), yet
        // must sort lowest. So a partial battle's figures sort as missing, not by what is stored.
        const auto partial = [](BattleSummary& b) { b.result = BattleResult::Partial; };
        QTest::newRow("assisted, missing lowest") << int(Column::Assisted)
                                                  << QList<SortCase>{{"a1500", assisted(1500)},
                                                                     {"partial", partial},
                                                                     {"a0", assisted(0)},
                                                                     {"a300", assisted(300)}}
                                                  << QStringList{"partial", "a0", "a300", "a1500"};

        const auto xp = [](int value) { return [value](BattleSummary& b) { b.xp = value; }; };
        QTest::newRow("xp") << int(Column::Xp)
                            << QList<SortCase>{{"x1200", xp(1200)}, {"partial", partial}, {"x950", xp(950)}}
                            << QStringList{"partial", "x950", "x1200"};

        const auto mode = [](const char* code) {
            return [code](BattleSummary& b) { b.gameplay = QString::fromLatin1(code); };
        };
        // Ordered by the mode names shown, which is neither the order of the codes nor the order
        // the cases are listed in.
        QTest::newRow("mode by its name") << int(Column::Mode)
                                          << QList<SortCase>{{"standard", mode("ctf")},
                                                             {"encounter", mode("domination")},
                                                             {"assault", mode("assault")}}
                                          << QStringList{"encounter", "standard", "assault"};

        const auto length = [](std::optional<int> seconds) {
            return [seconds](BattleSummary& b) { b.lengthSeconds = seconds; };
        };
        // An unknown length sorts below every known one.
        QTest::newRow("length as seconds, unknown lowest") << int(Column::Length)
                                                           << QList<SortCase>{{"l600", length(600)},
                                                                              {"l95", length(95)},
                                                                              {"unknown", length(std::nullopt)},
                                                                              {"l317", length(317)}}
                                                           << QStringList{"unknown", "l95", "l317", "l600"};

        const auto wn8 = [](std::optional<double> value) { return [value](BattleSummary& b) { b.wn8 = value; }; };
        // A missing WN8 sorts lowest, and 10200 sorts above 2569.1 because the values compare as
        // numbers.
        QTest::newRow("wn8 as a number, missing lowest") << int(Column::Wn8)
                                                         << QList<SortCase>{{"w2569", wn8(2569.1)},
                                                                            {"unrated", wn8(std::nullopt)},
                                                                            {"w850", wn8(850.4)},
                                                                            {"w10200", wn8(10200)}}
                                                         << QStringList{"unrated", "w850", "w2569", "w10200"};

        const auto grade = [](PerformanceGrade value) { return [value](BattleSummary& b) { b.grade = value; }; };
        // A battle with no grade sorts below a DataError grade, which sorts below Terrible.
        QTest::newRow("grade from worst to best")
            << int(Column::Grade)
            << QList<SortCase>{{"good", grade(PerformanceGrade::Good)},
                               {"reference", grade(PerformanceGrade::Reference)},
                               {"partial", partial},
                               {"terrible", grade(PerformanceGrade::Terrible)},
                               {"undetermined", grade(PerformanceGrade::DataError)}}
            << QStringList{"partial", "undetermined", "terrible", "good", "reference"};
    }

    void eachColumnSortsByValue()
    {
        QFETCH(int, column);
        QFETCH(QList<SortCase>, cases);
        QFETCH(QStringList, ascending);
        QList<BattleSummary> battles;
        for (const SortCase& sortCase : cases) {
            // Every case starts from battle() under its own name and changes only its field, so
            // the sorted column is the only thing that differs.
            BattleSummary summary = battle(sortCase.name);
            sortCase.set(summary);
            battles << summary;
        }
        m_model->setBattles(battles);

        m_proxy->sort(column, Qt::AscendingOrder);
        QCOMPARE(shownNames(*m_proxy), ascending);
        m_proxy->sort(column, Qt::DescendingOrder);
        // Descending must be the exact reverse, which holds only because no two cases in a row
        // share a sort value.
        QStringList descending = ascending;
        std::reverse(descending.begin(), descending.end());
        QCOMPARE(shownNames(*m_proxy), descending);

        // The sort role orders the rows as the proxy does, for any view that sorts by it.
        for (int row = 0; row + 1 < m_proxy->rowCount(); ++row) {
            const QVariant value = m_proxy->index(row, column).data(BattleTableModel::SortRole);
            const QVariant next = m_proxy->index(row + 1, column).data(BattleTableModel::SortRole);
            // The proxy is still in descending order here, so each next value must compare less
            // than or equivalent to the one above it.
            const QPartialOrdering order = QVariant::compare(next, value);
            QVERIFY2(order == QPartialOrdering::Less || order == QPartialOrdering::Equivalent,
                     qPrintable(QString::number(row)));
        }
    }

    void newestBattleFirstByDefault()
    {
        QList<BattleSummary> battles;
        for (const int daysAgo : {3, 0, 7, 1}) {
            BattleSummary summary = battle(QStringLiteral("ago%1").arg(daysAgo));
            summary.recordedAt = someEvening.addDays(-daysAgo);
            battles << summary;
        }
        m_model->setBattles(battles);
        // No sort was requested, so this is the proxy's own default: by date, newest first.
        QCOMPARE(shownNames(*m_proxy), (QStringList{"ago0", "ago1", "ago3", "ago7"}));
        QCOMPARE(m_proxy->sortColumn(), int(Column::Date));
        QCOMPARE(m_proxy->sortOrder(), Qt::DescendingOrder);
    }

    void filterLetsThroughOnlyMatchingBattles_data()
    {
        QTest::addColumn<BattleFilter>("filter");
        QTest::addColumn<QStringList>("shown");

        // The rows name the five battles built in the test function (is7, t34, partial, old,
        // unknownTier), in source order.
        QTest::newRow("nothing set") << BattleFilter{} << QStringList{"is7", "t34", "partial", "old", "unknownTier"};
        // The search text is trimmed and compared without regard to case, and it matches t34's
        // player WolfPack.
        QTest::newRow("search: player, any case") << searching("  wOlFpAcK ") << QStringList{"t34"};
        // The map by the map list's names in either language, whichever the window speaks: the tag is 05_prohorovka.
        QTest::newRow("search: map name") << searching("прохор") << QStringList{"t34"};
        QTest::newRow("search: English map name") << searching("prokhorovka") << QStringList{"t34"};
        // Every battle but t34 keeps battle()'s 04_himmelsdorf tag.
        QTest::newRow("search: map tag") << searching("himmelsdorf")
                                         << QStringList{"is7", "partial", "old", "unknownTier"};
        QTest::newRow("search: vehicle name") << searching("t-34") << QStringList{"t34"};
        // Matches the vehicle tag ussr:R04_T-34, not the name.
        QTest::newRow("search: vehicle tag") << searching("R04_") << QStringList{"t34"};
        QTest::newRow("search: nothing matches") << searching("Maus") << QStringList{};
        // A battle with any of the listed results passes.
        QTest::newRow("results") << withResults({BattleResult::Loss, BattleResult::Partial})
                                 << QStringList{"t34", "partial"};
        QTest::newRow("class") << withClass("mediumTank") << QStringList{"t34"};
        // Tiers 5 and 8 are inside the range; unknownTier's 0 is outside it.
        QTest::newRow("tier range, both ends included") << withTiers(5, 9) << QStringList{"t34", "old"};
        // Only old, 40 days back, is earlier than one day before now.
        QTest::newRow("since a date") << recordedSince(someEvening.addDays(-1))
                                      << QStringList{"is7", "t34", "partial", "unknownTier"};
        // "IS" matches the names IS-7 and IS-3; the Win result then drops partial, leaving is7 and
        // old.
        BattleFilter together = searching("IS");
        together.results = {BattleResult::Win};
        together.highestTier = 10;
        QTest::newRow("parts together") << together << QStringList{"is7", "old"};
        QTest::newRow("no battle left") << withResults({BattleResult::Draw}) << QStringList{};
    }

    void filterLetsThroughOnlyMatchingBattles()
    {
        QFETCH(BattleFilter, filter);
        QFETCH(QStringList, shown);
        BattleSummary t34 = battle("t34");
        t34.playerName = "WolfPack";
        t34.mapTag = "05_prohorovka";
        t34.vehicleName = "T-34";
        t34.vehicleTag = "ussr:R04_T-34";
        t34.vehicleClass = "mediumTank";
        t34.tier = 5;
        t34.result = BattleResult::Loss;
        BattleSummary old = battle("old");
        old.recordedAt = someEvening.addDays(-40);
        old.vehicleName = "IS-3";
        old.tier = 8;
        BattleSummary unknownTier = battle("unknownTier");
        unknownTier.tier = 0;
        unknownTier.vehicleName = "Mystery";
        unknownTier.vehicleTag = "secret:X1";
        unknownTier.result = BattleResult::Win;
        const QList<BattleSummary> battles{battle("is7"), t34, partialBattle("partial"), old, unknownTier};
        // One order for every row: the source order, which the proxy keeps for equal dates.
        m_model->setBattles(battles);
        m_proxy->sort(-1);

        m_proxy->setFilter(filter, someEvening);
        QCOMPARE(shownNames(*m_proxy), shown);
        // accepts is checked on its own against the same now, so the proxy and the filter must
        // agree on every battle, rejected ones included.
        for (const BattleSummary& summary : battles) {
            const QString name = summary.filePath.section(u'/', -1).section(u'.', 0, 0);
            QCOMPARE(filter.accepts(summary, someEvening), shown.contains(name));
        }
    }

    void periodStartsCountBackFromNow_data()
    {
        QTest::addColumn<BattlePeriod>("period");
        QTest::addColumn<QDateTime>("start");
        // All has no start, only a null QDateTime. Today starts at midnight of now's date, and the
        // 7 and 30 day periods keep now's time of day, 19:05.
        QTest::newRow("all") << BattlePeriod::All << QDateTime();
        QTest::newRow("today") << BattlePeriod::Today << QDateTime(someEvening.date(), QTime(0, 0));
        QTest::newRow("7 days") << BattlePeriod::LastWeek << someEvening.addDays(-7);
        QTest::newRow("30 days") << BattlePeriod::LastMonth << someEvening.addDays(-30);
    }

    void periodStartsCountBackFromNow()
    {
        QFETCH(BattlePeriod, period);
        QFETCH(QDateTime, start);
        QCOMPARE(periodStart(period, someEvening), start);
    }

    void cellsShowTheBattle()
    {
        BattleSummary unrated = battle("unrated");
        unrated.wn8.reset();
        unrated.lengthSeconds.reset();
        unrated.gameplay.clear();
        m_model->setBattles({battle("is7"), partialBattle("partial"), unrated});
        QCOMPARE(m_model->columnCount(), 12);
        QCOMPARE(cell(0, Column::Date), QStringLiteral("16.12.2026 19:05"));
        QCOMPARE(cell(0, Column::Map), QStringLiteral("Хіммельсдорф"));
        QCOMPARE(cell(0, Column::Mode), QStringLiteral("Стандартний бій"));
        QCOMPARE(cell(0, Column::Vehicle), QStringLiteral("IS-7 · X · ТТ"));
        QCOMPARE(cell(0, Column::Result), QStringLiteral("Перемога"));
        // 317 seconds is 5 minutes 17 seconds, shown with two digits each as 05:17.
        QCOMPARE(cell(0, Column::Length), QStringLiteral("05:17"));
        // Ukrainian groups thousands with a no-break space, U+00A0.
        QCOMPARE(cell(0, Column::Damage), QStringLiteral("2\u00A0345"));
        // WN8 1834.6 is rounded to a whole 1 835.
        QCOMPARE(cell(0, Column::Wn8), QStringLiteral("1\u00A0835"));
        QCOMPARE(cell(0, Column::Grade), QStringLiteral("Хороший"));
        // A battle without results has no WN8; one stored before its basics were kept shows none of them yet.
        QCOMPARE(cell(1, Column::Wn8), QStringLiteral("—"));
        QCOMPARE(cell(1, Column::Length), QStringLiteral("05:17"));
        // A battle with results but no WN8, length or mode shows empty cells, while the partial
        // battle above shows a dash.
        QCOMPARE(cell(2, Column::Wn8), QString());
        QCOMPARE(cell(2, Column::Length), QString());
        QCOMPARE(cell(2, Column::Mode), QString());
        QCOMPARE(cell(0, Column::Date, BattleTableModel::FilePathRole), QStringLiteral("/replays/is7.wotreplay"));
        QCOMPARE(m_model->rowOf(QStringLiteral("/replays/is7.wotreplay")), 0);
        // rowOf gives -1 for a path that no row holds.
        QCOMPARE(m_model->rowOf(QStringLiteral("/replays/other.wotreplay")), -1);
        for (int column = 0; column < BattleColumns::Count; ++column) {
            const int alignment = m_model->index(0, column).data(Qt::TextAlignmentRole).toInt();
            // Figures are right aligned and nothing else is: Length, and each column from Damage
            // to Wn8 in the Column order.
            const bool figure = column == Column::Length || (column >= Column::Damage && column <= Column::Wn8);
            QCOMPARE(bool(alignment & Qt::AlignRight), figure);
        }
    }

    // The table's words, dates and figures are for the eye: the map is named from its tag in the language installed, a
    // tag the map list does not know as it stands.
    void cellsSpeakTheInstalledLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("mode");
        QTest::newRow("Ukrainian") << Language::Ukrainian << "Хіммельсдорф"
                                   << "Хороший"
                                   << "16.12.2026 19:05"
                                   << "2\u00A0345"
                                   << "Стандартний бій";
        QTest::newRow("English") << Language::English << "Himmelsdorf"
                                 << "Good"
                                 << "12/16/2026 7:05 PM"
                                 << "2,345"
                                 << "Standard Battle";
    }

    void cellsSpeakTheInstalledLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QString, map);
        QFETCH(QString, grade);
        // Installing the row's language must succeed before any cell is read; cleanup puts
        // Ukrainian back afterwards.
        QVERIFY(Translators::install(language));
        BattleSummary unlisted = battle("unlisted");
        unlisted.mapTag = QStringLiteral("99_nowhere");
        m_model->setBattles({battle("is7"), unlisted});
        const int is7 = m_model->rowOf(QStringLiteral("/replays/is7.wotreplay"));
        QCOMPARE(cell(is7, Column::Map), map);
        QCOMPARE(cell(is7, Column::Grade), grade);
        // QTEST compares against the data column of that name, so date, damage and mode need no
        // QFETCH.
        QTEST(cell(is7, Column::Date), "date");
        QTEST(cell(is7, Column::Damage), "damage");
        QTEST(cell(is7, Column::Mode), "mode");
        // With two rows, 1 - is7 is the row of the unlisted battle.
        QCOMPARE(cell(1 - is7, Column::Map), QStringLiteral("99_nowhere"));
    }

    void partialBattlesAreMarked()
    {
        m_model->setBattles({partialBattle("partial")});
        QCOMPARE(cell(0, Column::Result), QStringLiteral("⏱ Без результатів"));
        QCOMPARE(cell(0, Column::Damage), QStringLiteral("2\u00A0345"));
        QCOMPARE(cell(0, Column::Kills), QStringLiteral("2"));
        // Each figure a partial battle lacks shows a dash, while damage and kills, which it keeps,
        // show their values.
        for (const Column missing : {Column::Assisted, Column::Xp, Column::Wn8, Column::Grade})
            QCOMPARE(cell(0, missing), QStringLiteral("—"));
        // The tooltip on a missing figure explains why it is missing.
        QCOMPARE(cell(0, Column::Xp, Qt::ToolTipRole), QStringLiteral("Запис завершився до кінця бою"));
        // The stream told when the battle ended; a recording that stopped in it does not give its length.
        QCOMPARE(cell(0, Column::Length), QStringLiteral("05:17"));
        BattleSummary stopped = partialBattle("stopped");
        stopped.lengthSeconds.reset();
        m_model->setBattles({stopped});
        QCOMPARE(cell(0, Column::Length), QStringLiteral("—"));
        m_model->setBattles({battle("is7")});
        // A battle with results has no such tooltip.
        QVERIFY(cell(0, Column::Xp, Qt::ToolTipRole).isEmpty());
    }

    void tiersInRomanNumerals_data()
    {
        QTest::addColumn<int>("tier");
        QTest::addColumn<QString>("text");
        QTest::newRow("I") << 1 << "I";
        QTest::newRow("IV") << 4 << "IV";
        QTest::newRow("IX") << 9 << "IX";
        QTest::newRow("X") << 10 << "X";
        // Tier 0 is unknown and shows a question mark, and 12 lies beyond the numerals and shows
        // in digits.
        QTest::newRow("unknown") << 0 << "?";
        QTest::newRow("beyond the numerals") << 12 << "12";
    }

    void tiersInRomanNumerals()
    {
        QFETCH(int, tier);
        QFETCH(QString, text);
        QCOMPARE(BattleColumns::romanTier(tier), text);
    }

    // Each result has a colour of its own that reads on the page's dark background.
    void resultColoursReadOnTheDarkPage()
    {
        QList<BattleSummary> battles;
        for (const BattleResult result :
             {BattleResult::Win, BattleResult::Loss, BattleResult::Draw, BattleResult::Partial}) {
            // Each battle is named by its result's enum value, so the four file paths differ.
            BattleSummary summary = battle(QString::number(int(result)));
            summary.result = result;
            battles << summary;
        }
        m_model->setBattles(battles);
        QSet<QRgb> colours;
        for (int row = 0; row < m_model->rowCount(); ++row) {
            const QColor colour = m_model->index(row, Column::Result).data(Qt::ForegroundRole).value<QColor>();
            QVERIFY(colour.isValid());
            // 4.5 is the lowest contrast ratio accepted against the page's 0x1f1f1f background.
            QVERIFY2(contrast(colour, QColor(0x1f, 0x1f, 0x1f)) >= 4.5, qPrintable(colour.name()));
            colours.insert(colour.rgb());
        }
        // Four distinct RGB values, one per result.
        QCOMPARE(colours.size(), 4);
        // The map column carries no foreground colour.
        QVERIFY(!m_model->index(0, Column::Map).data(Qt::ForegroundRole).isValid());
    }
};

QTEST_GUILESS_MAIN(BattleTableModelTest)
#include "tst_battletablemodel.moc"

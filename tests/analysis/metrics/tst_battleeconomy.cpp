/*
 * Checks the credits and costs that battleEconomy reads from a battle's results. economyOf builds
 * a small replay in which the only results entry belongs to the recorder, because its account 42
 * matches playerID 42, so each data row changes nothing but the cost fields. realBattles takes the
 * whole path instead, from a replay file through ReplayParser and calculateMetrics. Each cost is
 * optional: a missing or unreadable price stays empty, and net() is expected to be empty whenever
 * any one of the three costs is.
 */
#include "analysis/metrics/battleeconomy.h"
#include "analysis/metrics/metricscalculator.h"
#include "replay/replayparser.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Cost = std::optional<double>;

// The recorder's entry of the battle results with the given fields beside his 50,000 credits earned.
BattleEconomy economyOf(const QVariantMap& fields)
{
    // The fixed fields are inserted after the row's fields are copied, so they overwrite any
    // credits, originalCredits or account a row might give; every row therefore earns 50,000 on a
    // base of 30,000.
    QVariantMap entry = fields;
    entry.insert(u"accountDBID"_s, 42);
    entry.insert(u"credits"_s, 50000);
    entry.insert(u"originalCredits"_s, 30000);
    // The entry sits under a vehicle id key, the by-vehicle layout of the personal results; each
    // value() call assumes the results and the recorder's entry were found.
    const ParsedReplay replay =
        ParsedReplay::fromJson({{u"playerID"_s, 42}, {u"personal"_s, QVariantMap{{u"7169"_s, entry}}}});
    return battleEconomy(replay.results.value().recorder.value());
}

// A field that is present but null, as opposed to a key that is missing.
const QVariant noValue = QVariant::fromValue(nullptr);

} // namespace

class TestBattleEconomy final : public QObject
{
    Q_OBJECT

private slots:
    // The expected net is credits less the three costs: 50000 - 6000 - 9000 - 3000 = 32000 in the
    // first row.
    void costsOfTheResults_data()
    {
        QTest::addColumn<QVariantMap>("fields");
        QTest::addColumn<Cost>("repair");
        QTest::addColumn<Cost>("ammunition");
        QTest::addColumn<Cost>("consumables");
        QTest::addColumn<Cost>("net");

        // Only the first entry of a price list is counted in credits; the later entries are left
        // out, as the gold row shows.
        const QVariantList ammunition{9000, 0};
        const QVariantList consumables{3000, 0, 0};
        QTest::newRow("every cost") << QVariantMap{{u"autoRepairCost"_s, 6000},
                                                   {u"repair"_s, 6000},
                                                   {u"autoLoadCost"_s, ammunition},
                                                   {u"autoEquipCost"_s, consumables}}
                                    << Cost(6000) << Cost(9000) << Cost(3000) << Cost(32000);
        // A charged autoRepairCost of 0 takes precedence over the repair price of 6000, so the net
        // is 50000 - 9000 - 3000 = 38000.
        QTest::newRow("the charged repair before its price") << QVariantMap{{u"autoRepairCost"_s, 0},
                                                                            {u"repair"_s, 6000},
                                                                            {u"autoLoadCost"_s, ammunition},
                                                                            {u"autoEquipCost"_s, consumables}}
                                                             << Cost(0) << Cost(9000) << Cost(3000) << Cost(38000);
        // Only when autoRepairCost is null does the expected repair fall back to the 6000 in
        // "repair".
        QTest::newRow("the repair's price where nothing was charged")
            << QVariantMap{{u"autoRepairCost"_s, noValue},
                           {u"repair"_s, 6000},
                           {u"autoLoadCost"_s, ammunition},
                           {u"autoEquipCost"_s, consumables}}
            << Cost(6000) << Cost(9000) << Cost(3000) << Cost(32000);
        // The 250 and the 12 sit past the first entry, so each cost is 0 and the net keeps all
        // 50,000.
        QTest::newRow("gold and other currencies are no credits")
            << QVariantMap{{u"autoRepairCost"_s, 0},
                           {u"autoLoadCost"_s, QVariantList{0, 250}},
                           {u"autoEquipCost"_s, QVariantList{0, 0, 12}}}
            << Cost(0) << Cost(0) << Cost(0) << Cost(50000);
        // The net may go below zero: 50000 - 20000 - 40000 - 20000 = -30000.
        QTest::newRow("a battle that cost more than it earned")
            << QVariantMap{{u"autoRepairCost"_s, 20000},
                           {u"autoLoadCost"_s, QVariantList{40000, 0}},
                           {u"autoEquipCost"_s, QVariantList{20000, 0}}}
            << Cost(20000) << Cost(40000) << Cost(20000) << Cost(-30000);
        // Fields that are absent leave every cost and the net empty, not zero.
        QTest::newRow("results without costs") << QVariantMap() << Cost() << Cost() << Cost() << Cost();
        QTest::newRow("one unknown cost leaves the net unknown")
            << QVariantMap{{u"autoRepairCost"_s, 6000}, {u"autoLoadCost"_s, noValue}, {u"autoEquipCost"_s, consumables}}
            << Cost(6000) << Cost() << Cost(3000) << Cost();
        // A number written as text, an empty list and a list that starts with text each count as
        // an unknown cost.
        QTest::newRow("prices that are no list of numbers")
            << QVariantMap{{u"autoRepairCost"_s, u"6000"_s},
                           {u"autoLoadCost"_s, QVariantList()},
                           {u"autoEquipCost"_s, QVariantList{u"3000"_s}}}
            << Cost() << Cost() << Cost() << Cost();
    }

    void costsOfTheResults()
    {
        QFETCH(QVariantMap, fields);
        QFETCH(Cost, repair);
        QFETCH(Cost, ammunition);
        QFETCH(Cost, consumables);
        QFETCH(Cost, net);
        // Credits and base credits are checked in every row as well, to show that the cost fields
        // never change them.
        const BattleEconomy economy = economyOf(fields);
        QCOMPARE(economy.credits, 50000.0);
        QCOMPARE(economy.baseCredits, 30000.0);
        QCOMPARE(economy.repairCost, repair);
        QCOMPARE(economy.ammunitionCost, ammunition);
        QCOMPARE(economy.consumablesCost, consumables);
        QCOMPARE(economy.net(), net);
    }

    void realBattles_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<double>("credits");
        QTest::addColumn<double>("baseCredits");
        QTest::addColumn<double>("repair");
        QTest::addColumn<double>("ammunition");
        QTest::addColumn<double>("consumables");
        QTest::addColumn<double>("net");
        // Read by hand from the recorder's entry of each file's battle results: "credits", "originalCredits",
        // "autoRepairCost", and the first entries of "autoLoadCost" and "autoEquipCost". Every version from 0.9.8 on
        // carries all of them.
        QTest::newRow("0.9.8 ensk") << u"1-0_9_8_1-06_ensk-EU-full.wotreplay"_s << 28078.0 << 28078.0 << 6137.0
                                    << 1635.0 << 0.0 << 20306.0;
        // Net uses credits, not baseCredits: for fishing bay 41180 - 18490 - 21000 - 3000 = -1310,
        // and for ensk 28078 - 6137 - 1635 - 0 = 20306.
        QTest::newRow("0.9.12 fishing bay") << u"1-0_9_12_0-36_fishing_bay-ASIA-full.wotreplay"_s << 41180.0 << 41180.0
                                            << 18490.0 << 21000.0 << 3000.0 << -1310.0;
        QTest::newRow("0.9.15 hills") << u"1-0_9_15_1-10_hills-EU-full.wotreplay"_s << 57360.0 << 57360.0 << 12777.0
                                      << 18150.0 << 6000.0 << 20433.0;
        QTest::newRow("1.0.0 himmelsdorf") << u"1-1_0_0_2-04_himmelsdorf-NA-full.wotreplay"_s << 74160.0 << 42773.0
                                           << 14666.0 << 39140.0 << 0.0 << 20354.0;
        QTest::newRow("1.6.0 lost city") << u"1-1_6_0_7-95_lost_city_ctf-EU-full.wotreplay"_s << 87865.0 << 25243.0
                                         << 0.0 << 16800.0 << 0.0 << 71065.0;
        QTest::newRow("1.9.1 erlenberg") << u"1-1_9_1_2-13_erlenberg-EU-full.wotreplay"_s << 58704.0 << 39136.0
                                         << 12074.0 << 20140.0 << 23000.0 << 3490.0;
        QTest::newRow("1.11.1 czech") << u"1-1_11_1_0-114_czech-NA-full.wotreplay"_s << 175794.0 << 64797.0 << 32698.0
                                      << 96000.0 << 20000.0 << 27096.0;
        QTest::newRow("1.14.1 el hallouf") << u"1-1_14_1_2-29_el_hallouf-EU-full.wotreplay"_s << 87914.0 << 58609.0
                                           << 24266.0 << 92840.0 << 0.0 << -29192.0;
        QTest::newRow("1.19.0 caucasus") << u"1-1_19_0_2-37_caucasus-NA-full.wotreplay"_s << 72894.0 << 32397.0
                                         << 16147.0 << 41240.0 << 20000.0 << -4493.0;
    }

    // The economy of the battle's metrics, as the report and the command line take it.
    void realBattles()
    {
        QFETCH(QString, file);
        QFETCH(double, credits);
        QFETCH(double, baseCredits);
        QFETCH(double, repair);
        QFETCH(double, ammunition);
        QFETCH(double, consumables);
        QFETCH(double, net);
        const ParsedReplay replay =
            ReplayParser().parseReplay(QStringLiteral(VARNHOLT_REPLAYS_DIR) + u'/' + file).value();
        // value() ends the row if calculateMetrics finds no recorder's entry in the file.
        const BattleEconomy economy = calculateMetrics(replay).value().economy;
        QCOMPARE(economy.credits, credits);
        QCOMPARE(economy.baseCredits, baseCredits);
        // Wrapping each expected double in Cost requires every real battle to have all three costs
        // known.
        QCOMPARE(economy.repairCost, Cost(repair));
        QCOMPARE(economy.ammunitionCost, Cost(ammunition));
        QCOMPARE(economy.consumablesCost, Cost(consumables));
        QCOMPARE(economy.net(), Cost(net));
    }
};

QTEST_GUILESS_MAIN(TestBattleEconomy)
#include "tst_battleeconomy.moc"

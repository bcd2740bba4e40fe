#include "analysis/rating/wn8.h"

#include <QTest>

namespace {

// Two rows of the built-in table.
constexpr ExpectedValues t34{491.322, 1.388, 0.986, 1.136, 54.807};
constexpr ExpectedValues kv1{638.437, 0.876, 1.171, 1.109, 54.992};

struct Battle
{
    double damage;
    double spots;
    double frags;
    double defence;
    bool won;
    ExpectedValues expected;
};

Wn8Sums sumsOf(const QList<Battle>& battles)
{
    Wn8Sums sums;
    for (const Battle& battle : battles)
        sums.addBattle(battle.damage, battle.spots, battle.frags, battle.defence, battle.won, battle.expected);
    return sums;
}

} // namespace

Q_DECLARE_METATYPE(Battle)
Q_DECLARE_METATYPE(EfficiencyInputs)
Q_DECLARE_METATYPE(Wn8Band)
Q_DECLARE_METATYPE(EfficiencyBand)

class TestWn8 final : public QObject
{
    Q_OBJECT

private slots:
    // 800 damage, 2 spots, 1 kill in a T-34: rDAMAGEc = (800 / 491.322 - 0.22) / 0.78 = 1.8055;
    // rFRAGc = (1 / 0.986 - 0.12) / 0.88 = 1.0161; rSPOTc = (2 / 1.388 - 0.38) / 0.62 = 1.7112 (both below their caps);
    // rDEFc = 0; rWINc = 1. 1769.40 + 385.28 + 269.52 + 0 + 145 = 2569.13.
    void battleWn8OfTheWorkedExample()
    {
        const double value = battleWn8(sumsOf({{800, 2, 1, 0, false, t34}}));
        QVERIFY2(qAbs(value - 2569.127) < 0.01, qPrintable(QString::number(value)));
    }

    // Over several battles the formula runs on the sums, the win rate included: 3 battles, 2 won, against the mean
    // of 54.807%, 54.992%, 54.992%.
    void wn8OfSeveralVehiclesFromSums_data()
    {
        QTest::addColumn<QList<Battle>>("battles");
        QTest::addColumn<double>("wn8");
        QTest::newRow("three battles, two vehicles")
            << QList<Battle>{{400, 1, 1, 1, true, t34}, {300, 0, 0, 0, false, kv1}, {800, 2, 1, 0, true, kv1}}
            << 1219.4534;
        QTest::newRow("nothing done, lost") << QList<Battle>{{0, 0, 0, 0, false, t34}} << 0.0;
        QTest::newRow("no battles") << QList<Battle>{} << 0.0;
    }

    void wn8OfSeveralVehiclesFromSums()
    {
        QFETCH(QList<Battle>, battles);
        QFETCH(double, wn8);
        const double value = ::wn8(sumsOf(battles));
        QVERIFY2(qAbs(value - wn8) < 0.01, qPrintable(QString::number(value)));
    }

    // Kills count only as far as damage backs them: with no damage a kill adds at most rFRAGc = 0.2, and no
    // spotting or defence term beyond 0.1 of it.
    void killsWithoutDamageAreCapped()
    {
        const double value = battleWn8(sumsOf({{0, 10, 5, 10, false, t34}}));
        // 155 * 0.2 * 0.1 + 75 * 0.1 * 0.2 + 145
        QVERIFY2(qAbs(value - (3.1 + 1.5 + 145)) < 0.001, qPrintable(QString::number(value)));
    }

    // Figures no real battle has (expected values near 0, as in a table built in code, a replay's damage of 10^300, a
    // figure that is no number) keep WN8 and EFF within 0 to highestRating, never an infinity or NaN that would
    // overflow the whole numbers they are shown as.
    void ratingsStayWithinTheirBounds_data()
    {
        QTest::addColumn<Battle>("battle");
        QTest::addColumn<EfficiencyInputs>("efficiencyInputs");
        QTest::addColumn<double>("wn8");
        QTest::addColumn<double>("efficiency");
        const auto withDamage = [](ExpectedValues values, double damage) {
            values.damage = damage;
            return values;
        };
        const EfficiencyInputs ordinary{1200, 1, 1.5, 10, 2, 8};
        QTest::newRow("expected damage 1e-300")
            << Battle{800, 2, 1, 0, false, withDamage(t34, 1e-300)} << ordinary << highestRating << 1897.8325;
        QTest::newRow("expected damage 0.001")
            << Battle{800, 2, 1, 0, false, withDamage(t34, 0.001)} << ordinary << highestRating << 1897.8325;
        QTest::newRow("damage 1e300") << Battle{1e300, 2, 1, 0, false, t34} << EfficiencyInputs{1e300, 1, 1.5, 10, 2, 8}
                                      << highestRating << highestRating;
        // WN8's terms drop a ratio that is no number, leaving the win term and the capped kills and spots.
        QTest::newRow("damage not a number")
            << Battle{qQNaN(), 2, 1, 0, false, t34} << EfficiencyInputs{qQNaN(), 1, 1.5, 10, 2, 8} << 145 + 3.1 << 0.0;
        QTest::newRow("negative figures")
            << Battle{-800, -2, -1, 0, false, t34} << EfficiencyInputs{-1200, -1, -1.5, -2, -2, 8} << 145.0 << 0.0;
    }

    void ratingsStayWithinTheirBounds()
    {
        QFETCH(Battle, battle);
        QFETCH(EfficiencyInputs, efficiencyInputs);
        QFETCH(double, wn8);
        QFETCH(double, efficiency);
        const double battleValue = battleWn8(sumsOf({battle}));
        const double sumsValue = ::wn8(sumsOf({battle, battle}));
        const double efficiencyValue = ::efficiency(efficiencyInputs);
        QVERIFY2(qAbs(battleValue - wn8) < 0.01, qPrintable(QString::number(battleValue)));
        QVERIFY2(sumsValue >= 0 && sumsValue <= highestRating, qPrintable(QString::number(sumsValue)));
        QVERIFY2(qAbs(efficiencyValue - efficiency) < 0.001, qPrintable(QString::number(efficiencyValue)));
    }

    void wn8Bands_data()
    {
        QTest::addColumn<double>("wn8");
        QTest::addColumn<Wn8Band>("band");
        QTest::newRow("0") << 0.0 << Wn8Band::VeryBad;
        QTest::newRow("299.99") << 299.99 << Wn8Band::VeryBad;
        QTest::newRow("300") << 300.0 << Wn8Band::Bad;
        QTest::newRow("449.99") << 449.99 << Wn8Band::Bad;
        QTest::newRow("450") << 450.0 << Wn8Band::BelowAverage;
        QTest::newRow("650") << 650.0 << Wn8Band::Average;
        QTest::newRow("899.99") << 899.99 << Wn8Band::Average;
        QTest::newRow("900") << 900.0 << Wn8Band::AboveAverage;
        QTest::newRow("1200") << 1200.0 << Wn8Band::Good;
        QTest::newRow("1600") << 1600.0 << Wn8Band::VeryGood;
        QTest::newRow("2000") << 2000.0 << Wn8Band::Great;
        QTest::newRow("2449.99") << 2449.99 << Wn8Band::Great;
        QTest::newRow("2450") << 2450.0 << Wn8Band::Unicum;
        QTest::newRow("2899.99") << 2899.99 << Wn8Band::Unicum;
        QTest::newRow("2900") << 2900.0 << Wn8Band::SuperUnicum;
        QTest::newRow("5000") << 5000.0 << Wn8Band::SuperUnicum;
    }

    void wn8Bands()
    {
        QFETCH(double, wn8);
        QTEST(wn8Band(wn8), "band");
    }

    // Tier 8, per battle 1200 damage, 1 kill, 1.5 spots, 10 capture and 2 defence points:
    // 1200 * 1 * 0.39 + 250 + 225 + log(11) / log(1.732) * 150 + 300 = 468 + 250 + 225 + 654.83 + 300.
    void efficiencyOfAWorkedCase_data()
    {
        QTest::addColumn<EfficiencyInputs>("inputs");
        QTest::addColumn<double>("efficiency");
        QTest::newRow("tier 8") << EfficiencyInputs{1200, 1, 1.5, 10, 2, 8} << 1897.8325;
        QTest::newRow("damage only, tier 1") << EfficiencyInputs{300, 0, 0, 0, 0, 1} << 300 * (10.0 / 3) * 0.25;
        QTest::newRow("nothing") << EfficiencyInputs{0, 0, 0, 0, 0, 5} << 0.0;
    }

    void efficiencyOfAWorkedCase()
    {
        QFETCH(EfficiencyInputs, inputs);
        QFETCH(double, efficiency);
        const double value = ::efficiency(inputs);
        QVERIFY2(qAbs(value - efficiency) < 0.001, qPrintable(QString::number(value)));
    }

    void efficiencyBands_data()
    {
        QTest::addColumn<double>("efficiency");
        QTest::addColumn<EfficiencyBand>("band");
        QTest::newRow("644.99") << 644.99 << EfficiencyBand::VeryBad;
        QTest::newRow("645") << 645.0 << EfficiencyBand::Bad;
        QTest::newRow("875") << 875.0 << EfficiencyBand::Average;
        QTest::newRow("1154.99") << 1154.99 << EfficiencyBand::Average;
        QTest::newRow("1155") << 1155.0 << EfficiencyBand::Good;
        QTest::newRow("1470") << 1470.0 << EfficiencyBand::VeryGood;
        QTest::newRow("1739.99") << 1739.99 << EfficiencyBand::VeryGood;
        QTest::newRow("1740") << 1740.0 << EfficiencyBand::Unicum;
    }

    void efficiencyBands()
    {
        QFETCH(double, efficiency);
        QTEST(efficiencyBand(efficiency), "band");
    }
};

QTEST_GUILESS_MAIN(TestWn8)
#include "tst_wn8.moc"

#include "analysis/metrics/metricscalculator.h"
#include "common/analysissupport.h"
#include "gamewords/ratingbandnames.h"
#include "report/averagecomparison.h"
#include "report/replayreport.h"
#include "report/reportdocument.h"

#include "replay/replayparser.h"

#include <QDir>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ReportMedium)

namespace {

const QString heading = u"Порівняння з середнім гравцем</h2>"_s;
const QString classAverageLine =
    u"Для цієї машини немає власних очікуваних значень: взято середні для її рівня й класу."_s;
const QString caucasusBattle = u"1-1_19_0_2-37_caucasus-NA-full.wotreplay"_s;
const QString recordingWithoutResults = u"1-1_18_1_1-115_sweden-NA.wotreplay"_s;

// The vehicle list's ids: the IS-7 has a row in the expected values, the GPT-75 (tier X heavy) none.
constexpr quint32 is7 = 7169;
constexpr quint32 gpt75 = 26673;

ParsedReplay realReplay(const QString& file)
{
    return ReplayParser().parseReplay(QDir(QStringLiteral(VARNHOLT_REPLAYS_DIR)).filePath(file)).value();
}

// The section from its heading up to the next section's heading.
QString sectionOf(const QString& document)
{
    const qsizetype from = document.indexOf(heading);
    if (from < 0)
        return {};
    return document.mid(from, document.indexOf(u"<h2"_s, from) - from);
}

BattleMetrics heavyOfTierTen(quint32 typeCompDescr)
{
    BattleMetrics metrics;
    metrics.vehicle.typeCompDescr = typeCompDescr;
    metrics.vehicle.tier = 10;
    metrics.vehicle.vehicleClass = VehicleClass::Heavy;
    metrics.damage = 2500;
    metrics.spotted = 1;
    metrics.kills = 1;
    return metrics;
}

// A rating with round expected values, so that each ratio reads off the battle's figure.
BattleRating roundRating()
{
    BattleRating rating;
    rating.expected = {1000, 2, 1, 1, 50};
    rating.wn8 = 1500;
    rating.efficiency = 1000;
    return rating;
}

QString damageRow(const QString& html)
{
    const qsizetype from = html.indexOf(u"<tr><td>Шкода</td>"_s);
    return from < 0 ? QString() : html.mid(from, html.indexOf(u"<tr><td>Виявлено"_s) - from);
}

QString barPart(int pixels, const QString& colour)
{
    return u"<td width='%1' style='background-color:%2;'>&nbsp;</td>"_s.arg(pixels).arg(colour);
}

const QString barOpen = u"<table cellspacing='0' cellpadding='0' style='margin:3px 0 0 8px; font-size:8px;'><tr>"_s;
const QString aboveAverage = u"#5cc878"_s;
const QString belowAverage = u"#e0a040"_s;
const QString track = u"#2e3440"_s;

} // namespace

class TestAverageComparison final : public QObject
{
    Q_OBJECT

private slots:
    // The expected values come from the program's own table, never from a newer copy in the user's folder.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void realBattleAgainstItsVehicle_data()
    {
        QTest::addColumn<ReportMedium>("medium");
        QTest::newRow("screen") << ReportMedium::Screen;
        QTest::newRow("paper") << ReportMedium::Print;
    }

    // The M103 (expected per battle: 1,523.418 damage, 1.075 spots, 0.848 kills, 0.731 defence) with 3,175 damage,
    // 2 spots, 3 kills, no defence and 16 capture points at tier IX: WN8 4,746 and EFF 3,007, worked out by hand
    // from the published formulas.
    void realBattleAgainstItsVehicle()
    {
        QFETCH(ReportMedium, medium);
        const QString document = ReplayReport::buildHtml(realReplay(caucasusBattle), medium);
        const QString section = sectionOf(document);

        const QString cell = u"<td style='text-align:right;'>%1</td>"_s;
        for (const QString& row :
             {u"<td>Шкода</td>"_s + cell.arg(u"3,175"_s) + cell.arg(u"1,523"_s) + cell.arg(u"2.08×"_s),
              u"<td>Виявлено</td>"_s + cell.arg(u"2"_s) + cell.arg(u"1.07"_s) + cell.arg(u"1.86×"_s),
              u"<td>Знищено</td>"_s + cell.arg(u"3"_s) + cell.arg(u"0.85"_s) + cell.arg(u"3.54×"_s),
              u"<td>Захист бази</td>"_s + cell.arg(u"0"_s) + cell.arg(u"0.73"_s) + cell.arg(u"0.00×"_s)})
            QVERIFY2(section.contains(row), qPrintable(row));
        QVERIFY(section.contains(u"<li><b>WN8 за бій:</b> <span style='background-color:#401070; color:#ffffff; "
                                 "font-weight:600;'>&nbsp;4,746&nbsp;</span> суперунікум</li>"_s));
        QVERIFY(section.contains(u"<li><b>Рейтинг ефективності (EFF):</b> <span style='background-color:#d042f3; "
                                 "color:#000000; font-weight:600;'>&nbsp;3,007&nbsp;</span> унікум</li>"_s));
        QVERIFY(!section.contains(classAverageLine));

        const qsizetype at = document.indexOf(heading);
        QVERIFY(document.indexOf(u"Ключові метрики ефективності</h2>"_s) < at);
        QVERIFY(at < document.indexOf(u"Детальний аналіз ігрової поведінки</h2>"_s));
    }

    void classAverageIsSaid_data()
    {
        QTest::addColumn<quint32>("typeCompDescr");
        QTest::addColumn<bool>("said");
        QTest::newRow("vehicle with its own row") << is7 << false;
        QTest::newRow("vehicle without a row") << gpt75 << true;
    }

    // A vehicle without its own row is still compared, against its tier and class, and the section says so above
    // the figures.
    void classAverageIsSaid()
    {
        QFETCH(quint32, typeCompDescr);
        QFETCH(bool, said);
        const BattleMetrics metrics = heavyOfTierTen(typeCompDescr);
        const QString section = AverageComparison::html(metrics, rateRecorder(metrics));
        QVERIFY(section.contains(u"<td>Шкода</td><td style='text-align:right;'>2,500</td>"_s));
        QCOMPARE(section.count(classAverageLine), said ? 1 : 0);
        if (said)
            QVERIFY(section.indexOf(classAverageLine) < section.indexOf(u"<table"_s));
    }

    void leftOutWithoutARating_data()
    {
        QTest::addColumn<QString>("document");
        QTest::newRow("recording without results")
            << ReplayReport::buildHtml(realReplay(recordingWithoutResults), ReportMedium::Screen);
        QTest::newRow("no metrics of the recorder") << ReportDocument::buildHtml(
            realReplay(caucasusBattle), analysisWith(realReplay(caucasusBattle), std::nullopt));
        QTest::newRow("vehicle the lists do not know") << ReportDocument::buildHtml(
            realReplay(caucasusBattle), analysisWith(realReplay(caucasusBattle), heavyOfTierTen(0)));
    }

    void leftOutWithoutARating()
    {
        QFETCH(QString, document);
        QVERIFY(!document.isEmpty());
        QVERIFY(!document.contains(heading));
        QVERIFY(!document.contains(u"WN8 за бій"_s));
    }

    void ratioAndBar_data()
    {
        QTest::addColumn<double>("damage");
        QTest::addColumn<double>("expectedDamage");
        QTest::addColumn<QString>("ratio");
        QTest::addColumn<QString>("bar");
        QTest::newRow("nothing done") << 0.0 << 1000.0 << u"0.00×"_s << barOpen + barPart(200, track);
        QTest::newRow("half the average")
            << 500.0 << 1000.0 << u"0.50×"_s << barOpen + barPart(33, belowAverage) + barPart(167, track);
        QTest::newRow("the average") << 1000.0 << 1000.0 << u"1.00×"_s
                                     << barOpen + barPart(67, aboveAverage) + barPart(133, track);
        QTest::newRow("beyond the bar's end, told by the label")
            << 4500.0 << 1000.0 << u"4.50×"_s << barOpen + barPart(200, aboveAverage);
        QTest::newRow("an average of nothing gives no ratio") << 500.0 << 0.0 << u"—"_s << QString();
    }

    // The bar fills its fixed track up to three times the average; the ratio is the real one.
    void ratioAndBar()
    {
        QFETCH(double, damage);
        QFETCH(double, expectedDamage);
        QFETCH(QString, ratio);
        QFETCH(QString, bar);
        BattleMetrics metrics;
        metrics.damage = damage;
        BattleRating rating = roundRating();
        rating.expected.damage = expectedDamage;
        const QString row = damageRow(AverageComparison::html(metrics, rating));
        QVERIFY2(row.contains(u"<td style='text-align:right;'>%1</td><td>"_s.arg(ratio)), qPrintable(row));
        if (bar.isEmpty())
            QVERIFY2(!row.contains(u"<table"_s), qPrintable(row));
        else
            QVERIFY2(row.contains(bar + u"</tr></table>"_s), qPrintable(row));
    }

    void bandsByNameAndColour_data()
    {
        QTest::addColumn<double>("wn8");
        QTest::addColumn<double>("efficiency");
        QTest::addColumn<QString>("wn8Text");
        QTest::addColumn<QString>("efficiencyText");
        QTest::newRow("lowest bands")
            << 299.0 << 644.0 << u"#930d0d; color:#ffffff; font-weight:600;'>&nbsp;299&nbsp;</span> дуже погано"_s
            << u"#fe0e00; color:#000000; font-weight:600;'>&nbsp;644&nbsp;</span> дуже погано"_s;
        QTest::newRow("middle bands") << 650.0 << 875.0
                                      << u"#ccb800; color:#000000; font-weight:600;'>&nbsp;650&nbsp;</span> середньо"_s
                                      << u"#f8f400; color:#000000; font-weight:600;'>&nbsp;875&nbsp;</span> середньо"_s;
        QTest::newRow("highest bands")
            << 2900.0 << 1740.0 << u"#401070; color:#ffffff; font-weight:600;'>&nbsp;2,900&nbsp;</span> суперунікум"_s
            << u"#d042f3; color:#000000; font-weight:600;'>&nbsp;1,740&nbsp;</span> унікум"_s;
    }

    // Each figure on its band's colour in the type that reads there, and the band's name after it.
    void bandsByNameAndColour()
    {
        QFETCH(double, wn8);
        QFETCH(double, efficiency);
        QFETCH(QString, wn8Text);
        QFETCH(QString, efficiencyText);
        BattleRating rating = roundRating();
        rating.wn8 = wn8;
        rating.efficiency = efficiency;
        const QString section = AverageComparison::html(BattleMetrics(), rating, ReportMedium::Print);
        QVERIFY2(section.contains(u"WN8 за бій:</b> <span style='background-color:"_s + wn8Text), qPrintable(section));
        QVERIFY(section.contains(u"(EFF):</b> <span style='background-color:"_s + efficiencyText));
    }

    // No two bands of one rating share a name.
    void everyBandHasANameOfItsOwn()
    {
        QSet<QString> wn8Names;
        for (int band = 0; band <= static_cast<int>(Wn8Band::SuperUnicum); ++band)
            wn8Names.insert(wn8BandName(static_cast<Wn8Band>(band)));
        QCOMPARE(wn8Names.size(), static_cast<int>(Wn8Band::SuperUnicum) + 1);
        QSet<QString> efficiencyNames;
        for (int band = 0; band <= static_cast<int>(EfficiencyBand::Unicum); ++band)
            efficiencyNames.insert(efficiencyBandName(static_cast<EfficiencyBand>(band)));
        QCOMPARE(efficiencyNames.size(), static_cast<int>(EfficiencyBand::Unicum) + 1);
        QVERIFY(!wn8Names.contains(QString()) && !efficiencyNames.contains(QString()));
    }
};

QTEST_GUILESS_MAIN(TestAverageComparison)
#include "tst_averagecomparison.moc"

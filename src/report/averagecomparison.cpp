#include "report/averagecomparison.h"

#include "gamewords/ratingbandnames.h"
#include "localformat/localformat.h"
#include "report/ratingcolours.h"
#include "report/reportfragments.h"
#include "report/reportlook.h"
#include "report/reporttable.h"

#include <QCoreApplication>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace AverageComparison {

namespace {

// Translated where shown, in the context "AverageComparison".
QString translated(const char* text)
{
    return QCoreApplication::translate("AverageComparison", text);
}

const char* const heading = QT_TRANSLATE_NOOP("AverageComparison", "Порівняння з середнім гравцем");
const char* const classAverageNotice = QT_TRANSLATE_NOOP(
    "AverageComparison",
    "<p style='%1'>Для цієї машини немає власних очікуваних значень: взято середні для її рівня й класу.</p>");
const ReportTable::ColumnText columnTexts[] = {
    {QT_TRANSLATE_NOOP("AverageComparison", "Показник"), ReportTable::Alignment::Left},
    {QT_TRANSLATE_NOOP("AverageComparison", "У бою"), ReportTable::Alignment::Right},
    {QT_TRANSLATE_NOOP("AverageComparison", "Середній гравець"), ReportTable::Alignment::Right},
    {QT_TRANSLATE_NOOP("AverageComparison", "Відношення"), ReportTable::Alignment::Right},
    {"", ReportTable::Alignment::Left},
};
const QString noRatio = u"—"_s;
const QString ratioText = u"%1×"_s;

enum class Precision
{
    Whole,      // 1,831
    Hundredths, // 1.39: a count that an average player reaches a part of per battle
};

struct Measure
{
    const char* label;
    double BattleMetrics::*actual;
    double ExpectedValues::*expected;
    Precision expectedPrecision;
};

const Measure measures[] = {
    {QT_TRANSLATE_NOOP("AverageComparison", "Шкода"), &BattleMetrics::damage, &ExpectedValues::damage,
     Precision::Whole},
    {QT_TRANSLATE_NOOP("AverageComparison", "Виявлено"), &BattleMetrics::spotted, &ExpectedValues::spot,
     Precision::Hundredths},
    {QT_TRANSLATE_NOOP("AverageComparison", "Знищено"), &BattleMetrics::kills, &ExpectedValues::frag,
     Precision::Hundredths},
    {QT_TRANSLATE_NOOP("AverageComparison", "Захист бази"), &BattleMetrics::droppedCapturePoints, &ExpectedValues::def,
     Precision::Hundredths},
};

// The bar spans the ratios 0 to 3: a battle three times the average fills it, one beyond that too, and its label
// tells by how much. Its parts have widths in pixels: Qt's rich text gives a nested table's percentages no room in a
// table cell of no set width.
constexpr double barFullRatio = 3;
constexpr int barWidthPixels = 200;
// Set in small type, the bar is lower than the row's text and clear of the rows above and below it.
const QString barTemplate =
    u"<table cellspacing='0' cellpadding='0' style='margin:3px 0 0 8px; font-size:8px;'><tr>%1</tr></table>"_s;
const QString barPartTemplate = u"<td width='%1' style='background-color:%2;'>&nbsp;</td>"_s;
const AccentColour aboveAverageBar{u"#5cc878"_s, u"#2e8b45"_s};
const AccentColour belowAverageBar{u"#e0a040"_s, u"#c77c12"_s};
const AccentColour barTrack{u"#2e3440"_s, u"#e4e8ee"_s};

const QString ratingLine = u"<li><b>%1:</b> <span style='%2'>&nbsp;%3&nbsp;</span> %4</li>"_s;
const char* const wn8Label = QT_TRANSLATE_NOOP("AverageComparison", "WN8 за бій");
const char* const efficiencyLabel = QT_TRANSLATE_NOOP("AverageComparison", "Рейтинг ефективності (EFF)");

QString expectedText(double value, Precision precision)
{
    return precision == Precision::Whole ? ReportTable::groupedNumber(value) : LocalFormat::decimal(value, 2);
}

// Nothing where the average player scores nothing: no ratio measures against that.
std::optional<double> ratioOf(double actual, double expected)
{
    return expected > 0 ? std::optional(actual / expected) : std::nullopt;
}

QString barPart(int pixels, const AccentColour& colour, ReportMedium medium)
{
    return barPartTemplate.arg(QString::number(pixels), colour.on(medium));
}

// A track of fixed width with the ratio's share filled, so that the bars of all rows compare at a glance.
QString bar(double ratio, ReportMedium medium)
{
    const int filled = qRound(std::min(ratio, barFullRatio) / barFullRatio * barWidthPixels);
    QString parts;
    if (filled > 0)
        parts += barPart(filled, ratio >= 1 ? aboveAverageBar : belowAverageBar, medium);
    if (filled < barWidthPixels)
        parts += barPart(barWidthPixels - filled, barTrack, medium);
    return barTemplate.arg(parts);
}

QString measureRow(const Measure& measure, const BattleMetrics& metrics, const ExpectedValues& expected,
                   const QList<ReportTable::Column>& columns, ReportMedium medium)
{
    const double actual = metrics.*measure.actual;
    const double average = expected.*measure.expected;
    const std::optional<double> ratio = ratioOf(actual, average);
    const QList<ReportTable::Cell> cells{
        ReportTable::textCell(translated(measure.label)),
        ReportTable::textCell(ReportTable::groupedNumber(actual)),
        ReportTable::textCell(expectedText(average, measure.expectedPrecision)),
        ReportTable::textCell(ratio ? ratioText.arg(LocalFormat::decimal(*ratio, 2)) : noRatio),
        {ratio ? bar(*ratio, medium) : QString(), QString()},
    };
    return ReportTable::row(columns, cells, ReportTable::RowEmphasis::Plain, medium);
}

QString ratingItem(const QString& label, double value, const QString& bandColour, const QString& bandName)
{
    return ratingLine.arg(label, bandBadgeStyle(bandColour), ReportTable::groupedNumber(value), bandName);
}

} // namespace

QString html(const BattleMetrics& metrics, const std::optional<BattleRating>& rating, ReportMedium medium)
{
    if (!rating)
        return {};
    QString text = ReportTable::sectionHeading(translated(heading), medium);
    if (rating->fromClassAverage)
        text += translated(classAverageNotice).arg(reportLook(medium).quietNotice);
    const QList<ReportTable::Column> columns = ReportTable::translatedColumns("AverageComparison", columnTexts);
    text += ReportTable::open(columns, medium);
    for (const Measure& measure : measures)
        text += measureRow(measure, metrics, rating->expected, columns, medium);
    text += ReportTable::close();
    text += ReportFragments::listOpen;
    text += ratingItem(translated(wn8Label), rating->wn8, wn8Colour(rating->wn8Band()), wn8BandName(rating->wn8Band()));
    text += ratingItem(translated(efficiencyLabel), rating->efficiency, efficiencyColour(rating->efficiencyBand()),
                       efficiencyBandName(rating->efficiencyBand()));
    text += ReportFragments::listClose;
    return text;
}

} // namespace AverageComparison

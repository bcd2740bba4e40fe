/*
 * Builds the report's headings and tables as HTML fragments, taking every style value from the
 * chosen medium's ReportLook. A caller opens a table with its columns, adds rows of cells, then
 * closes it; the same column list must go to open and to each row, since a row takes each cell's
 * alignment from the column at its index. Plain texts are escaped here, while a Cell's html is
 * inserted as it stands. Names longer than the look allows are cut, with the whole name kept as a
 * tooltip.
 */
#include "report/reporttable.h"

#include "analysis/metrics/tiernumerals.h"
#include "localformat/localformat.h"
#include "report/elidedtext.h"
#include "report/reportlook.h"
#include "report/reporttablestyle.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace ReportTable {

namespace {

// Each template is filled by one QString::arg call, so a text never re-enters it.
const QString sectionHeadingTemplate = u"<h2 style='%1'>%2</h2>"_s;
const QString groupHeadingTemplate = u"<h3 style='%1'>%2</h3>"_s;
// Cells keep room on each side, so that neighbouring figures and names never run together. Qt's rich text takes a
// table's width from its attribute only, not from its style (which a browser reads, for the command line's HTML).
const QString tableOpenTemplate =
    u"<table width='100%' cellspacing='0' cellpadding='4' style='%1'><thead>%2</thead><tbody>"_s;
const QString tableClose = u"</tbody></table>"_s;
const QString headerCellTemplate = u"<th style='%1'>%2</th>"_s;
const QString sizedHeaderCellTemplate = u"<th style='%1' width='%2%'>%3</th>"_s;
// Paper strips this character from column titles, because it has room for them unbroken.
const QChar softHyphen(0x00AD);
const QString plainCellTemplate = u"<td>%1</td>"_s;
const QString styledCellTemplate = u"<td style='%1'>%2</td>"_s;
const QString plainRowTemplate = u"<tr>%1</tr>"_s;
const QString styledRowTemplate = u"<tr style='%1'>%2</tr>"_s;
const QString vehicleWithTierTemplate = u"%1 (%2)"_s;
// A space, not a fixed one: in a narrow pane the clan goes under the name.
const QString playerWithClanTemplate = u"%1 [%2]"_s;
// Double quotes: toHtmlEscaped() escapes those, not the single ones.
const QString tooltipTemplate = u"<span title=\"%1\">%2</span>"_s;

const QString& alignmentStyle(Alignment alignment)
{
    // Left falls through to the left-aligned style below, as does any value not listed.
    switch (alignment) {
    case Alignment::Right:
        return ReportTableStyle::rightAligned;
    case Alignment::Centre:
        return ReportTableStyle::centred;
    case Alignment::Left:
        break;
    }
    return ReportTableStyle::leftAligned;
}

// A left-aligned cell states no alignment: cells have it anyway.
QString cellStyle(const Cell& cell, Alignment alignment)
{
    const QString aligned = alignment == Alignment::Left ? QString() : alignmentStyle(alignment);
    // A space joins the two only when both are present. For example, Right with "color:red" gives
    // the right-aligned style, a space, then "color:red"; Left with no cell style gives an empty
    // string.
    if (aligned.isEmpty() || cell.style.isEmpty())
        return aligned + cell.style;
    return aligned + u' ' + cell.style;
}

QString headerCell(const Column& column, const ReportLook& look)
{
    // The copy is needed because remove() changes its string in place and the column is const.
    const QString title = look.hyphenatedTitles ? column.title : QString(column.title).remove(softHyphen);
    const QString& style = alignmentStyle(column.alignment);
    // A widthPercent of zero or less writes no width attribute.
    return column.widthPercent > 0 ? sizedHeaderCellTemplate.arg(style, QString::number(column.widthPercent), title)
                                   : headerCellTemplate.arg(style, title);
}

QString dataCell(const Cell& cell, Alignment alignment)
{
    const QString style = cellStyle(cell, alignment);
    // An empty style drops the attribute altogether rather than writing style=''.
    return style.isEmpty() ? plainCellTemplate.arg(cell.html) : styledCellTemplate.arg(style, cell.html);
}

} // namespace

QString sectionHeading(const QString& text, ReportMedium medium)
{
    return sectionHeadingTemplate.arg(reportLook(medium).sectionHeading, text);
}

QString groupHeading(const QString& text, const QString& colour, ReportMedium medium)
{
    // The colour goes into the look's template first; the finished style and the text then fill
    // this template in a single call.
    return groupHeadingTemplate.arg(reportLook(medium).groupHeading.arg(colour), text);
}

QList<Column> translatedColumns(const char* context, std::span<const ColumnText> columns)
{
    QList<Column> result;
    result.reserve(qsizetype(columns.size()));
    for (const ColumnText& column : columns)
        result.append({QCoreApplication::translate(context, column.title), column.alignment, column.widthPercent});
    return result;
}

QString open(const QList<Column>& columns, ReportMedium medium)
{
    const ReportLook& look = reportLook(medium);
    QString headerCells;
    for (const Column& column : columns)
        headerCells += headerCell(column, look);
    // Paper's headerRow is empty, so its header row carries no style.
    const QString headerRow = look.headerRow.isEmpty() ? plainRowTemplate.arg(headerCells)
                                                       : styledRowTemplate.arg(look.headerRow, headerCells);
    return tableOpenTemplate.arg(look.table, headerRow);
}

QString close()
{
    return tableClose;
}

Cell textCell(const QString& text, const QString& style)
{
    return {text.toHtmlEscaped(), style};
}

QString elidedHtml(const QString& text, int maxCharacters)
{
    const QString shown = ElidedText::elided(text, maxCharacters);
    // A name that fits is only escaped. For example, a 20-character name with the screen's limit
    // of 16 shows the shortened text, with the full escaped name in its title.
    return shown == text ? text.toHtmlEscaped() : tooltipTemplate.arg(text.toHtmlEscaped(), shown.toHtmlEscaped());
}

Cell nameCell(const QString& name, ReportMedium medium)
{
    return {elidedHtml(name, reportLook(medium).nameLength), {}};
}

Cell playerCell(const QString& name, const QString& clan, ReportMedium medium)
{
    const Cell shownName = nameCell(name, medium);
    // With no clan, the brackets are left out as well.
    if (clan.isEmpty())
        return shownName;
    // The clan is shortened to the same length limit as the name.
    return {playerWithClanTemplate.arg(shownName.html, nameCell(clan, medium).html), {}};
}

Cell vehicleCell(const QString& name, int tier, ReportMedium medium)
{
    // Only the name is shortened; the tier suffix is always shown in full, and the tooltip repeats
    // the whole name with its tier.
    const QString shown = ElidedText::elided(name, reportLook(medium).vehicleNameLength);
    const QString text = vehicleWithTier(shown, tier).toHtmlEscaped();
    return {shown == name ? text : tooltipTemplate.arg(vehicleWithTier(name, tier).toHtmlEscaped(), text), {}};
}

Cell numberCell(double value, const QString& style)
{
    return textCell(groupedNumber(value), style);
}

QString row(const QList<Column>& columns, const QStringList& texts, RowEmphasis emphasis, ReportMedium medium)
{
    QList<Cell> cells;
    cells.reserve(texts.size());
    for (const QString& text : texts)
        cells.append(textCell(text));
    return row(columns, cells, emphasis, medium);
}

QString row(const QList<Column>& columns, const QList<Cell>& cells, RowEmphasis emphasis, ReportMedium medium)
{
    QString html;
    // cells.value(i) gives an empty Cell for a missing one, and cells beyond the column count are
    // dropped.
    for (qsizetype i = 0; i < columns.size(); ++i)
        html += dataCell(cells.value(i), columns[i].alignment);
    return emphasis == RowEmphasis::Highlighted ? styledRowTemplate.arg(reportLook(medium).highlightedRow, html)
                                                : plainRowTemplate.arg(html);
}

QString vehicleWithTier(const QString& name, int tier)
{
    // A tier of zero or less adds no suffix.
    return tier > 0 ? vehicleWithTierTemplate.arg(name, tierNumeral(tier)) : name;
}

QString groupedNumber(double value)
{
    return LocalFormat::wholeNumber(value);
}

} // namespace ReportTable

/*
 * Renders a player profile as a printable HTML document and a profile table as CSV. html() wraps a
 * title, a filter notice and the body in the print look's style sheet and frame. The body holds
 * the summary cards, the tables built by ProfileTables, the chart images inlined as base64 PNG and
 * the session tables, each under a section heading. Every style comes from reportLook for print,
 * and csv() turns the same Table type into CsvWriter lines, header first.
 */
#include "report/profiledocument.h"

#include "gamedata/csvwriter.h"
#include "localformat/localformat.h"
#include "pictures/outcomecolours.h"
#include "report/profiletexts.h"
#include "report/reportlook.h"
#include "report/reporttable.h"

#include <QBuffer>

namespace ProfileDocument {

namespace {

using namespace Qt::StringLiterals;
using ProfileTables::Cell;
using ProfileTables::Table;
using ProfileTables::Tone;

constexpr ReportMedium paper = ReportMedium::Print;
// The printable width of an A4 page between 15 mm margins, in CSS pixels: 180 mm at 96 per inch.
constexpr int pageWidthPixels = 680;

const QString frameTemplate = u"%1<div style='%2'>%3</div>"_s;
const QString titleTemplate = u"<h1 style='%1'>%2</h1>"_s;
const QString paragraphTemplate = u"<p style='%1'>%2</p>"_s;
const QString captionTemplate = u"<p style='margin:8px 0 2px 0; font-weight:600;'>%1</p>"_s;
const QString pictureTemplate = u"<p style='margin:0 0 6px 0;'><img src='data:image/png;base64,%1' width='%2' "
                                "height='%3'></p>"_s;
const QString cellTemplate = u"<td style='%1'>%2</td>"_s;
const QString rowTemplate = u"<tr>%1</tr>"_s;
const QString rightAligned = u"text-align:right;"_s;
const QString toneStyle = u"color:%1; font-weight:600;"_s;

QString cardsHtml(const PlayerStats& stats)
{
    const ReportLook& look = reportLook(paper);
    QString html = look.cardsOpen;
    // A card without a colour of its own uses the fixed blue.
    for (const ProfileTables::Card& card : ProfileTables::cards(stats))
        html += look.cardLabel.arg(card.caption) +
                look.cardValue.arg(card.colour.isEmpty() ? u"#1f4e8c"_s : card.colour, card.value);
    return html + look.cardsClose;
}

QString cellStyle(const Cell& cell, bool firstColumn)
{
    // The first column and text cells stay left aligned; the other cells, figures, are right
    // aligned.
    QString style = firstColumn || cell.isText() ? QString() : rightAligned;
    // An explicit colour wins over the tone; a Plain tone with no colour adds nothing more.
    if (!cell.colour.isEmpty())
        style += toneStyle.arg(cell.colour);
    else if (cell.tone == Tone::Better)
        style += toneStyle.arg(OutcomeColours::victory.paper);
    else if (cell.tone == Tone::Worse)
        style += toneStyle.arg(OutcomeColours::defeat.paper);
    return style;
}

QString tableHtml(const Table& table)
{
    QList<ReportTable::Column> columns;
    for (qsizetype i = 0; i < table.headers.size(); ++i)
        columns.append({table.headers.at(i), i == 0 ? ReportTable::Alignment::Left : ReportTable::Alignment::Right});
    QString html = ReportTable::open(columns, paper);
    for (const ProfileTables::Row& row : table.rows) {
        QString cells;
        // Cell text is escaped here, so ProfileTables can hand in names as they come from replays.
        for (qsizetype i = 0; i < row.size(); ++i)
            cells += cellTemplate.arg(cellStyle(row.at(i), i == 0), row.at(i).text.toHtmlEscaped());
        html += rowTemplate.arg(cells);
    }
    return html + ReportTable::close();
}

QString pictureHtml(const ChartPicture& chart)
{
    // A null image, which includes one of zero width, gives no caption and no picture, and keeps
    // the height division below from dividing by zero.
    if (chart.image.isNull())
        return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    chart.image.save(&buffer, "PNG");
    // Scales to the page width keeping the aspect ratio, truncating: a 1200 × 600 chart is shown
    // at 680 × 340.
    const int height = chart.image.height() * pageWidthPixels / chart.image.width();
    return captionTemplate.arg(chart.caption.toHtmlEscaped()) +
           pictureTemplate.arg(QString::fromLatin1(png.toBase64())).arg(pageWidthPixels).arg(height);
}

QString section(const QString& heading, const QString& body)
{
    return ReportTable::sectionHeading(heading, paper) + body;
}

QString sessionsHtml(const PlayerProfile& profile)
{
    if (profile.sessions.isEmpty())
        return {};
    QString html = captionTemplate.arg(ProfileTables::latestSessionCaption(profile)) +
                   tableHtml(ProfileTables::latestSessionTable(profile));
    const Table earlier = ProfileTables::earlierSessionsTable(profile.sessions);
    // The earlier-sessions caption and table appear only when there are earlier sessions.
    if (!earlier.rows.isEmpty())
        html += captionTemplate.arg(ProfileTexts::earlierSessionsSection()) + tableHtml(earlier);
    return section(ProfileTexts::sessionsSection(), html);
}

QString bodyHtml(const PlayerProfile& profile, const QList<ChartPicture>& charts)
{
    // A profile without battles prints only a notice: no cards, tables or charts.
    if (profile.overall.battlesPlayed() == 0)
        return paragraphTemplate.arg(reportLook(paper).quietNotice, ProfileTexts::noBattles());
    QString html = cardsHtml(profile.overall);
    if (const QString coverage = ProfileTables::resultsCoverage(profile.overall); !coverage.isEmpty())
        html += paragraphTemplate.arg(reportLook(paper).quietNotice, coverage.toHtmlEscaped());
    const Table classes = ProfileTables::classTable(profile.overall);
    if (!classes.rows.isEmpty())
        html += section(ProfileTexts::classesSection(), tableHtml(classes));
    QString pictures;
    for (const ChartPicture& chart : charts)
        pictures += pictureHtml(chart);
    // The trends section and its heading appear only when at least one chart had an image.
    if (!pictures.isEmpty())
        html += section(ProfileTexts::trendsSection(), pictures);
    // The vehicle and map sections are always written, with their header rows, even when they have
    // no rows.
    html += section(ProfileTexts::vehiclesSection(), tableHtml(ProfileTables::vehicleTable(profile.vehicles)));
    html += section(ProfileTexts::mapsSection(), tableHtml(ProfileTables::mapTable(profile.maps)));
    return html + sessionsHtml(profile);
}

// Texts from replays are guarded against spreadsheet formulas; figures are written as they stand.
QString csvField(const Cell& cell)
{
    // Text cells go through textField, which guards against formulas; other cells are written
    // plain, so a negative figure keeps its leading minus.
    return cell.isText() ? CsvWriter::textField(cell.plainText) : CsvWriter::field(cell.plainText);
}

QString csvLine(const ProfileTables::Row& row)
{
    QStringList fields;
    for (const Cell& cell : row)
        fields << csvField(cell);
    return CsvWriter::line(fields);
}

ProfileTables::Row headerRow(const QStringList& headers)
{
    ProfileTables::Row row;
    // Each header becomes a Plain cell with no colour, the header string filling its first three
    // fields, so the header line goes through the same csvLine path as the rows.
    for (const QString& header : headers)
        row.append({header, header, header, {}, Tone::Plain, {}});
    return row;
}

} // namespace

QString html(const PlayerProfile& profile, const QList<ChartPicture>& charts, const QString& filterLine)
{
    const ReportLook& look = reportLook(paper);
    const QString title =
        titleTemplate.arg(look.title, ProfileTexts::documentTitle().arg(profile.playerName.toHtmlEscaped()));
    const QString filter =
        paragraphTemplate.arg(look.quietNotice, ProfileTexts::filterLine().arg(filterLine.toHtmlEscaped()));
    // The style sheet comes first, outside the framed div that holds the content.
    return frameTemplate.arg(look.styleSheet, look.frame, title + filter + bodyHtml(profile, charts));
}

QString footerLine(const PlayerProfile& profile, const QDate& printedOn)
{
    // Plain text for the page footer: the name is not escaped, and the date follows the local
    // format.
    return ProfileTexts::footerLine().arg(profile.playerName, LocalFormat::date(printedOn));
}

QByteArray csv(const Table& table)
{
    QString text = csvLine(headerRow(table.headers));
    for (const ProfileTables::Row& row : table.rows)
        text += csvLine(row);
    // CsvWriter::document turns the joined lines into the file's bytes.
    return CsvWriter::document(text);
}

} // namespace ProfileDocument

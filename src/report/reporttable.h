#pragma once

#include "pictures/reportmedium.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <span>

// The HTML of the report's tables: headings, a header row from a list of columns, rows of plain texts. The look comes
// from ReportTableStyle and the medium's ReportLook.
namespace ReportTable {

enum class Alignment
{
    Left,
    Right,
    Centre,
};

struct Column
{
    // May carry soft hyphens (U+00AD) where a one-word title breaks in a narrow pane: "Забло\u00ADковано" shows whole
    // where there is room, "Забло-" over "ковано" where there is not, never a letter alone on a line.
    QString title;
    Alignment alignment = Alignment::Left;
    // The column's share of the table's width; 0 lets Qt share the width out, which in a narrow pane takes a name's
    // column below the name's width and breaks the name between any two letters.
    int widthPercent = 0;
};

// A column of a fixed table, its title marked with QT_TRANSLATE_NOOP and translated each time the table is drawn.
struct ColumnText
{
    const char* title;
    Alignment alignment = Alignment::Left;
    int widthPercent = 0;
};

// The columns with their titles in the installed language, from the translations' `context`.
QList<Column> translatedColumns(const char* context, std::span<const ColumnText> columns);

// A section heading of the report, as <h2>.
QString sectionHeading(const QString& text, ReportMedium medium = ReportMedium::Screen);
// A group's heading inside a section, as <h3> in the given colour.
QString groupHeading(const QString& text, const QString& colour, ReportMedium medium = ReportMedium::Screen);

// The table's opening and its header row, then </tbody></table> to close it.
QString open(const QList<Column>& columns, ReportMedium medium = ReportMedium::Screen);
QString close();

enum class RowEmphasis
{
    Plain,
    Highlighted,
};

// One data cell: markup that is safe as it stands, and a style on top of the column's alignment (a rating's colours)
// or none.
struct Cell
{
    QString html;
    QString style;
};

// A cell of plain text, escaped, so a text from the replay shows as text ("<b>" -> "&lt;b&gt;").
Cell textCell(const QString& text, const QString& style = QString());
// A text from the replay, escaped and cut to `maxCharacters` (ElidedText); a cut one carries the whole text as its
// tooltip: ("appetite4destruction", 12) -> <span title="appetite4destruction">appetite4de…</span>.
QString elidedHtml(const QString& text, int maxCharacters);
// A player's or a clan's name, cut to the medium's name length.
Cell nameCell(const QString& name, ReportMedium medium = ReportMedium::Screen);
// "Tanker [CLAN]", the name and the clan cut like nameCell; the name alone without a clan.
Cell playerCell(const QString& name, const QString& clan, ReportMedium medium = ReportMedium::Screen);
// "M103 (IX)" with the vehicle's name cut to the medium's vehicle name length; the tier always shows.
Cell vehicleCell(const QString& name, int tier, ReportMedium medium = ReportMedium::Screen);
// A figure in the report's one number style, right-aligned by its column: 6555.4 -> "6,555".
Cell numberCell(double value, const QString& style = QString());

// One row: the texts in column order, each escaped.
QString row(const QList<Column>& columns, const QStringList& texts, RowEmphasis emphasis = RowEmphasis::Plain,
            ReportMedium medium = ReportMedium::Screen);
// One row of cells in column order.
QString row(const QList<Column>& columns, const QList<Cell>& cells, RowEmphasis emphasis = RowEmphasis::Plain,
            ReportMedium medium = ReportMedium::Screen);

// "M103 (IX)"; the name alone when the tier is unknown (0).
QString vehicleWithTier(const QString& name, int tier);
// Whole and grouped in the interface's language: 12345.6 -> "12,346" in English, "12 346" in Ukrainian.
QString groupedNumber(double value);

} // namespace ReportTable

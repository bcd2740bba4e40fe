#include "report/reportpages.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <limits>

namespace ReportPages {

namespace {

// A repeated header larger than this share of the page would leave too little room for the rows it heads.
constexpr qreal largestHeaderShare = 0.5;

// A stretch of the column that no cut may go through: one line of text, or one whole table row.
struct Piece
{
    Band band;
    // A heading, or a table's header row: the cut may not fall right after it.
    bool keepsWithNext = false;
    // For a body row of a table with a header row, after its first: that header, to repeat above it.
    Band tableHeader;
};

using Pieces = QList<Piece>;

// Nothing yet: united with any band, it gives that band.
constexpr Band noBand{std::numeric_limits<qreal>::max(), std::numeric_limits<qreal>::lowest()};

Band unite(const Band& a, const Band& b)
{
    return {std::min(a.top, b.top), std::max(a.bottom, b.bottom)};
}

QList<Band> linesOf(const QTextDocument& document, const QTextBlock& block)
{
    QList<Band> lines;
    const QTextLayout* layout = block.layout();
    if (!layout || !block.isVisible())
        return lines;
    // The block's rectangle places its layout in the document; the lines sit inside the layout.
    const qreal origin = document.documentLayout()->blockBoundingRect(block).top() - layout->boundingRect().top();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        lines.append({origin + line.y(), origin + line.y() + line.height()});
    }
    return lines;
}

// A paragraph stays whole where it can: Qt draws the line above a clip that starts inside a paragraph as well, so a
// paragraph cut in two would repeat its last line on the first page, clipped out of sight, on the second, where a
// reader's search or copy would find it.
void addBlock(Pieces& pieces, const QTextDocument& document, const QTextBlock& block)
{
    const QList<Band> lines = linesOf(document, block);
    for (qsizetype i = 0; i < lines.size(); ++i)
        pieces.append({lines.at(i), i + 1 < lines.size(), {}});
    if (!lines.isEmpty() && block.blockFormat().headingLevel() > 0)
        pieces.last().keepsWithNext = true;
}

// The lines of a cell's blocks, from the first one's top to the last one's bottom.
Band cellExtent(const QTextDocument& document, const QTextTableCell& cell)
{
    Band extent = noBand;
    for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
        for (const Band& line : linesOf(document, it.currentBlock()))
            extent = unite(extent, line);
    }
    return extent;
}

QList<Band> rowsOf(const QTextDocument& document, const QTextTable& table)
{
    QList<Band> rows;
    for (int row = 0; row < table.rows(); ++row) {
        Band extent = noBand;
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            // A spanning cell belongs to the row and column it starts in.
            if (cell.row() == row && cell.column() == column)
                extent = unite(extent, cellExtent(document, cell));
        }
        rows.append(extent);
    }
    return rows;
}

// The header rows with their cells' padding, which is taken to be what lies between them and the first body row,
// shared equally.
Band headerBand(const QList<Band>& rows, int headerRows)
{
    if (headerRows <= 0 || headerRows >= rows.size())
        return {};
    Band header = noBand;
    for (int row = 0; row < headerRows; ++row)
        header = unite(header, rows.at(row));
    const qreal padding = std::max<qreal>(0, (rows.at(headerRows).top - header.bottom) / 2);
    return {header.top - padding, header.bottom + padding};
}

void addTable(Pieces& pieces, const QTextDocument& document, const QTextTable& table)
{
    const QList<Band> rows = rowsOf(document, table);
    const int headerRows = table.format().headerRowCount();
    const Band header = headerBand(rows, headerRows);
    for (int row = 0; row < rows.size(); ++row) {
        if (rows.at(row).isEmpty())
            continue;
        pieces.append({rows.at(row), row<headerRows, row> headerRows ? header : Band{}});
    }
}

void addFrame(Pieces& pieces, const QTextDocument& document, const QTextFrame& frame)
{
    for (QTextFrame::iterator it = frame.begin(); !it.atEnd(); ++it) {
        if (const auto* table = qobject_cast<const QTextTable*>(it.currentFrame()))
            addTable(pieces, document, *table);
        else if (const QTextFrame* child = it.currentFrame())
            addFrame(pieces, document, *child);
        else
            addBlock(pieces, document, it.currentBlock());
    }
}

// Pieces that overlap (a cell spanning rows) become one, which the cut then passes around.
Pieces withoutOverlaps(const Pieces& pieces)
{
    Pieces result;
    for (const Piece& piece : pieces) {
        if (!result.isEmpty() && piece.band.top < result.last().band.bottom) {
            result.last().band = unite(result.last().band, piece.band);
            result.last().keepsWithNext = piece.keepsWithNext;
            continue;
        }
        result.append(piece);
    }
    return result;
}

Pieces piecesOf(const QTextDocument& document)
{
    Pieces pieces;
    addFrame(pieces, document, *document.rootFrame());
    return withoutOverlaps(pieces);
}

// Where a page that starts at pieces[first] and may reach down to `limit` ends: in the middle of the gap after the
// last piece that fits and may end a page; failing that, after the last piece that fits; failing that (a piece
// taller than a page), at the limit itself.
qreal pageEnd(const Pieces& pieces, qsizetype first, qreal limit)
{
    qsizetype lastFitting = -1;
    qsizetype lastEnding = -1;
    for (qsizetype i = first; i + 1 < pieces.size() && pieces.at(i).band.bottom <= limit; ++i) {
        lastFitting = i;
        if (!pieces.at(i).keepsWithNext)
            lastEnding = i;
    }
    const qsizetype last = lastEnding >= 0 ? lastEnding : lastFitting;
    if (last < 0)
        return limit;
    return std::min(limit, (pieces.at(last).band.bottom + pieces.at(last + 1).band.top) / 2);
}

} // namespace

QList<Page> paginate(const QTextDocument& document, qreal pageHeight)
{
    const Pieces pieces = piecesOf(document);
    const qreal documentEnd = document.size().height();
    QList<Page> pages;
    Band header;
    qreal top = 0;
    qsizetype first = 0;
    while (true) {
        const qreal limit = top + pageHeight - header.height();
        if (documentEnd <= limit || first >= pieces.size() || pieces.last().band.bottom <= limit) {
            pages.append({{top, std::min(documentEnd, limit)}, header});
            return pages;
        }
        const qreal end = pageEnd(pieces, first, limit);
        pages.append({{top, end}, header});
        top = end;
        while (first < pieces.size() && pieces.at(first).band.bottom <= top)
            ++first;
        // A piece cut through carries on without a header above its rest.
        const bool startsWhole = first < pieces.size() && pieces.at(first).band.top >= top;
        header = startsWhole ? pieces.at(first).tableHeader : Band{};
        if (header.height() > pageHeight * largestHeaderShare)
            header = {};
    }
}

} // namespace ReportPages

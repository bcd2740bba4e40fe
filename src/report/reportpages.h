#pragma once

#include <QList>

class QTextDocument;

// Where a report laid out as one long column is cut into pages for paper. Qt's own pagination splits a table row
// whose first line still fits on a page; cutting the column ourselves keeps every row, and every line, whole.
namespace ReportPages {

// A stretch of the column, in the document's coordinates: top included, bottom not.
struct Band
{
    qreal top = 0;
    qreal bottom = 0;

    qreal height() const { return bottom - top; }
    bool isEmpty() const { return bottom <= top; }
};

// One page: the stretch of the column it shows and, when it carries on a table with a header row, that header,
// shown again above it.
struct Page
{
    Band body;
    Band repeatedHeader;
};

// Cuts the laid-out document (fixed text width, no page size) into pages of the given height. A cut falls only
// between lines and between table rows, never after a heading (h1-h6) or a table's header row, so that a heading
// always starts the page its content starts. A page that continues a table with a header row repeats that row and
// holds that much less. A single line or row taller than a page is cut where the page ends.
QList<Page> paginate(const QTextDocument& document, qreal pageHeight);

} // namespace ReportPages

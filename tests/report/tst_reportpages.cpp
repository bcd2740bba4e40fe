/*
 * Checks ReportPages::paginate against where Qt's own layout actually puts blocks and table rows.
 * Each test lays HTML out at a fixed width, paginates it at a fixed page height, and compares each
 * page's body and repeatedHeader bands with measured bands. Helpers turn a block's lines, or every
 * line of a table row, into a document-coordinate band. pageHolding then names the one page whose
 * body contains that band, or -1 when a cut crosses it.
 */
#include "report/reportpages.h"

#include <QAbstractTextDocumentLayout>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal textWidth = 500;
constexpr qreal pageHeight = 300;

// Where a block's lines lie in the document: from the first one's top to the last one's bottom.
ReportPages::Band linesOf(const QTextDocument& document, const QTextBlock& block)
{
    const QTextLayout* layout = block.layout();
    // Line positions are relative to the layout, so the block's document top minus the layout's
    // own top is added to turn them into document positions.
    const qreal origin = document.documentLayout()->blockBoundingRect(block).top() - layout->boundingRect().top();
    const QTextLine first = layout->lineAt(0);
    const QTextLine last = layout->lineAt(layout->lineCount() - 1);
    return {origin + first.y(), origin + last.y() + last.height()};
}

ReportPages::Band rowOf(const QTextDocument& document, const QTextTable& table, int row)
{
    // Starting inverted lets the first block's lines set both ends through min and max.
    ReportPages::Band extent{std::numeric_limits<qreal>::max(), std::numeric_limits<qreal>::lowest()};
    for (int column = 0; column < table.columns(); ++column) {
        const QTextTableCell cell = table.cellAt(row, column);
        // Each block of each cell is taken, so a cell with several lines (the br rows below)
        // counts at its full height.
        for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
            const ReportPages::Band lines = linesOf(document, it.currentBlock());
            extent = {std::min(extent.top, lines.top), std::max(extent.bottom, lines.bottom)};
        }
    }
    return extent;
}

bool holds(const ReportPages::Band& outer, const ReportPages::Band& inner)
{
    // Both ends are inclusive because neighbouring pages share their boundary: one body's bottom
    // is the next one's top.
    return outer.top <= inner.top && inner.bottom <= outer.bottom;
}

// The page whose body holds the whole band; -1 when a cut goes through it.
qsizetype pageHolding(const QList<ReportPages::Page>& pages, const ReportPages::Band& band)
{
    // The first matching page wins, so a band lying exactly on a shared boundary belongs to the
    // earlier page.
    for (qsizetype page = 0; page < pages.size(); ++page) {
        if (holds(pages.at(page).body, band))
            return page;
    }
    return -1;
}

QTextBlock blockWithText(const QTextDocument& document, const QString& text)
{
    // The first occurrence is used, so each searched text appears only once in its document.
    return document.find(text).block();
}

QString fillerParagraphs(int count)
{
    QString html;
    for (int line = 1; line <= count; ++line)
        html += u"<p>Рядок заповнення %1</p>"_s.arg(line);
    return html;
}

void layOut(QTextDocument& document, const QString& html)
{
    document.setHtml(html);
    // The width is set after the HTML so the layout that paginate reads is the one at 500 wide.
    document.setTextWidth(textWidth);
}

QTextTable* firstTable(const QTextDocument& document)
{
    // Only top-level frames are searched; a table nested in another frame is not found.
    for (QTextFrame::iterator it = document.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (auto* table = qobject_cast<QTextTable*>(it.currentFrame()))
            return table;
    }
    return nullptr;
}

} // namespace

class TestReportPages final : public QObject
{
    Q_OBJECT

private slots:
    // Every page fits its height, the pages follow each other without a gap or an overlap, and the last one ends
    // with the document.
    void pagesCoverTheDocument()
    {
        QTextDocument document;
        layOut(document, fillerParagraphs(100));
        const QList<ReportPages::Page> pages = ReportPages::paginate(document, pageHeight);
        // A hundred filler paragraphs at 300 high give more than two pages, so at least one page
        // has a neighbour on each side.
        QVERIFY(pages.size() > 2);
        QCOMPARE(pages.first().body.top, 0.0);
        for (qsizetype page = 0; page < pages.size(); ++page) {
            // The repeated header shares the page height with the body, so the two are checked
            // together.
            QVERIFY(pages.at(page).body.height() + pages.at(page).repeatedHeader.height() <= pageHeight);
            if (page > 0)
                QCOMPARE(pages.at(page).body.top, pages.at(page - 1).body.bottom);
        }
        // The last body ending at the document's height shows that nothing past the final cut is
        // left off.
        QCOMPARE(pages.last().body.bottom, document.size().height());
    }

    // Wherever the page would end after a heading, the heading goes over with its first line.
    void headingStaysWithItsFirstLine()
    {
        // Each added filler line shifts the heading down, so the sweep puts it at every position
        // relative to a page cut, including just before one.
        for (int lines = 1; lines <= 40; ++lines) {
            QTextDocument document;
            layOut(document, fillerParagraphs(lines) + u"<h2>Розділ звіту</h2><p>Перший рядок розділу</p>"_s +
                                 fillerParagraphs(5));
            const QList<ReportPages::Page> pages = ReportPages::paginate(document, pageHeight);
            const qsizetype headingPage =
                pageHolding(pages, linesOf(document, blockWithText(document, u"Розділ звіту"_s)));
            QVERIFY2(headingPage >= 0, qPrintable(u"%1 lines before"_s.arg(lines)));
            QCOMPARE(pageHolding(pages, linesOf(document, blockWithText(document, u"Перший рядок розділу"_s))),
                     headingPage);
        }
    }

    // Wherever the page would end inside a paragraph of a few lines, the whole paragraph goes over; a paragraph taller
    // than a page is still cut.
    void paragraphStaysWhole()
    {
        const QString paragraph = u"<p>"_s + u"Слово зауваження про бій. "_s.repeated(40) + u"</p>"_s;
        for (int lines = 1; lines <= 30; ++lines) {
            QTextDocument document;
            layOut(document, fillerParagraphs(lines) + paragraph + fillerParagraphs(3));
            const QList<ReportPages::Page> pages = ReportPages::paginate(document, pageHeight);
            const QTextBlock block = blockWithText(document, u"Слово зауваження"_s);
            QVERIFY(block.layout()->lineCount() > 2);
            QVERIFY2(pageHolding(pages, linesOf(document, block)) >= 0, qPrintable(u"%1 lines before"_s.arg(lines)));
        }
        QTextDocument document;
        layOut(document, u"<p>"_s + u"Слово зауваження про бій. "_s.repeated(600) + u"</p>"_s);
        QVERIFY(ReportPages::paginate(document, pageHeight).size() > 1);
    }

    // Rows of several lines are never cut; each page that carries the table on repeats its header row above.
    void tableRowsStayWholeUnderTheirHeader()
    {
        // The filler pushes the table below the top, and the thead row becomes row 0.
        QString html = fillerParagraphs(3) + u"<table width='100%'><thead><tr><th>Час</th><th>Подія</th></tr></thead>"
                                             "<tbody>"_s;
        for (int row = 1; row <= 60; ++row)
            html += u"<tr><td>%1</td><td>перший рядок<br>другий рядок<br>третій рядок</td></tr>"_s.arg(row);
        html += u"</tbody></table>"_s;
        QTextDocument document;
        layOut(document, html);
        const QTextTable* table = firstTable(document);
        QVERIFY(table);
        const QList<ReportPages::Page> pages = ReportPages::paginate(document, pageHeight);
        QVERIFY(pages.size() > 3);

        for (int row = 0; row < table->rows(); ++row)
            QVERIFY2(pageHolding(pages, rowOf(document, *table, row)) >= 0, qPrintable(u"row %1"_s.arg(row)));
        const ReportPages::Band header = rowOf(document, *table, 0);
        const qsizetype headerPage = pageHolding(pages, header);
        // The first body row shares the header's page, so the header is never left alone at a
        // page's foot.
        QCOMPARE(pageHolding(pages, rowOf(document, *table, 1)), headerPage);
        for (qsizetype page = 0; page < pages.size(); ++page) {
            // The table ends the document, so every page after the header's page continues it.
            const bool carriesTableOn = page > headerPage;
            QCOMPARE(!pages.at(page).repeatedHeader.isEmpty(), carriesTableOn);
            if (carriesTableOn)
                QVERIFY(holds(pages.at(page).repeatedHeader, header));
        }
    }

    // A table without a header row goes on over pages without one.
    void tableWithoutHeaderRepeatsNothing()
    {
        // Without thead, row 0 is an ordinary row and must not be repeated.
        QString html = u"<table width='100%'>"_s;
        for (int row = 1; row <= 60; ++row)
            html += u"<tr><td>%1</td><td>рядок</td></tr>"_s.arg(row);
        html += u"</table>"_s;
        QTextDocument document;
        layOut(document, html);
        const QList<ReportPages::Page> pages = ReportPages::paginate(document, pageHeight);
        QVERIFY(pages.size() > 2);
        for (const ReportPages::Page& page : pages)
            QVERIFY(page.repeatedHeader.isEmpty());
    }
};

QTEST_MAIN(TestReportPages)
#include "tst_reportpages.moc"

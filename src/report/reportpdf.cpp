#include "report/reportpdf.h"

#include "analysis/metrics/replayidentity.h"
#include "gamewords/mapnames.h"
#include "localformat/localformat.h"
#include "report/emojipictures.h"
#include "report/replayreport.h"
#include "report/reportpages.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QStringList>
#include <QTextDocument>
#include <QTextOption>

namespace ReportPdf {

namespace {

constexpr qreal marginMillimetres = 15;
// The footer's share of the printable area, below the report.
constexpr qreal footerMillimetres = 9;
constexpr qreal millimetresPerInch = 25.4;
constexpr qreal cssPixelsPerInch = 96;
constexpr qreal bodyPointSize = 10;
constexpr qreal footerPointSize = 8;
constexpr qreal footerRulePoints = 0.5;
constexpr qreal pointsPerInch = 72;
// Printer dots per inch of a PDF written to a device: what QPrinter::HighResolution gives a PDF file.
constexpr int pdfResolution = 1200;
// Pulled in from each cut, in CSS pixels: a line that touches a cut is then drawn on its own page only.
constexpr qreal cutInset = 0.05;

// The page's number and the count of pages.
const char* const pageNumberText = QT_TRANSLATE_NOOP("ReportPdf", "Сторінка %1 з %2");
const QString battleLineSeparator = QStringLiteral(" · ");
// Debian's "make run" installs DejaVu; Windows has Segoe UI. Qt takes glyphs it lacks (emoji) from other fonts.
const QStringList paperFamilies{QStringLiteral("Segoe UI"), QStringLiteral("DejaVu Sans")};
const QColor footerInk(0x44, 0x44, 0x44);
const QColor footerRule(0xb0, 0xb8, 0xc4);

QFont paperFont(qreal pointSize)
{
    QFont font;
    font.setFamilies(paperFamilies);
    font.setPointSizeF(pointSize);
    return font;
}

// The printable area in the painter's coordinates (printer dots, origin at its top-left corner), split into the
// report's body and the footer below it, and how many dots make one CSS pixel of the report's layout.
struct Sheet
{
    QRectF body;
    QRectF footer;
    qreal dotsPerCssPixel = 1;
};

Sheet sheetOf(const QPagedPaintDevice& device, int resolution)
{
    const QSizeF printable = device.pageLayout().paintRectPixels(resolution).size();
    const qreal footerHeight = footerMillimetres * resolution / millimetresPerInch;
    Sheet sheet;
    sheet.body = QRectF(0, 0, printable.width(), printable.height() - footerHeight);
    sheet.footer = QRectF(0, sheet.body.bottom(), printable.width(), footerHeight);
    sheet.dotsPerCssPixel = resolution / cssPixelsPerInch;
    return sheet;
}

// The document is laid out in CSS pixels whatever the screen, so the HTML's lengths and type sizes keep their
// sizes on paper; the painter scales the pixels to the printer's dots.
QImage cssPixelDevice()
{
    QImage device(1, 1, QImage::Format_RGB32);
    const int dotsPerMetre = qRound(cssPixelsPerInch / millimetresPerInch * 1000);
    device.setDotsPerMeterX(dotsPerMetre);
    device.setDotsPerMeterY(dotsPerMetre);
    return device;
}

void prepareDocument(QTextDocument& document, QImage& layoutDevice, const QString& html, qreal width)
{
    document.documentLayout()->setPaintDevice(&layoutDevice);
    // Unhinted advances, so that the layout's line breaks are the ones the printed glyphs need.
    document.setUseDesignMetrics(true);
    // Break lines between words only. With Qt's default, which may also break inside a word, a table takes a single
    // letter as the narrowest a column can be, and a crowded table cuts names and headings in the middle.
    QTextOption wrapping = document.defaultTextOption();
    wrapping.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(wrapping);
    document.setDocumentMargin(0);
    document.setDefaultFont(paperFont(bodyPointSize));
    document.setHtml(html);
    EmojiPictures::replaceEmoji(document);
    // The width last: the whole document is then laid out once, after the edits. Laid out before them, Qt's
    // relayout of the edited document can leave a later block (a heading) with no lines at all.
    document.setTextWidth(width);
}

void drawBand(QPainter& painter, QTextDocument& document, const ReportPages::Band& band, qreal atY)
{
    painter.save();
    painter.translate(0, atY - band.top);
    document.drawContents(&painter, QRectF(0, band.top + cutInset, document.textWidth(), band.height() - 2 * cutInset));
    painter.restore();
}

void drawBody(QPainter& painter, QTextDocument& document, const ReportPages::Page& page, const Sheet& sheet)
{
    painter.save();
    painter.scale(sheet.dotsPerCssPixel, sheet.dotsPerCssPixel);
    qreal bodyTop = 0;
    if (!page.repeatedHeader.isEmpty()) {
        drawBand(painter, document, page.repeatedHeader, 0);
        bodyTop = page.repeatedHeader.height();
    }
    drawBand(painter, document, page.body, bodyTop);
    painter.restore();
}

// A hairline across the footer's top, the battle on the left, the page number on the right. Drawn in printer dots:
// the type sizes are points of the printer itself.
void drawFooter(QPainter& painter, const QRectF& footer, const QString& battle, const QString& pageNumber,
                qreal dotsPerPoint)
{
    painter.save();
    const qreal ruleY = footer.top() + footer.height() / 3;
    painter.setPen(QPen(footerRule, footerRulePoints * dotsPerPoint));
    painter.drawLine(QPointF(footer.left(), ruleY), QPointF(footer.right(), ruleY));
    painter.setPen(footerInk);
    painter.setFont(paperFont(footerPointSize));
    const QRectF textArea(footer.left(), ruleY, footer.width(), footer.bottom() - ruleY);
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, battle);
    painter.drawText(textArea, Qt::AlignRight | Qt::AlignVCenter, pageNumber);
    painter.restore();
}

// The pages on a PDF writer or a printer, at the device's resolution in dots per inch.
bool printPages(const QString& html, const QString& battleLine, QPagedPaintDevice& device, int resolution)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;

    const Sheet sheet = sheetOf(device, resolution);
    QImage layoutDevice = cssPixelDevice();
    QTextDocument document;
    prepareDocument(document, layoutDevice, html, sheet.body.width() / sheet.dotsPerCssPixel);
    const QList<ReportPages::Page> pages = ReportPages::paginate(document, sheet.body.height() / sheet.dotsPerCssPixel);

    const qreal dotsPerPoint = resolution / pointsPerInch;
    for (qsizetype index = 0; index < pages.size(); ++index) {
        if (index > 0 && !device.newPage())
            return false;
        drawBody(painter, document, pages.at(index), sheet);
        drawFooter(painter, sheet.footer, battleLine,
                   QCoreApplication::translate("ReportPdf", pageNumberText).arg(index + 1).arg(pages.size()),
                   dotsPerPoint);
    }
    return painter.end();
}

} // namespace

void setPaperLayout(QPagedPaintDevice& device)
{
    const QMarginsF margins(marginMillimetres, marginMillimetres, marginMillimetres, marginMillimetres);
    device.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins, QPageLayout::Millimeter));
}

WholeFile::WriteResult printHtml(const QString& html, const QString& battleLine, const QString& filePath)
{
    return WholeFile::write(filePath,
                            [&html, &battleLine](QIODevice& device) { return printHtml(html, battleLine, device); });
}

bool printHtml(const QString& html, const QString& battleLine, QIODevice& device)
{
    // The writer and its painter end before the device is committed: the PDF's last bytes are written then.
    QPdfWriter writer(&device);
    writer.setResolution(pdfResolution);
    writer.setTitle(battleLine);
    setPaperLayout(writer);
    return printPages(html, battleLine, writer, pdfResolution);
}

bool printHtml(const QString& html, const QString& battleLine, QPrinter& printer)
{
    printer.setDocName(battleLine);
    return printPages(html, battleLine, printer, printer.resolution()) && printer.printerState() != QPrinter::Error;
}

WholeFile::WriteResult printReport(const ParsedReplay& replay, const QString& filePath)
{
    return printHtml(ReplayReport::buildHtml(replay, ReportMedium::Print), battleLine(replay), filePath);
}

QString battleLine(const ParsedReplay& replay)
{
    // A date the replay writes in a form we do not read is shown as it stands.
    const QDateTime recordedAt = ReplayIdentity::recordedAt(replay);
    const QString when =
        recordedAt.isValid() ? LocalFormat::dateTime(recordedAt, LocalFormat::Seconds::Shown) : replay.dateTime;
    QStringList parts{MapNames::shownName(replay.mapTag, ReplayIdentity::mapName(replay)), when};
    parts.removeAll(QString());
    return parts.join(battleLineSeparator);
}

} // namespace ReportPdf

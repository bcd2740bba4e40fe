/*
 * Lays a report's HTML out in a QTextDocument off the window's thread and paints it into images of
 * stripHeight rows, sent through the promise as Parts. The first Part carries the layout (width,
 * height, plain text, tooltip areas) with the strips that cover the reader's screen; each later
 * Part carries a single strip, in order outward from that screen. Between them the painting waits
 * on the shared semaphore, at most firstScreenWait, for the view to release it. Cancellation is
 * checked after the HTML is parsed, after layout and before each later strip.
 */
#include "ui/analysis/reportstrips.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPromise>
#include <QSemaphore>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>
#include <QtMath>

#include <algorithm>

namespace ReportStrips {

namespace {

// The longest the rest of the report waits for the window to draw the first screen: a view out of sight draws none.
constexpr int firstScreenWait = 250; // ms

// The document as a read-only text view sets it up for its widget.
void setUp(QTextDocument& document, const Look& look)
{
    document.setDefaultFont(look.font);
    QTextOption option = document.defaultTextOption();
    // Breaking anywhere when no word boundary fits keeps a long word from running past the width.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    document.setDocumentMargin(look.margin);
}

// Every stretch of text with a tooltip, one area per line it runs over.
QList<Tip> tipsOf(const QTextDocument& document)
{
    QList<Tip> tips;
    const QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout* lines = block.layout();
        if (!lines)
            continue;
        // The block's lines are placed relative to its rectangle's corner in the document.
        const QPointF corner = layout->blockBoundingRect(block).topLeft();
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString tip = fragment.charFormat().toolTip();
            if (tip.isEmpty())
                continue;
            // Fragment positions count from the document's start; subtracting the block's gives
            // the offsets its lines use.
            const int start = fragment.position() - block.position();
            const int end = start + fragment.length();
            for (int i = 0; i < lines->lineCount(); ++i) {
                const QTextLine line = lines->lineAt(i);
                const int from = std::max(start, line.textStart());
                const int to = std::min(end, line.textStart() + line.textLength());
                // A line that shares no character with the fragment gets no area.
                if (from >= to)
                    continue;
                const qreal left = line.cursorToX(from);
                const qreal right = line.cursorToX(to);
                // min and abs keep the area's width positive when the text runs right to left and
                // the end's x lies left of the start's.
                const QRectF area(std::min(left, right), line.y(), std::abs(right - left), line.height());
                // toAlignedRect rounds outward, so the area covers every pixel the text touches.
                tips.append({area.translated(corner).toAlignedRect(), tip});
            }
        }
    }
    return tips;
}

Strip paintStrip(QTextDocument& document, const Look& look, int top, int height)
{
    // The image is sized in device pixels, rounded up: a width of 801 at ratio 1.5 gives 1202
    // columns; fill is needed because a new QImage's pixels are not initialised.
    QImage image(qCeil(look.width * look.pixelRatio), qCeil(height * look.pixelRatio),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(look.pixelRatio);
    image.fill(look.background);
    QPainter painter(&image);
    // Shifting up by top puts that row of the document at the image's first row, and the clip
    // keeps drawing to the strip.
    painter.translate(0, -top);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = look.palette;
    context.clip = QRectF(0, top, look.width, height);
    painter.setClipRect(context.clip);
    document.documentLayout()->draw(&painter, context);
    return {top, image};
}

// The strips' tops, those of the reader's screen first, then outward from it, the ones below before those above.
QList<int> stripOrder(int height, int screenTop, int screenHeight)
{
    QList<int> tops;
    for (int top = 0; top < height; top += stripHeight)
        tops.append(top);
    const int screenMiddle = screenTop + screenHeight / 2;
    const auto distance = [&](int top) {
        const int bottom = top + stripHeight;
        if (bottom > screenTop && top < screenTop + screenHeight)
            return 0;
        // Strips above count double: with the screen at 1000 to 1600 (middle 1300), a strip
        // starting at 1700 scores 400, one ending at 900 scores 800, so the one below comes first.
        return top >= screenMiddle ? top - screenMiddle : 2 * (screenMiddle - bottom);
    };
    // The stable sort keeps equal scores in top-down order, so the screen's strips come first and
    // in order.
    std::stable_sort(tops.begin(), tops.end(), [&](int a, int b) { return distance(a) < distance(b); });
    return tops;
}

bool onScreen(int top, int screenTop, int screenHeight)
{
    // The same overlap test as a score of 0, so the screen's strips are exactly the first ones in
    // the order.
    return top + stripHeight > screenTop && top < screenTop + screenHeight;
}

} // namespace

int topIn(const Reader& reader, int height)
{
    // The reader keeps the same share of the report: top 500 of 2000 at a new height of 3000 gives
    // 750; a laidOutHeight of 0 means a new report, whose top is taken as is; 64 bits keep the
    // product from overflowing.
    const qint64 top = reader.laidOutHeight > 0 ? qint64(reader.top) * height / reader.laidOutHeight : reader.top;
    // The clamp stops the screen running past the end; a report shorter than the screen starts at
    // 0.
    return int(std::clamp<qint64>(top, 0, std::max(0, height - reader.height)));
}

void paint(QPromise<Part>& promise, const QString& html, const ReportImages& images, const Look& look,
           const Reader& reader, const std::shared_ptr<QSemaphore>& shown)
{
    QTextDocument document;
    setUp(document, look);
    for (const ReportImage& image : images)
        document.addResource(QTextDocument::ImageResource, QUrl(image.name), image.image);
    document.setHtml(html);
    if (promise.isCanceled())
        return;
    document.setTextWidth(look.width);
    // The height is rounded up so the last strip covers any fractional row.
    const int height = qCeil(document.size().height());
    if (promise.isCanceled())
        return;

    Part first;
    first.layout = Layout{look.width, height, look.pixelRatio, document.toPlainText(), tipsOf(document)};
    const int screenTop = topIn(reader, height);
    const QList<int> order = stripOrder(height, screenTop, reader.height);
    qsizetype next = 0;
    for (; next < order.size() && onScreen(order.at(next), screenTop, reader.height); ++next)
        first.strips.append(paintStrip(document, look, order.at(next), std::min(stripHeight, height - order.at(next))));
    promise.addResult(std::move(first));
    // The result is ignored: after the wait the remaining strips are painted whether or not the
    // view has drawn.
    shown->tryAcquire(1, firstScreenWait);
    for (; next < order.size() && !promise.isCanceled(); ++next) {
        const int top = order.at(next);
        // Each later strip goes out as a Part of its own, so the view can show it as soon as it is
        // ready.
        promise.addResult(Part{std::nullopt, {paintStrip(document, look, top, std::min(stripHeight, height - top))}});
    }
}

} // namespace ReportStrips

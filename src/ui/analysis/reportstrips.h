#pragma once

#include "report/reportimages.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QPalette>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>

template <typename T> class QPromise;
class QSemaphore;

// A report's HTML laid out at one width and painted into images off the window's thread, so that the window only
// copies pixels: laying out the report's tables takes longer than a window may pause.
namespace ReportStrips {

// The height of a strip, in the view's pixels: strips rather than one picture, so that no image grows with the
// report, and the screen the reader sees can be painted before the rest.
inline constexpr int stripHeight = 512;

// What the report is laid out and painted for: the view's width and the look a text view gives its document.
struct Look
{
    int width = 0;          // in the view's pixels
    qreal pixelRatio = 1.0; // the screen's pixels to one of the view's
    QFont font;
    QPalette palette;  // the text's colour, where the report sets none
    QColor background; // under the report
    int margin = 0;    // around the report, inside the view
};

// Where the reader is: the top of his screen and its height, in a layout of `laidOutHeight`; a layout of another
// height keeps him at the same share of the report. A laidOutHeight of 0 keeps the top as it is.
struct Reader
{
    int top = 0;
    int height = 0;
    int laidOutHeight = 0;
};

// The reader's top in a layout `height` tall, within the report.
int topIn(const Reader& reader, int height);

// A span of the report's text that has a tooltip (a title attribute of its HTML), where the layout put it.
struct Tip
{
    QRect area;
    QString text;
};

// The report laid out.
struct Layout
{
    int width = 0;
    int height = 0;
    qreal pixelRatio = 1.0;
    QString plainText;
    QList<Tip> tips;
};

struct Strip
{
    int top = 0;  // in the report, in the view's pixels
    QImage image; // the strip's pixels, at the look's pixel ratio
};

// One delivery of the painting: the layout with the strips of the reader's screen first, then further strips.
struct Part
{
    std::optional<Layout> layout;
    QList<Strip> strips;
};

// Lays `html` out for `look`, with the pictures it names, and paints it: first the layout with the strips that cover
// the reader's screen, then, once `shown` is released (the window has drawn that screen) or after a moment, the others,
// outward from it, one at a time: the window's drawing does not share the processor with the rest of the painting.
// Stops at the next step once the promise is cancelled.
void paint(QPromise<Part>& promise, const QString& html, const ReportImages& images, const Look& look,
           const Reader& reader, const std::shared_ptr<QSemaphore>& shown);

} // namespace ReportStrips

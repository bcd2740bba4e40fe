#include "ui/analysis/reportpageview.h"

#include "background/backgroundpool.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <utility>

using namespace std::chrono_literals;

namespace {

// How long a width must rest before the report is laid out for it: a splitter dragged sends a width at every step.
constexpr auto settleTime = 120ms;
constexpr int scrollStep = 20;

} // namespace

ReportPageView::ReportPageView(QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_watcher(new QFutureWatcher<ReportStrips::Part>(this))
{
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(scrollStep);
    setFocusPolicy(Qt::WheelFocus);
    m_settle.setSingleShot(true);
    m_settle.setInterval(settleTime);
    connect(&m_settle, &QTimer::timeout, this, &ReportPageView::relayOut);
    connect(m_watcher, &QFutureWatcherBase::resultReadyAt, this, &ReportPageView::onPartReady);
    connect(m_watcher, &QFutureWatcherBase::finished, this, &ReportPageView::onFinished);
}

// The painting running only reads its own copies; it is stopped and waited for, so that it does not outlive the
// application it paints with.
ReportPageView::~ReportPageView()
{
    m_waiting.reset();
    if (m_running) {
        m_watcher->cancel();
        m_running->shown->release();
    }
    m_watcher->waitForFinished();
}

void ReportPageView::setMargin(int margin)
{
    m_margin = margin;
    viewport()->update();
}

void ReportPageView::showReport(const QString& html, Place place, const ReportImages& images)
{
    if (!m_showsText && !m_awaited && html == m_html) {
        m_drawPending = true;
        viewport()->update();
        emit reportReady();
        return;
    }
    m_html = html;
    m_images = images;
    m_awaited = true;
    m_place = m_showsText ? Place::Top : place;
    m_settle.stop();
    request({html, images, lookNow(), readerNow(m_place == Place::Kept)});
}

void ReportPageView::showText(const QString& text)
{
    m_text = text;
    m_showsText = true;
    m_html.clear();
    m_images.clear();
    m_awaited = false;
    m_drawPending = false;
    m_layout = {};
    m_shownLook.reset();
    m_strips.clear();
    m_settle.stop();
    m_waiting.reset();
    if (m_running) {
        m_watcher->cancel();
        m_running->shown->release();
    }
    updateScrollRange();
    viewport()->update();
}

QString ReportPageView::plainText() const
{
    return m_showsText ? m_text : m_layout.plainText;
}

// The width a text view would lay the report out at: the viewport's, less the scroll bar that a report longer than
// the view brings, when it is not there yet.
ReportStrips::Look ReportPageView::lookNow()
{
    ensurePolished();
    const QScrollBar* bar = verticalScrollBar();
    const int barWidth = bar->maximum() > bar->minimum() ? 0 : bar->sizeHint().width();
    ReportStrips::Look look;
    look.width = std::max(1, viewport()->width() - barWidth);
    look.pixelRatio = devicePixelRatioF();
    look.font = font();
    look.palette = palette();
    look.background = viewport()->palette().color(viewport()->backgroundRole());
    look.margin = m_margin;
    return look;
}

ReportStrips::Reader ReportPageView::readerNow(bool keepTop) const
{
    const int top = keepTop ? verticalScrollBar()->value() : 0;
    return {top, viewport()->height(), 0};
}

namespace {

bool sameLook(const ReportStrips::Look& a, const ReportStrips::Look& b)
{
    return a.width == b.width && qFuzzyCompare(a.pixelRatio, b.pixelRatio) && a.font == b.font &&
           a.palette == b.palette && a.background == b.background && a.margin == b.margin;
}

} // namespace

// The look the report is laid out in, or will be once the painting asked for last is done.
bool ReportPageView::laidOutForLook(const ReportStrips::Look& look) const
{
    if (m_waiting)
        return sameLook(m_waiting->look, look);
    if (m_running)
        return sameLook(m_running->look, look);
    return m_shownLook && sameLook(*m_shownLook, look);
}

void ReportPageView::relayOutWhenChanged()
{
    if (!m_html.isEmpty() && !laidOutForLook(lookNow()))
        m_settle.start();
}

void ReportPageView::relayOut()
{
    if (m_html.isEmpty())
        return;
    const ReportStrips::Look look = lookNow();
    if (laidOutForLook(look))
        return;
    const ReportStrips::Reader reader =
        m_awaited ? readerNow(m_place == Place::Kept)
                  : ReportStrips::Reader{verticalScrollBar()->value(), viewport()->height(), m_layout.height};
    request({m_html, m_images, look, reader});
}

void ReportPageView::request(Request request)
{
    if (m_running) {
        m_waiting = std::move(request);
        m_watcher->cancel();
        m_running->shown->release();
        return;
    }
    start(std::move(request));
}

void ReportPageView::start(Request request)
{
    m_running = std::move(request);
    m_watcher->setFuture(QtConcurrent::run(BackgroundPool::instance(), ReportStrips::paint, m_running->html,
                                           m_running->images, m_running->look, m_running->reader, m_running->shown));
}

void ReportPageView::onPartReady(int index)
{
    if (m_watcher->isCanceled())
        return;
    const ReportStrips::Part part = m_watcher->resultAt(index);
    if (part.layout) {
        takeLayout(*part.layout);
        m_strips = part.strips;
        viewport()->update();
        return;
    }
    // A strip out of sight needs no drawing: each drawing goes through the view's shadow, the whole view over.
    const int scrolled = verticalScrollBar()->value();
    const QRect seen(0, scrolled, viewport()->width(), viewport()->height());
    for (const ReportStrips::Strip& strip : part.strips) {
        m_strips.append(strip);
        const QRect area(QPoint(0, strip.top), strip.image.deviceIndependentSize().toSize());
        if (area.intersects(seen))
            viewport()->update(area.translated(0, -scrolled));
    }
}

void ReportPageView::onFinished()
{
    m_running.reset();
    if (m_waiting)
        start(*std::exchange(m_waiting, std::nullopt));
}

// A new report starts at its top or where the reader was; the same report at a new width keeps the reader at the
// same share of it.
void ReportPageView::takeLayout(const ReportStrips::Layout& layout)
{
    const int scrolled = verticalScrollBar()->value();
    const bool newReport = m_awaited;
    const ReportStrips::Reader reader{newReport && m_place == Place::Top ? 0 : scrolled, viewport()->height(),
                                      newReport ? 0 : m_layout.height};
    m_layout = layout;
    m_shownLook = m_running->look;
    m_strips.clear();
    m_showsText = false;
    m_awaited = false;
    updateScrollRange();
    verticalScrollBar()->setValue(ReportStrips::topIn(reader, layout.height));
    // A view out of sight draws nothing: the painting need not wait for it.
    m_firstScreenPending = viewport()->isVisible();
    if (!m_firstScreenPending)
        m_running->shown->release();
    if (newReport) {
        m_drawPending = true;
        emit reportReady();
    }
}

void ReportPageView::updateScrollRange()
{
    QScrollBar* bar = verticalScrollBar();
    const int page = viewport()->height();
    bar->setPageStep(page);
    bar->setRange(0, m_showsText ? 0 : std::max(0, m_layout.height - page));
}

void ReportPageView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    if (m_showsText) {
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(viewport()->rect().adjusted(m_margin, m_margin, -m_margin, -m_margin),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_text);
        return;
    }
    const int scrolled = verticalScrollBar()->value();
    for (const ReportStrips::Strip& strip : std::as_const(m_strips)) {
        const QRect area(QPoint(0, strip.top - scrolled), strip.image.deviceIndependentSize().toSize());
        if (area.intersects(event->rect()))
            painter.drawImage(area.topLeft(), strip.image);
    }
    if (std::exchange(m_firstScreenPending, false) && m_running)
        m_running->shown->release();
    if (std::exchange(m_drawPending, false))
        emit reportDrawn();
}

void ReportPageView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
    relayOutWhenChanged();
}

// What a read-only text view does with the keys: the arrows and pages scroll (the scroll area's own), Home and End go
// to either end, the space bar pages.
void ReportPageView::keyPressEvent(QKeyEvent* event)
{
    QScrollBar* bar = verticalScrollBar();
    switch (event->key()) {
    case Qt::Key_Home:
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
        break;
    case Qt::Key_End:
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        break;
    case Qt::Key_Space:
        bar->triggerAction(event->modifiers().testFlag(Qt::ShiftModifier) ? QAbstractSlider::SliderPageStepSub
                                                                          : QAbstractSlider::SliderPageStepAdd);
        break;
    default:
        QAbstractScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

bool ReportPageView::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        showTip(static_cast<QHelpEvent*>(event));
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void ReportPageView::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::StyleChange:
        relayOutWhenChanged();
        break;
    default:
        break;
    }
}

void ReportPageView::showTip(QHelpEvent* event)
{
    if (!m_showsText) {
        const int scrolled = verticalScrollBar()->value();
        const QPoint at = event->pos() + QPoint(0, scrolled);
        for (const ReportStrips::Tip& tip : std::as_const(m_layout.tips)) {
            if (tip.area.contains(at)) {
                QToolTip::showText(event->globalPos(), tip.text, viewport(), tip.area.translated(0, -scrolled));
                return;
            }
        }
    }
    QToolTip::hideText();
    event->ignore();
}

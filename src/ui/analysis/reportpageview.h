#pragma once

#include "ui/analysis/reportstrips.h"

#include <QAbstractScrollArea>
#include <QFutureWatcher>
#include <QList>
#include <QSemaphore>
#include <QString>
#include <QTimer>

#include <optional>

class QHelpEvent;

// The report as pictures: its HTML laid out at the view's width and painted into strips on the thread pool, which
// the window only copies to the screen, however long the report's tables take to lay out. It scrolls as a text view
// does (wheel, scroll bar, the page and arrow keys, Home and End) and shows the report's tooltips; its text cannot be
// selected. A new width keeps the strips shown, at their old width from the left, until the report is laid out
// again for it a moment after the last change. A short text (a status) is painted directly in the report's place.
class ReportPageView final : public QAbstractScrollArea
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReportPageView)

public:
    // Where a report shown in place of another starts: at its top, or where the reader had scrolled to (the same
    // report again).
    enum class Place
    {
        Top,
        Kept,
    };

    explicit ReportPageView(QWidget* parent = nullptr);
    ~ReportPageView() override;

    // Room around the report and the text.
    void setMargin(int margin);

    // Lays the report out and paints it off the window's thread; what is shown stays until its first screen is
    // ready (reportReady). The report shown already comes again at once. `images` are the pictures the HTML names
    // rather than holds.
    void showReport(const QString& html, Place place, const ReportImages& images = {});
    // A text in the report's place, at once; any report being laid out is dropped.
    void showText(const QString& text);

    // What the view shows, in words: the report's text once it is shown, or the text.
    QString plainText() const;
    // The HTML of the report shown or coming; empty while a text is shown.
    QString html() const { return m_html; }
    // The width the report is laid out at, in the view's pixels; 0 while a text is shown.
    int laidOutWidth() const { return m_showsText ? 0 : m_layout.width; }
    // The report's height as laid out.
    int laidOutHeight() const { return m_showsText ? 0 : m_layout.height; }

signals:
    // The first screen of the report asked for last has been painted off the window's thread and is in the view.
    void reportReady();
    // The view has drawn a report that became ready onto the screen.
    void reportDrawn();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Request
    {
        QString html;
        ReportImages images;
        ReportStrips::Look look;
        ReportStrips::Reader reader;
        // Released once the view has drawn the first screen of this painting, or dropped it.
        std::shared_ptr<QSemaphore> shown = std::make_shared<QSemaphore>();
    };

    ReportStrips::Look lookNow();
    ReportStrips::Reader readerNow(bool keepTop) const;
    bool laidOutForLook(const ReportStrips::Look& look) const;
    // Lays the report out again for the view as it is now, once it rests, unless it is laid out so or about to be.
    void relayOutWhenChanged();
    void relayOut();
    void request(Request request);
    void start(Request request);
    void onPartReady(int index);
    void onFinished();
    void takeLayout(const ReportStrips::Layout& layout);
    void updateScrollRange();
    void showTip(QHelpEvent* event);

    int m_margin = 0;
    QString m_html;
    ReportImages m_images;
    QString m_text;
    bool m_showsText = true;
    // A report asked for whose first screen has not come yet, and where it starts.
    bool m_awaited = false;
    Place m_place = Place::Top;
    // Until the report that became ready has been drawn.
    bool m_drawPending = false;
    // Until the first screen of the painting running has been drawn.
    bool m_firstScreenPending = false;

    ReportStrips::Layout m_layout;
    std::optional<ReportStrips::Look> m_shownLook; // what m_layout was laid out for
    QList<ReportStrips::Strip> m_strips;

    // One painting runs at a time; a newer request waits for it to stop, replacing any waiting before it.
    QFutureWatcher<ReportStrips::Part>* m_watcher = nullptr;
    std::optional<Request> m_running;
    std::optional<Request> m_waiting;
    // A width being changed (a splitter dragged) is laid out for once it rests.
    QTimer m_settle;
};

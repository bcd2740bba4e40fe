#include "background/backgroundpool.h"
#include "ui/analysis/reportpageview.h"
#include "ui/analysis/reportstrips.h"

#include <QHelpEvent>
#include <QImage>
#include <QScrollBar>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QToolTip>
#include <QtConcurrent/QtConcurrentRun>

#include <memory>

namespace {

const QColor topColour(0, 255, 0);
const QColor endColour(0, 0, 255);
const QColor background(255, 0, 255);

// A report far taller than the view, a coloured table at either end and a name with a tooltip in between.
QString longReport(const QString& title = QStringLiteral("report"))
{
    QString html = QStringLiteral("<table width='100%' bgcolor='#00ff00'><tr><td>%1</td></tr></table>").arg(title);
    for (int line = 0; line < 150; ++line)
        html +=
            QStringLiteral("<p>line %1 of the report, long enough to need two lines in a narrow view</p>").arg(line);
    html += QStringLiteral("<p>name: <span title='a very long player name'>a very lo…</span></p>");
    html += QStringLiteral("<table width='100%' bgcolor='#0000ff'><tr><td>end</td></tr></table>");
    return html;
}

bool hasColour(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

} // namespace

class TestReportPageView final : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ReportPageView> m_view;

    QImage shown() const { return m_view->viewport()->grab().toImage(); }
    // Lets every painting on the pool end and its strips arrive.
    static void finishPainting()
    {
        for (int round = 0; round < 3; ++round) {
            BackgroundPool::instance()->waitForDone();
            QCoreApplication::processEvents();
        }
    }
    bool showReport(const QString& html, ReportPageView::Place place = ReportPageView::Place::Top)
    {
        QSignalSpy ready(m_view.get(), &ReportPageView::reportReady);
        m_view->showReport(html, place);
        return ready.wait() || ready.size() == 1;
    }

private slots:
    void init()
    {
        m_view = std::make_unique<ReportPageView>();
        QPalette palette = m_view->palette();
        palette.setColor(QPalette::Base, background);
        m_view->setPalette(palette);
        m_view->setMargin(12);
        m_view->resize(600, 400);
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }

    void cleanup() { m_view.reset(); }

    // The report's strips are drawn once painted: the table at its top on the palette's background, its words there
    // to read; the status shown before stays until then.
    void showsTheReportsStrips()
    {
        m_view->showText(QStringLiteral("choose a battle"));
        QSignalSpy ready(m_view.get(), &ReportPageView::reportReady);
        m_view->showReport(longReport(), ReportPageView::Place::Top);
        QCOMPARE(m_view->plainText(), QStringLiteral("choose a battle"));
        QVERIFY(ready.wait());
        const QImage image = shown();
        QCOMPARE(image.pixelColor(2, 2), background);
        QVERIFY(hasColour(image, topColour));
        QVERIFY(!hasColour(image, endColour));
        QVERIFY(m_view->plainText().contains(QStringLiteral("line 149 of the report")));
        // Laid out beside the scroll bar that the report brings, so that it need not be laid out again.
        QTRY_VERIFY(m_view->verticalScrollBar()->isVisible());
        QCOMPARE(m_view->laidOutWidth(), m_view->viewport()->width());
        QVERIFY(m_view->verticalScrollBar()->maximum() > 1000);
    }

    // Every key a reader pages with, and the wheel, scroll the report; its end shows once painted.
    void scrollsToTheEnd()
    {
        QVERIFY(showReport(longReport()));
        QScrollBar* bar = m_view->verticalScrollBar();
        QCOMPARE(bar->value(), 0);
        QTest::keyClick(m_view.get(), Qt::Key_Down);
        QCOMPARE(bar->value(), 20);
        QTest::keyClick(m_view.get(), Qt::Key_PageDown);
        QCOMPARE(bar->value(), 20 + bar->pageStep());
        QTest::keyClick(m_view.get(), Qt::Key_PageUp);
        QCOMPARE(bar->value(), 20);
        QWheelEvent wheel(QPointF(50, 50), m_view->viewport()->mapToGlobal(QPointF(50, 50)), {}, {0, -120},
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_view->viewport(), &wheel);
        QVERIFY(bar->value() > 20);
        QTest::keyClick(m_view.get(), Qt::Key_End);
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(bar->maximum(), m_view->laidOutHeight() - m_view->viewport()->height());
        finishPainting();
        const QImage end = shown();
        QVERIFY(hasColour(end, endColour));
        QVERIFY(!hasColour(end, topColour));
        QTest::keyClick(m_view.get(), Qt::Key_Home);
        QCOMPARE(bar->value(), 0);
    }

    // A new width lays the report out again once it rests, for the width given last, the reader kept at his share of
    // the report; no new report is announced.
    void newWidthLaysOutAgain()
    {
        QVERIFY(showReport(longReport()));
        QScrollBar* bar = m_view->verticalScrollBar();
        bar->setValue(bar->maximum() / 2);
        const double share = double(bar->value()) / m_view->laidOutHeight();
        const int wideHeight = m_view->laidOutHeight();
        QSignalSpy ready(m_view.get(), &ReportPageView::reportReady);

        m_view->resize(400, 400);
        m_view->resize(300, 400);
        QTRY_COMPARE(m_view->laidOutWidth(), m_view->viewport()->width());
        finishPainting();
        QCOMPARE(m_view->laidOutWidth(), m_view->viewport()->width());
        QVERIFY(m_view->laidOutHeight() > wideHeight);
        QVERIFY(qAbs(double(bar->value()) / m_view->laidOutHeight() - share) < 0.02);
        QVERIFY(ready.isEmpty());
        QVERIFY(!shown().isNull());
    }

    // The same report again keeps the reader's place when asked; another report starts at its top.
    void placeOfTheNextReport()
    {
        QVERIFY(showReport(longReport()));
        m_view->verticalScrollBar()->setValue(300);
        QVERIFY(showReport(longReport(QStringLiteral("again")), ReportPageView::Place::Kept));
        QCOMPARE(m_view->verticalScrollBar()->value(), 300);
        QVERIFY(m_view->plainText().contains(QStringLiteral("again")));
        QVERIFY(showReport(longReport(QStringLiteral("other")), ReportPageView::Place::Top));
        QCOMPARE(m_view->verticalScrollBar()->value(), 0);
    }

    // A text said while a report is being painted stays: the report came too late; the text has nothing to scroll.
    void textWinsOverAReportBeingPainted()
    {
        QSignalSpy ready(m_view.get(), &ReportPageView::reportReady);
        m_view->showReport(longReport(), ReportPageView::Place::Top);
        m_view->showText(QStringLiteral("importing"));
        finishPainting();
        QVERIFY(ready.isEmpty());
        QCOMPARE(m_view->plainText(), QStringLiteral("importing"));
        QCOMPARE(m_view->laidOutWidth(), 0);
        QCOMPARE(m_view->verticalScrollBar()->maximum(), 0);
        QVERIFY(!hasColour(shown(), topColour));
    }

    // A name cut short shows whole in its tooltip, where the layout put it.
    void showsTheReportsTooltips()
    {
        QVERIFY(showReport(longReport()));
        ReportStrips::Look look;
        look.width = m_view->laidOutWidth();
        look.font = m_view->font();
        look.palette = m_view->palette();
        look.background = background;
        look.margin = 12;
        auto shownScreen = std::make_shared<QSemaphore>(1);
        QFuture<ReportStrips::Part> painting = QtConcurrent::run(ReportStrips::paint, m_view->html(), ReportImages(),
                                                                 look, ReportStrips::Reader{0, 400, 0}, shownScreen);
        const QList<ReportStrips::Tip> tips = painting.resultAt(0).layout->tips;
        painting.waitForFinished();
        QCOMPARE(tips.size(), 1);
        QCOMPARE(tips.first().text, QStringLiteral("a very long player name"));
        QVERIFY(!tips.first().area.isEmpty());

        QScrollBar* bar = m_view->verticalScrollBar();
        bar->setValue(tips.first().area.top() - 100);
        const QPoint at = tips.first().area.center() - QPoint(0, bar->value());
        QHelpEvent help(QEvent::ToolTip, at, m_view->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(m_view->viewport(), &help);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("a very long player name"));
        QToolTip::hideText();
    }
};

QTEST_MAIN(TestReportPageView)
#include "tst_reportpageview.moc"

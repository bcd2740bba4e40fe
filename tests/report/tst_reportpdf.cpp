#include "replay/replaycontent.h"
#include "replay/replayparser.h"
#include "report/reportpdf.h"

#include <QDir>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// What a reader sees is judged on the pages as a screen shows them at about this resolution.
constexpr qreal renderDpi = 110;
constexpr qreal pointsPerInch = 72;
// The smallest type that still reads on paper.
constexpr qreal smallestReadablePoints = 6.5;
// A word's box from the PDF and the box that FreeType gives the same word may differ by rounding.
constexpr qreal boxRoundingAllowance = 0.98;
// WCAG's least contrast for large text and graphics. At 110 dpi a thin stroke of body text never reaches its full
// colour, so the 4.5 of body text would measure the anti-aliasing rather than the colours chosen.
constexpr qreal leastInkContrast = 3.0;
// The share of a word's box, its most distinct pixels, taken as the word's ink.
constexpr int inkShareDivisor = 20;
constexpr int backgroundRingPixels = 2;

constexpr QSizeF a4Points(595.28, 841.89);
constexpr qreal pageSizeTolerance = 1.0;
constexpr qreal topMarginPoints = 15 / 25.4 * 72;
// A repeated header row sits in the first line of the page's body.
constexpr qreal headerRowReach = 25;

const QStringList paperFamilies{u"Segoe UI"_s, u"DejaVu Sans"_s};
const QString timelineHeading = u"Хронологія бою"_s;
const QString timelineHeader = u"Час"_s;
const QString pageNumber = u"Сторінка %1 з %2"_s;

// A word is a run of non-space characters with a letter, a digit or a symbol such as ✔; a lone separator (·, /, -)
// is a dot or a dash whose ink box says nothing about the size of the type.
const QRegularExpression tokenPattern(u"\\S+"_s);
const QRegularExpression wordPattern(u"[\\p{L}\\p{N}\\p{So}]"_s);
// An event's time in the timeline, "02:53"; the footer's time of day has seconds too.
const QRegularExpression eventTimePattern(u"^\\d{2}:\\d{2}$"_s);

QDir replaysFolder()
{
    return QDir(QStringLiteral(VARNHOLT_REPLAYS_DIR));
}

double channelLuminance(int channel)
{
    const double value = channel / 255.0;
    return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

double luminance(QRgb colour)
{
    return 0.2126 * channelLuminance(qRed(colour)) + 0.7152 * channelLuminance(qGreen(colour)) +
           0.0722 * channelLuminance(qBlue(colour));
}

double contrastRatio(double first, double second)
{
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

// The page on white paper: Qt Pdf leaves the page transparent where nothing is drawn.
QImage renderedPage(QPdfDocument& pdf, int page)
{
    const QSize size = (pdf.pagePointSize(page) * renderDpi / pointsPerInch).toSize();
    QImage paper(size, QImage::Format_RGB32);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    painter.drawImage(0, 0, pdf.render(page, size));
    return paper;
}

QRect pixelBox(const QRectF& points, const QImage& page)
{
    const qreal scale = renderDpi / pointsPerInch;
    return QRectF(points.topLeft() * scale, points.bottomRight() * scale).toAlignedRect().intersected(page.rect());
}

// The colour most of the box and a thin ring around it have: what the word is printed on.
QRgb backgroundOf(const QImage& page, const QRect& box)
{
    QHash<QRgb, int> counts;
    const QRect surroundings =
        box.adjusted(-backgroundRingPixels, -backgroundRingPixels, backgroundRingPixels, backgroundRingPixels)
            .intersected(page.rect());
    for (int y = surroundings.top(); y <= surroundings.bottom(); ++y) {
        for (int x = surroundings.left(); x <= surroundings.right(); ++x)
            ++counts[page.pixel(x, y) & RGB_MASK];
    }
    const auto most = std::max_element(counts.cbegin(), counts.cend());
    return most == counts.cend() ? qRgb(255, 255, 255) : most.key();
}

// How far the word's ink stands out: the mean contrast with the background of the box's most distinct
// twentieth of pixels, the cores of its strokes.
double inkContrast(const QImage& page, const QRect& box)
{
    const double background = luminance(backgroundOf(page, box));
    std::vector<double> contrasts;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            contrasts.push_back(contrastRatio(luminance(page.pixel(x, y)), background));
    }
    if (contrasts.empty())
        return 1;
    const size_t inkPixels = std::max<size_t>(1, contrasts.size() / inkShareDivisor);
    std::partial_sort(contrasts.begin(), contrasts.begin() + qsizetype(inkPixels), contrasts.end(), std::greater<>());
    double sum = 0;
    for (size_t i = 0; i < inkPixels; ++i)
        sum += contrasts[i];
    return sum / double(inkPixels);
}

// The height, in points, of the word's glyphs set in the smallest readable type: a word's box in the PDF holds its
// glyphs only, so "на" is lower than "Гравець" in the same type, and each word is measured against itself.
qreal smallestReadableHeight(const QString& word)
{
    constexpr int dotsPerPoint = 10;
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMetre = qRound(pointsPerInch * dotsPerPoint / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        return image;
    }();
    QFont font;
    font.setFamilies(paperFamilies);
    font.setPointSizeF(smallestReadablePoints);
    return QFontMetricsF(font, &device).tightBoundingRect(word).height() / dotsPerPoint;
}

struct Word
{
    QString text;
    QRectF box; // points, from the page's top left
};

// A stretch of a page's text, as indexes into it.
struct TextSpan
{
    qsizetype start = 0;
    qsizetype length = 0;
};

enum class SpanKind
{
    Page,
    Line,
};

// The box of each non-space character of the span, in order; empty when the PDF's boxes do not pair off with the
// characters (a ligature such as "fi" has one box for two). Each question to the PDF reads the whole page again, so
// a page or a line is asked at once where it can be.
QList<QRectF> characterBoxes(QPdfDocument& pdf, int page, const QString& text, TextSpan span)
{
    const QString characters = text.mid(span.start, span.length);
    const qsizetype inked = std::count_if(characters.cbegin(), characters.cend(), [](QChar c) { return !c.isSpace(); });
    const QList<QPolygonF> bounds = pdf.getSelectionAtIndex(page, int(span.start), int(span.length)).bounds();
    if (bounds.size() != inked)
        return {};
    QList<QRectF> boxes;
    for (const QPolygonF& bound : bounds)
        boxes.append(bound.boundingRect());
    return boxes;
}

void addWordsOf(QList<Word>& words, QPdfDocument& pdf, int page, const QString& text, TextSpan span, SpanKind kind);

void addWordsOfLines(QList<Word>& words, QPdfDocument& pdf, int page, const QString& text, TextSpan span)
{
    static const QRegularExpression linePattern(u"[^\\r\\n]+"_s);
    const QString spanText = text.mid(span.start, span.length);
    for (auto it = linePattern.globalMatch(spanText); it.hasNext();) {
        const QRegularExpressionMatch line = it.next();
        addWordsOf(words, pdf, page, text, {span.start + line.capturedStart(), line.capturedLength()}, SpanKind::Line);
    }
}

void addWordsOf(QList<Word>& words, QPdfDocument& pdf, int page, const QString& text, TextSpan span, SpanKind kind)
{
    const QList<QRectF> boxes = characterBoxes(pdf, page, text, span);
    if (boxes.isEmpty() && kind == SpanKind::Page) {
        addWordsOfLines(words, pdf, page, text, span);
        return;
    }
    const QString spanText = text.mid(span.start, span.length);
    // Only spaces lie between tokens, so a token's first box follows those of the tokens before it.
    qsizetype boxesBefore = 0;
    for (auto it = tokenPattern.globalMatch(spanText); it.hasNext();) {
        const QRegularExpressionMatch token = it.next();
        const qsizetype firstBox = boxesBefore;
        boxesBefore += token.capturedLength();
        if (!token.captured().contains(wordPattern))
            continue;
        QRectF box;
        if (boxes.isEmpty()) {
            box = pdf.getSelectionAtIndex(page, int(span.start + token.capturedStart()), int(token.capturedLength()))
                      .boundingRectangle();
        } else {
            for (qsizetype i = firstBox; i < firstBox + token.capturedLength(); ++i)
                box = box.united(boxes.at(i));
        }
        words.append({token.captured(), box});
    }
}

QList<Word> wordsOf(QPdfDocument& pdf, int page)
{
    QList<Word> words;
    const QString text = pdf.getAllText(page).text();
    addWordsOf(words, pdf, page, text, {0, text.size()}, SpanKind::Page);
    return words;
}

// Every word of the page that a reader would miss: too faint against what it is printed on, or too small.
QStringList unreadableWords(QPdfDocument& pdf, int page, const QList<Word>& words)
{
    const QImage paper = renderedPage(pdf, page);
    QStringList unreadable;
    for (const Word& word : words) {
        const double contrast = inkContrast(paper, pixelBox(word.box, paper));
        const qreal smallest = smallestReadableHeight(word.text) * boxRoundingAllowance;
        if (contrast < leastInkContrast || word.box.height() < smallest)
            unreadable.append(u"page %1: \"%2\" contrast %3, %4 pt high (at least %5)"_s.arg(page + 1)
                                  .arg(word.text)
                                  .arg(contrast, 0, 'f', 2)
                                  .arg(word.box.height(), 0, 'f', 1)
                                  .arg(smallest, 0, 'f', 1));
    }
    return unreadable;
}

int pageOf(QPdfDocument& pdf, const QString& text)
{
    for (int page = 0; page < pdf.pageCount(); ++page) {
        if (pdf.getAllText(page).text().contains(text))
            return page;
    }
    return -1;
}

const Word* findWord(const QList<Word>& words, const QString& text)
{
    const auto found = std::find_if(words.cbegin(), words.cend(), [&](const Word& word) { return word.text == text; });
    return found == words.cend() ? nullptr : &*found;
}

bool holdsTimelineRows(const QList<Word>& words)
{
    return std::any_of(words.cbegin(), words.cend(),
                       [](const Word& word) { return eventTimePattern.match(word.text).hasMatch(); });
}

} // namespace

class TestReportPdf final : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QHash<QString, QString> m_printed;
    // The words of each printed page, by file and page: reading them from the PDF takes a while.
    QHash<QString, QList<Word>> m_words;

    const QList<Word>& wordsOnPage(QPdfDocument& pdf, const QString& path, int page)
    {
        const QString key = path + u'#' + QString::number(page);
        if (!m_words.contains(key))
            m_words.insert(key, wordsOf(pdf, page));
        return m_words[key];
    }

    // The replay's report printed once, for all tests that read it; empty when the replay gives no report.
    QString printedReport(const QString& file)
    {
        if (!m_printed.contains(file)) {
            const ParsedReplay replay = ReplayParser().parseReplay(replaysFolder().filePath(file)).value();
            const QString pdf = m_dir.filePath(file + u".pdf"_s);
            const bool printed = ReplayContent::isUsable(replay) && ReportPdf::printReport(replay, pdf);
            m_printed.insert(file, printed ? pdf : QString());
        }
        return m_printed.value(file);
    }

    static bool loads(QPdfDocument& pdf, const QString& path)
    {
        return pdf.load(path) == QPdfDocument::Error::None && pdf.pageCount() > 0;
    }

    static void addReplayRows()
    {
        QTest::addColumn<QString>("file");
        const QStringList files = replaysFolder().entryList({u"*.wotreplay"_s}, QDir::Files, QDir::Name);
        QVERIFY2(!files.isEmpty(), qPrintable(replaysFolder().path()));
        for (const QString& file : files)
            QTest::newRow(qPrintable(file)) << file;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void everyWordReads_data() { addReplayRows(); }

    // Every word on every page, as rendered, stands out from what it is printed on and is set in readable type.
    void everyWordReads()
    {
        QFETCH(QString, file);
        const QString path = printedReport(file);
        QVERIFY2(!path.isEmpty(), "every real replay prints a report");
        QPdfDocument pdf;
        QVERIFY(loads(pdf, path));
        for (int page = 0; page < pdf.pageCount(); ++page) {
            const QList<Word>& words = wordsOnPage(pdf, path, page);
            QVERIFY(!words.isEmpty());
            const QStringList unreadable = unreadableWords(pdf, page, words);
            QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.mid(0, 10).join(u'\n')));
        }
    }

    void pagesAreA4WithTheirFooter_data() { addReplayRows(); }

    void pagesAreA4WithTheirFooter()
    {
        QFETCH(QString, file);
        const QString path = printedReport(file);
        QVERIFY2(!path.isEmpty(), "every real replay prints a report");
        QPdfDocument pdf;
        QVERIFY(loads(pdf, path));
        const QString battle =
            ReportPdf::battleLine(ReplayParser().parseReplay(replaysFolder().filePath(file)).value());
        QVERIFY(!battle.isEmpty());
        const int pages = pdf.pageCount();
        for (int page = 0; page < pages; ++page) {
            const QSizeF size = pdf.pagePointSize(page);
            QVERIFY2(std::abs(size.width() - a4Points.width()) < pageSizeTolerance &&
                         std::abs(size.height() - a4Points.height()) < pageSizeTolerance,
                     qPrintable(u"page %1 is %2 x %3 pt"_s.arg(page + 1).arg(size.width()).arg(size.height())));
            const QString text = pdf.getAllText(page).text();
            QVERIFY2(text.contains(battle), qPrintable(u"page %1 lacks \"%2\""_s.arg(page + 1).arg(battle)));
            QVERIFY2(text.contains(pageNumber.arg(page + 1).arg(pages)), qPrintable(text.right(200)));
        }
        QVERIFY(pdf.getAllText(0).text().contains(pageNumber.arg(1).arg(pages)));
        QVERIFY(pdf.getAllText(pages - 1).text().contains(pageNumber.arg(pages).arg(pages)));
    }

    void timelineHeaderOnEveryPageItContinues_data() { addReplayRows(); }

    // The timeline runs over pages; each page it goes on to starts with its header row.
    void timelineHeaderOnEveryPageItContinues()
    {
        QFETCH(QString, file);
        const QString path = printedReport(file);
        QVERIFY2(!path.isEmpty(), "every real replay prints a report");
        QPdfDocument pdf;
        QVERIFY(loads(pdf, path));
        const int headingPage = pageOf(pdf, timelineHeading);
        QVERIFY(headingPage >= 0);
        QVERIFY(pdf.pageCount() > headingPage + 1);
        for (int page = headingPage + 1; page < pdf.pageCount(); ++page) {
            const QList<Word>& words = wordsOnPage(pdf, path, page);
            if (!holdsTimelineRows(words))
                continue;
            const Word* header = findWord(words, timelineHeader);
            QVERIFY2(header, qPrintable(u"page %1 has no header row"_s.arg(page + 1)));
            QVERIFY2(header->box.top() < topMarginPoints + headerRowReach,
                     qPrintable(u"page %1: header at %2 pt"_s.arg(page + 1).arg(header->box.top())));
        }
    }

    void unwritableFileFails()
    {
        const ParsedReplay replay =
            ReplayParser().parseReplay(replaysFolder().filePath(u"1-1_19_0_2-37_caucasus-NA-full.wotreplay"_s)).value();
        // Below a regular file nothing can be created, also for root.
        const QString below = m_dir.filePath(u"file.txt"_s);
        QFile file(below);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(!ReportPdf::printReport(replay, below + u"/report.pdf"_s));
    }
};

QTEST_MAIN(TestReportPdf)
#include "tst_reportpdf.moc"

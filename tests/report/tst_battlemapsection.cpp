#include "replay/replayparser.h"
#include "report/battlemapsection.h"
#include "report/replayreport.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

Q_DECLARE_METATYPE(ReportMedium)

namespace {

const QString caucasus = QStringLiteral("1-1_19_0_2-37_caucasus-NA-full.wotreplay");

ParsedReplay realReplay(const QString& name)
{
    return ReplayParser().parseReplay(QDir(QStringLiteral(VARNHOLT_REPLAYS_DIR)).filePath(name)).value();
}

} // namespace

// The battle map's place in the report: its section, its picture's size, and why a battle has none.
class TestBattleMapSection final : public QObject
{
    Q_OBJECT

private:
    ParsedReplay m_caucasus;

    static void addMedia()
    {
        QTest::addColumn<ReportMedium>("medium");
        QTest::newRow("screen") << ReportMedium::Screen;
        QTest::newRow("print") << ReportMedium::Print;
    }

private slots:
    void initTestCase() { m_caucasus = realReplay(caucasus); }

    void reportShowsTheMapAfterTheComparison_data() { addMedia(); }

    void reportShowsTheMapAfterTheComparison()
    {
        QFETCH(ReportMedium, medium);
        const QString html = ReplayReport::buildHtml(m_caucasus, medium);
        const qsizetype heading = html.indexOf(QStringLiteral(">Карта бою</h2>"));
        QVERIFY(heading > html.indexOf(QStringLiteral("WN8")));
        QVERIFY(heading < html.indexOf(QStringLiteral("Детальний аналіз ігрової поведінки")));

        static const QRegularExpression picture(QStringLiteral("<img src='data:image/png;base64,([^']+)'"));
        const QRegularExpressionMatch match = picture.match(html, heading);
        QVERIFY(match.hasMatch());
        const QImage shown = QImage::fromData(QByteArray::fromBase64(match.captured(1).toLatin1()), "PNG");
        const int drawn = BattleMapSection::drawnPixels(medium);
        QCOMPARE(shown.size(), QSize(drawn, drawn));
    }

    // The window's view takes the picture beside the HTML: the same drawing, under the name the HTML gives it, and no
    // PNG inside.
    void pictureHandedBesideTheHtml()
    {
        ReportImages separate;
        const QString html =
            ReplayReport::buildHtml(m_caucasus, analyzeBattle(m_caucasus), ReportMedium::Screen, separate);
        QCOMPARE(separate.size(), 1);
        QVERIFY(html.contains(QStringLiteral("<img src='%1'").arg(separate.constFirst().name)));
        QVERIFY(!html.contains(QStringLiteral("data:image/png")));
        const int drawn = BattleMapSection::drawnPixels(ReportMedium::Screen);
        QCOMPARE(separate.constFirst().image.size(), QSize(drawn, drawn));
    }

    void reportSaysWhyThereIsNoMap_data()
    {
        QTest::addColumn<bool>("knownArena");
        QTest::addColumn<bool>("positions");
        QTest::addColumn<QString>("notice");
        const QString unknownArena = QStringLiteral("Карта бою недоступна: арену цього бою не знайдено.");
        const QString noPositions = QStringLiteral("Карта бою недоступна: позиції читаються з файлу реплею.");
        QTest::newRow("unknown arena") << false << true << unknownArena;
        QTest::newRow("unknown arena, no positions") << false << false << unknownArena;
        QTest::newRow("stored battle") << true << false << noPositions;
    }

    void reportSaysWhyThereIsNoMap()
    {
        QFETCH(bool, knownArena);
        QFETCH(bool, positions);
        QFETCH(QString, notice);
        ParsedReplay replay = m_caucasus;
        if (!knownArena)
            replay.mapTag = QStringLiteral("nowhere");
        if (!positions)
            replay.positions.reset();
        const QString html = BattleMapSection::html(replay, battleTracks(replay));
        QVERIFY(html.contains(QStringLiteral(">Карта бою</h2>")));
        QVERIFY(html.contains(notice));
        QVERIFY(!html.contains(QStringLiteral("<img")));
    }
};

QTEST_MAIN(TestBattleMapSection)
#include "tst_battlemapsection.moc"

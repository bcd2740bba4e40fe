#include "pictures/battlemap.h"
#include "pictures/heatmapimage.h"

#include <QImage>
#include <QTest>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

constexpr int imageSize = 640; // ten pixels a cell
constexpr int cellPixels = imageSize / MapHeatmap::cellsPerSide;

ArenaGeometry arena()
{
    ArenaGeometry geometry;
    geometry.mapTag = u"02_malinovka"_s;
    geometry.gameplay = u"ctf"_s;
    geometry.box = ArenaBox{-320, -320, 320, 320};
    return geometry;
}

// A heatmap with the busiest cell at column 20, row 40, a quieter one at column 44, row 12, and one place where the
// player was destroyed, in the middle of column 50, row 50.
MapHeatmap heatmap()
{
    MapHeatmap heatmap;
    heatmap.arena = arena();
    heatmap.cellSeconds.fill(0.0f, MapHeatmap::cellsPerSide * MapHeatmap::cellsPerSide);
    heatmap.cellSeconds[40 * MapHeatmap::cellsPerSide + 20] = 400.0f;
    heatmap.cellSeconds[12 * MapHeatmap::cellsPerSide + 44] = 4.0f;
    heatmap.busiestCellSeconds = 400.0f;
    heatmap.destructions = {QPointF(-320 + 505, 320 - 505)};
    return heatmap;
}

QPoint cellCentre(int column, int row)
{
    return QPoint(column * cellPixels + cellPixels / 2, row * cellPixels + cellPixels / 2);
}

int distance(QRgb left, QRgb right)
{
    return std::abs(qRed(left) - qRed(right)) + std::abs(qGreen(left) - qGreen(right)) +
           std::abs(qBlue(left) - qBlue(right));
}

} // namespace

class TestHeatmapImage final : public QObject
{
    Q_OBJECT

private slots:
    // Heat where time was spent, hotter where more; the ground elsewhere; the cross where the player was destroyed.
    void showsTheChosenLayers_data()
    {
        QTest::addColumn<bool>("timeSpent");
        QTest::addColumn<bool>("destructions");

        QTest::newRow("both") << true << true;
        QTest::newRow("where he played") << true << false;
        QTest::newRow("where he was destroyed") << false << true;
    }

    void showsTheChosenLayers()
    {
        QFETCH(bool, timeSpent);
        QFETCH(bool, destructions);

        const QImage image =
            drawMapHeatmap(heatmap(), HeatmapLayers{timeSpent, destructions}, imageSize, ReportMedium::Screen);
        const QImage ground = drawArenaBackground(arena(), 1, imageSize, ReportMedium::Screen);
        QCOMPARE(image.size(), QSize(imageSize, imageSize));

        const QPoint busiest = cellCentre(20, 40);
        const QPoint quiet = cellCentre(44, 12);
        const QPoint empty = cellCentre(30, 30);
        const QPoint wreck = cellCentre(50, 50);
        QCOMPARE(image.pixel(empty), ground.pixel(empty));
        QCOMPARE(image.pixel(busiest) != ground.pixel(busiest), timeSpent);
        QCOMPARE(image.pixel(quiet) != ground.pixel(quiet), timeSpent);
        if (timeSpent) {
            // The busiest cell is drawn in the ramp's hot end, a quiet one nearer its cool end.
            QVERIFY(qRed(image.pixel(busiest)) > qBlue(image.pixel(busiest)));
            QVERIFY(qBlue(image.pixel(quiet)) > qRed(image.pixel(quiet)));
        }
        const QColor wreckColour = battleMapLook(ReportMedium::Screen).wreck;
        QCOMPARE(distance(image.pixel(wreck), wreckColour.rgb()) < distance(ground.pixel(wreck), wreckColour.rgb()),
                 destructions);
    }

    void rampRunsFromTransparentToHot_data()
    {
        QTest::addColumn<double>("share");
        QTest::addColumn<bool>("visible");

        QTest::newRow("no time") << 0.0 << false;
        QTest::newRow("a trace") << 0.001 << true;
        QTest::newRow("half") << 0.5 << true;
        QTest::newRow("the busiest") << 1.0 << true;
    }

    void rampRunsFromTransparentToHot()
    {
        QFETCH(double, share);
        QFETCH(bool, visible);

        const QColor colour = HeatmapImage::rampColour(share);
        QCOMPARE(colour.alpha() > 0, visible);
        if (visible) {
            // Hotter lies further from blue towards red on the colour wheel, and is no more transparent.
            const QColor cooler = HeatmapImage::rampColour(share / 4);
            QVERIFY(colour.hsvHue() < cooler.hsvHue());
            QVERIFY(colour.alpha() >= cooler.alpha());
        }
    }

    void nothingToDrawWithoutAnArena()
    {
        QVERIFY(drawMapHeatmap(MapHeatmap(), HeatmapLayers(), imageSize, ReportMedium::Screen).isNull());
        QVERIFY(drawMapHeatmap(heatmap(), HeatmapLayers(), 0, ReportMedium::Screen).isNull());
    }
};

QTEST_MAIN(TestHeatmapImage)
#include "tst_heatmapimage.moc"

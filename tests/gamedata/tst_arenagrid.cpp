#include "gamedata/arenagrid.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Off centre and not square, so that a swapped axis or edge shows.
ArenaGeometry arena()
{
    ArenaGeometry geometry;
    geometry.box = {100, -300, 900, 700};
    return geometry;
}

} // namespace

class TestArenaGrid final : public QObject
{
    Q_OBJECT

private slots:
    void squareOfPoint_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("z");
        QTest::addColumn<QString>("square");
        QTest::newRow("north-west corner") << 100.0 << 700.0 << u"A1"_s;
        QTest::newRow("north-east corner") << 900.0 << 700.0 << u"A10"_s;
        QTest::newRow("south-west corner") << 100.0 << -300.0 << u"K1"_s;
        QTest::newRow("south-east corner") << 900.0 << -300.0 << u"K10"_s;
        QTest::newRow("centre") << 500.0 << 200.0 << u"F6"_s;
        QTest::newRow("just north-west of the centre") << 499.9 << 200.1 << u"E5"_s;
        QTest::newRow("line between columns") << 180.0 << 650.0 << u"A2"_s;
        QTest::newRow("row after H") << 150.0 << -250.0 + 100.0 << u"J1"_s;
        QTest::newRow("just west") << 99.99 << 200.0 << QString();
        QTest::newRow("just east") << 900.01 << 200.0 << QString();
        QTest::newRow("just north") << 500.0 << 700.01 << QString();
        QTest::newRow("just south") << 500.0 << -300.01 << QString();
        QTest::newRow("not a number") << qQNaN() << 0.0 << QString();
    }

    void squareOfPoint()
    {
        QFETCH(double, x);
        QFETCH(double, z);
        QFETCH(QString, square);
        QCOMPARE(ArenaGrid::gridSquare(arena(), x, z), square);
    }

    void squareBoxesTileTheArena_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<ArenaBox>("box");
        QTest::newRow("A1") << 0 << 0 << ArenaBox{100, 600, 180, 700};
        QTest::newRow("K10") << 9 << 9 << ArenaBox{820, -300, 900, -200};
        QTest::newRow("C7") << 2 << 6 << ArenaBox{580, 400, 660, 500};
    }

    void squareBoxesTileTheArena()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(ArenaBox, box);
        const ArenaBox square = ArenaGrid::squareBox(arena().box, {row, column});
        QCOMPARE(square, box);
        // The box's own centre lies in the square it was made for.
        const std::optional<GridSquare> found =
            ArenaGrid::squareAt(arena().box, (square.minX + square.maxX) / 2, (square.minZ + square.maxZ) / 2);
        QCOMPARE(found, (std::optional<GridSquare>(GridSquare{row, column})));
        QCOMPARE(ArenaGrid::squareName({row, column}), QString::fromLatin1(QTest::currentDataTag()));
    }

    void squareOffTheGridHasNoName()
    {
        QCOMPARE(ArenaGrid::squareName({10, 0}), QString());
        QCOMPARE(ArenaGrid::squareName({0, -1}), QString());
    }
};

QTEST_GUILESS_MAIN(TestArenaGrid)
#include "tst_arenagrid.moc"

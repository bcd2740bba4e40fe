#include "gamedata/arenagrid.h"

#include <QStringView>

#include <algorithm>
#include <cmath>

namespace {

// The game leaves out "I", which reads like the column "1".
constexpr QStringView rowLetters = u"ABCDEFGHJK";

// Which of the ten bands along one side `offset` falls in; the far edge belongs to the last band.
int bandOf(double offset, double span)
{
    const int band = static_cast<int>(std::floor(offset * ArenaGrid::squaresPerSide / span));
    return std::clamp(band, 0, ArenaGrid::squaresPerSide - 1);
}

bool isOnGrid(GridSquare square)
{
    return square.row >= 0 && square.row < ArenaGrid::squaresPerSide && square.column >= 0 &&
           square.column < ArenaGrid::squaresPerSide;
}

} // namespace

namespace ArenaGrid {

std::optional<GridSquare> squareAt(const ArenaBox& box, double x, double z)
{
    if (!box.contains(x, z) || !(box.width() > 0 && box.depth() > 0))
        return std::nullopt;
    return GridSquare{bandOf(box.maxZ - z, box.depth()), bandOf(x - box.minX, box.width())};
}

QString squareName(GridSquare square)
{
    if (!isOnGrid(square))
        return {};
    return rowLetters.at(square.row) + QString::number(square.column + 1);
}

QString gridSquare(const ArenaGeometry& arena, double x, double z)
{
    const std::optional<GridSquare> square = squareAt(arena.box, x, z);
    return square ? squareName(*square) : QString();
}

ArenaBox squareBox(const ArenaBox& box, GridSquare square)
{
    const double width = box.width() / squaresPerSide;
    const double depth = box.depth() / squaresPerSide;
    const double minX = box.minX + square.column * width;
    const double maxZ = box.maxZ - square.row * depth;
    return {minX, maxZ - depth, minX + width, maxZ};
}

} // namespace ArenaGrid

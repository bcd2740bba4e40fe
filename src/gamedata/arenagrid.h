#pragma once

#include "gamedata/arenatable.h"

#include <QString>

#include <optional>

// One square of the game's minimap grid, counted from 0: row 0 is the north edge's row "A", column 0 the west edge's
// column "1".
struct GridSquare
{
    int row = 0;
    int column = 0;

    friend bool operator==(const GridSquare&, const GridSquare&) = default;
};

// The game's minimap grid: 10 x 10 equal squares over the arena's box, rows A-K without I from the north edge (max z)
// down, columns 1-10 from the west edge (min x). "A1" is the corner (min x, max z), "K10" the corner (max x, min z).
// A point on a line between squares belongs to the square east or south of it; one on the box's own edge to the
// square inside.
namespace ArenaGrid {

inline constexpr int squaresPerSide = 10;

// The square under a point; nothing outside the box.
std::optional<GridSquare> squareAt(const ArenaBox& box, double x, double z);
// {0, 0} -> "A1", {9, 9} -> "K10"; empty for a square off the grid.
QString squareName(GridSquare square);
// The name of the square under a point; empty outside the box.
QString gridSquare(const ArenaGeometry& arena, double x, double z);
// The square's own box in world metres, for drawing it.
ArenaBox squareBox(const ArenaBox& box, GridSquare square);

} // namespace ArenaGrid

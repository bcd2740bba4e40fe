/*
 * Draws a heatmap of a player's time on one arena. The arena's ground comes first, from the battle
 * map's drawing. Over it goes an image with one pixel per cell, coloured through rampColour and
 * stretched smoothly to the map's size. Last come wreck crosses at each place the player was
 * destroyed. rampColour takes the square root of the share, then interpolates linearly between
 * four fixed stops.
 */
#include "pictures/heatmapimage.h"

#include "pictures/battlemap.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The team whose bases take the friendly colour: block 0's team 1.
constexpr int friendlyColouredTeam = 1;

// A point on the colour ramp: the square-rooted share at which its colour applies exactly.
struct RampStop
{
    double share;
    QColor colour;
};

// The stops rise in share from 0 to 1, and rampColour's search depends on that order.
const std::array<RampStop, 4> rampStops{{
    {0.0, QColor(0x2c, 0x7b, 0xb6, 110)},
    {0.35, QColor(0x00, 0xd0, 0xd0, 150)},
    {0.7, QColor(0xff, 0xe0, 0x40, 190)},
    {1.0, QColor(0xff, 0x30, 0x20, 230)},
}};

int between(int from, int to, double share)
{
    // Example: from alpha 110 to 150 at share 0.25 gives qRound(120) = 120.
    return qRound(from + (to - from) * share);
}

QColor blend(const QColor& from, const QColor& to, double share)
{
    return QColor(between(from.red(), to.red(), share), between(from.green(), to.green(), share),
                  between(from.blue(), to.blue(), share), between(from.alpha(), to.alpha(), share));
}

// One pixel per cell, premultiplied as the painter blends it.
QImage cellImage(const MapHeatmap& heatmap)
{
    constexpr int side = MapHeatmap::cellsPerSide;
    QImage cells(side, side, QImage::Format_ARGB32_Premultiplied);
    cells.fill(Qt::transparent);
    // A heatmap with no time anywhere stays fully transparent, which also keeps the division below
    // from dividing by zero.
    if (heatmap.busiestCellSeconds <= 0)
        return cells;
    for (int row = 0; row < side; ++row) {
        auto* line = reinterpret_cast<QRgb*>(cells.scanLine(row));
        for (int column = 0; column < side; ++column) {
            const float seconds = heatmap.secondsAt(column, row);
            // Cells without time stay transparent. Every other cell gets the ramp colour of its
            // share of the busiest cell, premultiplied to match the image format.
            if (seconds > 0)
                line[column] = qPremultiply(HeatmapImage::rampColour(seconds / heatmap.busiestCellSeconds).rgba());
        }
    }
    return cells;
}

} // namespace

namespace HeatmapImage {

QColor rampColour(double share)
{
    // The negated test also catches NaN, so NaN, zero and negative shares are all transparent.
    if (!(share > 0))
        return QColor(Qt::transparent);
    // Shares over 1 are clamped first. Example: share 0.25 gives 0.5, which falls between stops
    // 0.35 and 0.7, so the colour is (0.5 - 0.35) / 0.35 ≈ 0.43 of the way from the second stop to
    // the third.
    const double scaled = std::sqrt(std::min(share, 1.0));
    for (std::size_t index = 1; index < rampStops.size(); ++index) {
        const RampStop& upper = rampStops.at(index);
        if (scaled <= upper.share) {
            const RampStop& lower = rampStops.at(index - 1);
            return blend(lower.colour, upper.colour, (scaled - lower.share) / (upper.share - lower.share));
        }
    }
    return rampStops.back().colour;
}

} // namespace HeatmapImage

QImage drawMapHeatmap(const MapHeatmap& heatmap, HeatmapLayers layers, int sizePixels, ReportMedium medium)
{
    if (!heatmap.arena || sizePixels < 1)
        return {};
    QImage image = drawArenaBackground(*heatmap.arena, friendlyColouredTeam, sizePixels, medium);
    QPainter painter(&image);
    if (layers.timeSpent) {
        // The cell image has only cellsPerSide pixels a side, so smooth scaling blends
        // neighbouring cells instead of showing blocks.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(0, 0, sizePixels, sizePixels), cellImage(heatmap));
    }
    if (layers.destructions) {
        painter.setRenderHint(QPainter::Antialiasing);
        const ArenaBox& box = heatmap.arena->box;
        const BattleMapLook& look = battleMapLook(medium);
        // Destruction places are world x/z and are mapped to image pixels before each cross is
        // drawn.
        for (const QPointF& place : heatmap.destructions)
            BattleMap::drawWreckCross(painter, box, sizePixels, look, BattleMap::imagePoint(box, place, sizePixels));
    }
    // The painter is ended before the image is returned, so all drawing is finished on it.
    painter.end();
    return image;
}

/*
 * Draws battle maps into square images. drawArenaBackground paints the background, grid, labels,
 * bases, spawns and control points. drawBattleMap adds, on top of that, the other vehicles' marks,
 * then the recorder's wreck cross, path and damage events. Every position goes through
 * BattleMap::imagePoint, and sizes are shares of the image side, never below one pixel. A screen
 * look and a print look are chosen by ReportMedium.
 */
#include "pictures/battlemap.h"

#include "gamedata/arenagrid.h"
#include "pictures/outcomecolours.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Sizes as shares of the map's side, so that a map of any size looks the same.
constexpr qreal markShare = 1.0 / 60;
constexpr qreal baseShare = 1.0 / 55;
constexpr qreal spawnShare = 1.0 / 110;
constexpr qreal eventShare = 1.0 / 200;
constexpr qreal pathWidthShare = 1.0 / 300;
constexpr qreal labelShare = 1.0 / 38;
constexpr qreal labelInsetShare = 1.0 / 170;
// The floor used by Canvas::share. Example: a 200 px map with pathWidthShare gives 0.67 px, which
// is raised to 1.
constexpr qreal smallestStroke = 1.0;

// classMark falls back to the last entry for a class that is not listed; scale multiplies the base
// mark size.
const std::array<ClassMark, 6> marks{{
    {VehicleClass::Light, MarkShape::Diamond, 1.1},
    {VehicleClass::Medium, MarkShape::Circle, 1.0},
    {VehicleClass::Heavy, MarkShape::Square, 1.0},
    {VehicleClass::TankDestroyer, MarkShape::Triangle, 1.1},
    {VehicleClass::Artillery, MarkShape::Square, 0.6},
    {VehicleClass::Unknown, MarkShape::Circle, 0.6},
}};

const BattleMapLook screenLook{
    .background = QColor(0x1b, 0x20, 0x26),
    .grid = QColor(0x4a, 0x55, 0x63),
    .gridLabel = QColor(0x9a, 0xa6, 0xb4),
    .friendly = QColor(OutcomeColours::victory.screen),
    .enemy = QColor(OutcomeColours::defeat.screen),
    .neutral = QColor(0xd8, 0xd8, 0xd8),
    .outline = QColor(0x10, 0x10, 0x10),
    .wreck = QColor(0xf2, 0xf2, 0xf2),
    .pathStart = QColor(0x3a, 0x5a, 0x7a),
    .pathEnd = QColor(0x5c, 0xc8, 0xff),
    .damageDealt = QColor(0xff, 0xd1, 0x66),
    .damageReceived = QColor(0xff, 0x3b, 0x3b),
};

const BattleMapLook printLook{
    .background = QColor(Qt::white),
    .grid = QColor(0xa8, 0xb2, 0xbe),
    .gridLabel = QColor(0x55, 0x5f, 0x6b),
    .friendly = QColor(OutcomeColours::victory.paper),
    .enemy = QColor(OutcomeColours::defeat.paper),
    .neutral = QColor(0x70, 0x70, 0x70),
    .outline = QColor(Qt::white),
    .wreck = QColor(0x1a, 0x1a, 0x1a),
    .pathStart = QColor(0xbc, 0xd6, 0xf0),
    .pathEnd = QColor(0x0b, 0x4f, 0x9c),
    .damageDealt = QColor(0xe0, 0xa8, 0x00),
    .damageReceived = QColor(0xd5, 0x00, 0x00),
};

// Row letters from the north edge down: the game leaves out I.
const QString rowLetters = QStringLiteral("ABCDEFGHJK");

// Linear mix of each colour channel: share 0 gives from, 1 gives to. The result is opaque, since
// fromRgbF defaults alpha to 1.
QColor blend(const QColor& from, const QColor& to, qreal share)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                            float(from.greenF() + (to.greenF() - from.greenF()) * share),
                            float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

// What one drawing needs: the painter, the arena, the size and the look.
struct Canvas
{
    QPainter& painter;
    const ArenaBox& box;
    int size;
    const BattleMapLook& look;

    // The world's x and z become the image's x and y.
    QPointF point(QPointF world) const { return BattleMap::imagePoint(box, world, size); }
    QPointF point(const PositionSample& sample) const { return point(QPointF(sample.x, sample.z)); }
    // Example: on a 600 px map, markShare gives 10 px.
    qreal share(qreal fraction) const { return std::max(smallestStroke, size * fraction); }
};

// The team's colour: the recorder's team green. A battle without a recorder takes team 1 as his.
QColor teamColour(int team, int recorderTeam, const BattleMapLook& look)
{
    // Example: with recorderTeam 0, team 1 is drawn friendly and team 2 enemy.
    return team == (recorderTeam == 0 ? 1 : recorderTeam) ? look.friendly : look.enemy;
}

void drawGrid(const Canvas& canvas)
{
    canvas.painter.setPen(QPen(canvas.look.grid, 1));
    // Counting from 0 up to and including squaresPerSide draws both outer edges, one more line
    // than there are squares.
    for (int index = 0; index <= ArenaGrid::squaresPerSide; ++index) {
        const qreal offset = BattleMap::gridLineOffset(index, canvas.size);
        canvas.painter.drawLine(QPointF(offset, 0), QPointF(offset, canvas.size));
        canvas.painter.drawLine(QPointF(0, offset), QPointF(canvas.size, offset));
    }
}

// Letters down the west edge, inside column 1; numbers along the north edge, inside row A.
void drawGridLabels(const Canvas& canvas)
{
    // Fonts need a QGuiApplication; under a plain core application the labels are left out and the
    // rest is drawn.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    QFont font;
    // Example: 380 px × 1/38 gives 10 px; small maps stay at 6 px at least.
    font.setPixelSize(std::max(6, qRound(canvas.size * labelShare)));
    font.setBold(true);
    canvas.painter.setFont(font);
    canvas.painter.setPen(canvas.look.gridLabel);
    const qreal square = qreal(canvas.size) / ArenaGrid::squaresPerSide;
    const qreal inset = canvas.share(labelInsetShare);
    for (int index = 0; index < ArenaGrid::squaresPerSide; ++index) {
        const QRectF rowCell(inset, index * square, square, square);
        canvas.painter.drawText(rowCell, Qt::AlignLeft | Qt::AlignVCenter, rowLetters.at(index));
        const QRectF columnCell(index * square, inset, square, square);
        canvas.painter.drawText(columnCell, Qt::AlignHCenter | Qt::AlignTop, QString::number(index + 1));
    }
}

void drawBases(const Canvas& canvas, const ArenaGeometry& arena, int recorderTeam)
{
    const qreal half = canvas.share(baseShare) / 2;
    canvas.painter.setPen(QPen(canvas.look.outline, canvas.share(1.0 / 500)));
    // Team numbers 1 and 2 match index 0 and 1 of bases and spawns.
    for (int teamIndex = 0; teamIndex < 2; ++teamIndex) {
        const QColor colour = teamColour(teamIndex + 1, recorderTeam, canvas.look);
        canvas.painter.setBrush(colour);
        for (const QPointF& base : arena.bases.at(teamIndex)) {
            const QPointF centre = canvas.point(base);
            canvas.painter.drawRect(QRectF(centre.x() - half, centre.y() - half, 2 * half, 2 * half));
        }
        const qreal spawnRadius = canvas.share(spawnShare) / 2;
        for (const QPointF& spawn : arena.spawns.at(teamIndex))
            canvas.painter.drawEllipse(canvas.point(spawn), spawnRadius, spawnRadius);
    }
    // Control points take the same half size as bases, so the circle's diameter equals a base's
    // side.
    canvas.painter.setBrush(canvas.look.neutral);
    for (const QPointF& point : arena.controlPoints)
        canvas.painter.drawEllipse(canvas.point(point), half, half);
}

QPolygonF markPolygon(MarkShape shape, QPointF centre, qreal half)
{
    const qreal x = centre.x();
    const qreal y = centre.y();
    switch (shape) {
    case MarkShape::Diamond:
        return QPolygonF{{x, y - half}, {x + half, y}, {x, y + half}, {x - half, y}};
    case MarkShape::Triangle:
        return QPolygonF{{x, y - half}, {x + half, y + half * 0.8}, {x - half, y + half * 0.8}};
    case MarkShape::Square:
    case MarkShape::Circle:
        break;
    }
    // Square is the default here; Circle also lands here, but drawMark draws circles as ellipses
    // and never uses this polygon.
    return QPolygonF{{x - half, y - half}, {x + half, y - half}, {x + half, y + half}, {x - half, y + half}};
}

void drawMark(const Canvas& canvas, VehicleClass vehicleClass, QPointF centre, const QColor& colour)
{
    const ClassMark mark = classMark(vehicleClass);
    // Example: on a 600 px map a Light mark has half 10 × 1.1 / 2 = 5.5 px.
    const qreal half = canvas.share(markShare) * mark.scale / 2;
    canvas.painter.setPen(QPen(canvas.look.outline, canvas.share(1.0 / 600)));
    canvas.painter.setBrush(colour);
    if (mark.shape == MarkShape::Circle)
        canvas.painter.drawEllipse(centre, half, half);
    else
        canvas.painter.drawPolygon(markPolygon(mark.shape, centre, half));
}

void drawCross(const Canvas& canvas, QPointF centre)
{
    // Each arm reaches 0.45 of the mark size, so the cross spans 0.9 of a mark.
    const qreal half = canvas.share(markShare) * 0.45;
    canvas.painter.setPen(QPen(canvas.look.wreck, canvas.share(1.0 / 400), Qt::SolidLine, Qt::RoundCap));
    canvas.painter.drawLine(centre + QPointF(-half, -half), centre + QPointF(half, half));
    canvas.painter.drawLine(centre + QPointF(-half, half), centre + QPointF(half, -half));
}

// A destroyed vehicle lies where it was destroyed; any other at its last sample.
void drawOtherVehicles(const Canvas& canvas, const BattleTracks& tracks)
{
    const int recorderTeam = tracks.recorderTeam();
    for (const VehicleTrack& track : tracks.vehicles) {
        // The recorder is shown by his path instead, and a track without samples has no place.
        if (track.recorder || track.samples.isEmpty())
            continue;
        // The place of destruction wins over the last sample.
        const PositionSample last = track.destroyedAt.value_or(track.samples.constLast());
        const QPointF centre = canvas.point(last);
        drawMark(canvas, track.vehicleClass, centre, teamColour(track.team, recorderTeam, canvas.look));
        if (track.destroyedAt)
            drawCross(canvas, centre);
    }
}

// Segment by segment, each in its share of the way from the start's colour to the end's.
void drawPath(const Canvas& canvas, const VehicleTrack& recorder)
{
    const QList<PositionSample>& samples = recorder.samples;
    if (samples.size() < 2)
        return;
    const qreal width = canvas.share(pathWidthShare);
    for (qsizetype index = 1; index < samples.size(); ++index) {
        // Example: with 5 samples, the four segments take shares 0.25, 0.5, 0.75 and 1, so the
        // last segment is fully the end colour.
        const qreal share = qreal(index) / qreal(samples.size() - 1);
        const QColor colour = blend(canvas.look.pathStart, canvas.look.pathEnd, share);
        canvas.painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        canvas.painter.drawLine(canvas.point(samples.at(index - 1)), canvas.point(samples.at(index)));
    }
}

void drawDamageEvents(const Canvas& canvas, const VehicleTrack& recorder, const QList<ShotEvent>& shotEvents)
{
    const qreal radius = canvas.share(eventShare);
    for (const ShotEvent& event : shotEvents) {
        if (event.damage <= 0)
            continue;
        const bool dealt = event.attackerId == recorder.entityId;
        const bool received = event.targetId == recorder.entityId;
        // The mark goes where the recorder was at the event's time, whether he dealt the hit or
        // took it.
        const std::optional<PositionSample> place = BattleMap::sampleAt(recorder, event.timestamp);
        if ((!dealt && !received) || !place)
            continue;
        const QPointF centre = canvas.point(*place);
        // A filled dot for damage dealt and a ring for damage received; a hit on himself counts as
        // dealt.
        if (dealt) {
            canvas.painter.setPen(Qt::NoPen);
            canvas.painter.setBrush(canvas.look.damageDealt);
        } else {
            canvas.painter.setPen(QPen(canvas.look.damageReceived, canvas.share(1.0 / 400)));
            canvas.painter.setBrush(Qt::NoBrush);
        }
        canvas.painter.drawEllipse(centre, radius, radius);
    }
}

} // namespace

// Any medium other than Print gets the screen look.
const BattleMapLook& battleMapLook(ReportMedium medium)
{
    return medium == ReportMedium::Print ? printLook : screenLook;
}

std::span<const ClassMark> classMarks()
{
    return marks;
}

ClassMark classMark(VehicleClass vehicleClass)
{
    const auto found = std::find_if(marks.cbegin(), marks.cend(), [vehicleClass](const ClassMark& mark) {
        return mark.vehicleClass == vehicleClass;
    });
    // A class not in the table gets the last entry, the Unknown mark.
    return found == marks.cend() ? marks.back() : *found;
}

namespace BattleMap {

QPointF imagePoint(const ArenaBox& box, QPointF world, int sizePixels)
{
    // A zero or negative extent is taken as 1, so the division below stays finite.
    const qreal width = box.width() > 0 ? box.width() : 1;
    const qreal depth = box.depth() > 0 ? box.depth() : 1;
    // Z is flipped so that maxZ lands on row 0 at the top. Example: with minX −500, width 1000 and
    // a 500 px image, world x 0 becomes 250.
    return QPointF((world.x() - box.minX) / width * sizePixels, (box.maxZ - world.y()) / depth * sizePixels);
}

// Lines on pixel centres are one sharp pixel wide; the last one keeps inside the image.
qreal gridLineOffset(int index, int sizePixels)
{
    // Example: on a 500 px image the last index gives column 500, which is clamped to 499, so the
    // offset is 499.5.
    const int column = std::min(sizePixels - 1, sizePixels * index / ArenaGrid::squaresPerSide);
    return column + 0.5;
}

QColor teamColour(int team, int recorderTeam, const BattleMapLook& look)
{
    return ::teamColour(team, recorderTeam, look);
}

void drawVehicleMark(QPainter& painter, const ArenaBox& box, int sizePixels, const BattleMapLook& look,
                     VehicleClass vehicleClass, QPointF centre, const QColor& colour)
{
    drawMark(Canvas{painter, box, sizePixels, look}, vehicleClass, centre, colour);
}

void drawWreckCross(QPainter& painter, const ArenaBox& box, int sizePixels, const BattleMapLook& look, QPointF centre)
{
    drawCross(Canvas{painter, box, sizePixels, look}, centre);
}

std::optional<PositionSample> sampleAt(const VehicleTrack& track, float clock)
{
    if (track.samples.isEmpty())
        return std::nullopt;
    // upper_bound finds the first sample later than clock, so the one before it is the latest at
    // or before clock. A clock before every sample gives the first sample. The samples must be
    // sorted by clock.
    const auto after = std::upper_bound(track.samples.cbegin(), track.samples.cend(), clock,
                                        [](float value, const PositionSample& sample) { return value < sample.clock; });
    return after == track.samples.cbegin() ? track.samples.constFirst() : *(after - 1);
}

} // namespace BattleMap

QImage drawArenaBackground(const ArenaGeometry& arena, int recorderTeam, int sizePixels, ReportMedium medium)
{
    // A size below 1 gives a null image.
    if (sizePixels < 1)
        return {};
    const BattleMapLook& look = battleMapLook(medium);
    QImage image(sizePixels, sizePixels, QImage::Format_RGB32);
    image.fill(look.background);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const Canvas canvas{painter, arena.box, sizePixels, look};
    drawGrid(canvas);
    drawGridLabels(canvas);
    drawBases(canvas, arena, recorderTeam);
    // The painter is ended before the image is returned, so no painter still works on it.
    painter.end();
    return image;
}

QImage drawBattleMap(const BattleTracks& tracks, const QList<ShotEvent>& shotEvents, int sizePixels,
                     ReportMedium medium)
{
    // A map needs an arena; without one, or with a size below 1, the result is a null image.
    if (!tracks.arena || sizePixels < 1)
        return {};
    const BattleMapLook& look = battleMapLook(medium);
    QImage image = drawArenaBackground(*tracks.arena, tracks.recorderTeam(), sizePixels, medium);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const Canvas canvas{painter, tracks.arena->box, sizePixels, look};

    drawOtherVehicles(canvas, tracks);
    // The recorder's cross goes under his path, and the damage events are painted on top of
    // everything.
    if (const VehicleTrack* recorder = tracks.recorder()) {
        if (recorder->destroyedAt)
            drawCross(canvas, canvas.point(*recorder->destroyedAt));
        drawPath(canvas, *recorder);
        drawDamageEvents(canvas, *recorder, shotEvents);
    }
    painter.end();
    return image;
}

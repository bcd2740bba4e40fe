/*
 * Paints the minimap for one moment. setArena stores the arena and the recorder's team and drops
 * the cached ground image, and setFrame stores what moves on it. Each paint draws the ground,
 * rebuilt only when the map square's width changes, then paints the frame translated into that
 * square. The square is the largest the widget holds, centred, and both painting and hover lookups
 * measure from its top-left corner. Tooltips are answered on the tool-tip event, not on each mouse
 * move.
 */
#include "ui/analysis/minimapcanvas.h"

#include "ui/analysis/minimaptexts.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace {

constexpr int smallestSide = 200;
constexpr int preferredSide = 600;

} // namespace

MinimapCanvas::MinimapCanvas(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(smallestSide, smallestSide);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMouseTracking(true);
}

void MinimapCanvas::setArena(const ArenaGeometry& arena, int recorderTeam)
{
    m_arena = arena;
    m_recorderTeam = recorderTeam;
    // Clearing the ground makes the next paint draw it anew for the new arena; the width check
    // alone would keep the old arena's image at the same size.
    m_ground = {};
    update();
}

void MinimapCanvas::setFrame(MinimapFrame frame)
{
    m_frame = std::move(frame);
    update();
}

QRect MinimapCanvas::mapRect() const
{
    const int side = std::min(width(), height());
    // An 800×500 widget gives a 500-pixel square at (150, 0).
    return QRect((width() - side) / 2, (height() - side) / 2, side, side);
}

std::optional<MinimapVehicle> MinimapCanvas::vehicleAt(QPoint widgetPoint) const
{
    const QRect map = mapRect();
    if (!m_arena || !map.contains(widgetPoint))
        return std::nullopt;
    return Minimap::vehicleAt(m_frame, m_arena->box, map.width(), QPointF(widgetPoint - map.topLeft()));
}

QString MinimapCanvas::tipText(const MinimapVehicle& vehicle)
{
    const QString name =
        vehicle.vehicleName.isEmpty() ? vehicle.name : MinimapTexts::vehicleTip.arg(vehicle.name, vehicle.vehicleName);
    return vehicle.destroyed ? MinimapTexts::wreckTip().arg(name) : name;
}

QSize MinimapCanvas::sizeHint() const
{
    return QSize(preferredSide, preferredSide);
}

bool MinimapCanvas::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    if (const std::optional<MinimapVehicle> vehicle = vehicleAt(help->pos()))
        QToolTip::showText(help->globalPos(), tipText(*vehicle), this);
    else
        QToolTip::hideText();
    return true;
}

void MinimapCanvas::paintEvent(QPaintEvent*)
{
    const QRect map = mapRect();
    if (!m_arena || map.width() < 1)
        return;
    if (m_ground.width() != map.width())
        m_ground = drawArenaBackground(*m_arena, m_recorderTeam, map.width(), ReportMedium::Screen);
    QPainter painter(this);
    painter.setClipRect(map);
    painter.drawImage(map.topLeft(), m_ground);
    painter.translate(map.topLeft());
    paintMinimapFrame(painter, m_frame, m_arena->box, map.width(), m_recorderTeam, battleMapLook(ReportMedium::Screen));
}

/*
 * Keeps the drawn heatmap as a cached image. showHeatmap stores the data and clears the image, and
 * paintEvent calls drawMapHeatmap again only when the image's width differs from the square side.
 */
#include "ui/profile/heatmapview.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int smallestSide = 200;

} // namespace

HeatmapView::HeatmapView(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(smallestSide, smallestSide);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void HeatmapView::showHeatmap(const MapHeatmap& heatmap, HeatmapLayers layers)
{
    m_heatmap = heatmap;
    m_layers = layers;
    // A null image has width 0, which never equals the side (at least 200 by the minimum size), so
    // the next paint draws again.
    m_picture = QImage();
    update();
}

int HeatmapView::side() const
{
    return std::min(width(), height());
}

void HeatmapView::paintEvent(QPaintEvent* /*event*/)
{
    if (m_picture.width() != side())
        m_picture = drawMapHeatmap(m_heatmap, m_layers, side(), ReportMedium::Screen);
    // A null picture, as without an arena, leaves the widget blank.
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    // Centred in the spare space: a 500×300 widget with a 300 side draws the image at (100, 0).
    painter.drawImage(QPoint((width() - m_picture.width()) / 2, (height() - m_picture.height()) / 2), m_picture);
}

#pragma once

#include "pictures/heatmapimage.h"
#include "profile/mapheatmap.h"

#include <QImage>
#include <QWidget>

// One map heatmap drawn as large as the widget allows, square and centred; drawn again only when its size, the
// heatmap or the layers change.
class HeatmapView final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HeatmapView)

public:
    explicit HeatmapView(QWidget* parent = nullptr);

    void showHeatmap(const MapHeatmap& heatmap, HeatmapLayers layers);
    // The picture as last drawn: null before the first paint or without an arena.
    const QImage& picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int side() const;

    MapHeatmap m_heatmap;
    HeatmapLayers m_layers;
    QImage m_picture;
};

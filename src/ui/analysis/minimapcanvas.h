#pragma once

#include "gamedata/arenatable.h"
#include "pictures/minimapframe.h"

#include <QImage>
#include <QWidget>

#include <optional>

// The minimap at one clock: the arena's ground, drawn once per size, with the frame painted over it on the largest
// square the widget holds, centred. Names show on hover.
class MinimapCanvas final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MinimapCanvas)

public:
    explicit MinimapCanvas(QWidget* parent = nullptr);

    void setArena(const ArenaGeometry& arena, int recorderTeam);
    void setFrame(MinimapFrame frame);
    const MinimapFrame& frame() const { return m_frame; }

    // The vehicle whose mark lies under a point of the widget; nothing off the map or away from any mark.
    std::optional<MinimapVehicle> vehicleAt(QPoint widgetPoint) const;
    // The text the pointer shows over a vehicle.
    static QString tipText(const MinimapVehicle& vehicle);

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect mapRect() const;

    std::optional<ArenaGeometry> m_arena;
    int m_recorderTeam = 0;
    MinimapFrame m_frame;
    QImage m_ground; // of the last size painted
};

/*
 * Shared helpers that give the analysis page's widgets a drop shadow and the column title style.
 */
#include "ui/analysis/analysislook.h"

#include "ui/analysis/analysispagetexts.h"

#include <QColor>
#include <QGraphicsDropShadowEffect>
#include <QLabel>

namespace AnalysisLook {

void addDropShadow(QWidget* widget, qreal blurRadius, qreal offsetY)
{
    // Parented to the widget, so the shadow lives as long as the widget does.
    auto* shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setBlurRadius(blurRadius);
    shadow->setOffset(0, offsetY);
    shadow->setColor(QColor(0, 0, 0, 160));
    widget->setGraphicsEffect(shadow);
}

QLabel* columnTitle(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(AnalysisPageTexts::columnTitleStyle);
    return label;
}

} // namespace AnalysisLook

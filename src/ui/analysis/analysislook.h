#pragma once

#include <QString>

class QLabel;
class QWidget;

// What the columns of the analysis page share in their look.
namespace AnalysisLook {

// A soft shadow under a framed widget (the table, the report).
void addDropShadow(QWidget* widget, qreal blurRadius, qreal offsetY);

// The title above a column of the page.
QLabel* columnTitle(const QString& text, QWidget* parent);

} // namespace AnalysisLook

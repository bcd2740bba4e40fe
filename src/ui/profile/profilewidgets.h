#pragma once

#include <QString>
#include <QStringView>

#include <memory>

class ProfileTableModel;
class QChart;
class QChartView;
class QLabel;
class QTableView;
class QTextEdit;
class QVBoxLayout;
class QWidget;

// The pieces the profile's tabs are made of, in the page's look.
namespace ProfileWidgets {

// The tab's own vertical layout.
QVBoxLayout* tabLayout(QWidget* tab);
QLabel* label(const QString& text, QStringView style, QWidget* parent);

enum class Sorting
{
    Fixed,
    // By the cells' sort keys, through a proxy, so that figures sort as numbers.
    ByColumn,
};
QTableView* tableView(ProfileTableModel* model, const QString& objectName, Sorting sorting, QWidget* parent);

QChartView* chartView(const QString& objectName, QWidget* parent);
// The view shows the new chart; the view only lets go of the old one, so it is deleted here.
void replaceChart(QChartView* view, std::unique_ptr<QChart> chart);

// A read-only panel of rich text.
QTextEdit* panel(const QString& objectName, QWidget* parent);

} // namespace ProfileWidgets

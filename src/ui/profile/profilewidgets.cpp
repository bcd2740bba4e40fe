#include "ui/profile/profilewidgets.h"

#include "ui/profile/profilestyles.h"
#include "ui/profile/profiletablemodel.h"

#include <QChartView>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

namespace ProfileWidgets {

namespace {

constexpr int sectionSpacing = 20;

} // namespace

QVBoxLayout* tabLayout(QWidget* tab)
{
    auto* layout = new QVBoxLayout(tab);
    layout->setSpacing(sectionSpacing);
    return layout;
}

QLabel* label(const QString& text, QStringView style, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(style.toString());
    return label;
}

QTableView* tableView(ProfileTableModel* model, const QString& objectName, Sorting sorting, QWidget* parent)
{
    auto* view = new QTableView(parent);
    view->setObjectName(objectName);
    if (sorting == Sorting::ByColumn) {
        auto* proxy = new QSortFilterProxyModel(view);
        proxy->setSourceModel(model);
        proxy->setSortRole(ProfileTableModel::sortRole);
        view->setModel(proxy);
        view->setSortingEnabled(true);
    } else {
        view->setModel(model);
    }
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    view->verticalHeader()->hide();
    view->setAlternatingRowColors(true);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setStyleSheet(ProfileStyles::table.toString());
    return view;
}

QChartView* chartView(const QString& objectName, QWidget* parent)
{
    auto* view = new QChartView(parent);
    view->setObjectName(objectName);
    view->setRenderHint(QPainter::Antialiasing, true);
    view->setStyleSheet(QString());
    return view;
}

void replaceChart(QChartView* view, std::unique_ptr<QChart> chart)
{
    QChart* old = view->chart();
    view->setChart(chart.release());
    delete old;
}

QTextEdit* panel(const QString& objectName, QWidget* parent)
{
    auto* panel = new QTextEdit(parent);
    panel->setObjectName(objectName);
    panel->setReadOnly(true);
    panel->setStyleSheet(ProfileStyles::panel.toString());
    return panel;
}

} // namespace ProfileWidgets

/*
 * Shows the store's battle summaries through a filtering proxy in a sortable table, or in its
 * place the empty-library panel while the store holds none. The store's dataChanged drives reload,
 * which reads every summary again and selects the previously selected and current battles once
 * more by file path, because proxy rows change with each reload, filter and sort. While the table
 * moves the selection itself, m_movingSelection is set, so currentRowChanged announces nothing;
 * only the user's moves and activations reach battleChosen. Column widths, order and sort come
 * from the saved header state or from the starting widths, and both paths widen the date column to
 * fit this language's longest date.
 */
#include "ui/analysis/battletable.h"

#include "fileoutput/wholefile.h"
#include "library/battlecsv.h"
#include "library/battlefilterproxy.h"
#include "library/battletablemodel.h"
#include "library/storeproblemtexts.h"
#include "localformat/localformat.h"
#include "storage/databasemanager.h"
#include "ui/analysis/analysislook.h"
#include "ui/analysis/analysispagetexts.h"
#include "ui/analysis/emptylibrarypanel.h"
#include "ui/battlefilterbar.h"
#include "ui/writeproblemtexts.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelection>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

using Texts = AnalysisPageTexts;

namespace {

// Room above and below the text of a row; every row has the same height, so ten thousand of them scroll smoothly.
constexpr int rowPadding = 10;
// The table's narrowest starting column widths, in the order of BattleColumns; a wider title widens its column.
constexpr std::array<int, BattleColumns::Count> columnWidths{132, 110, 170, 150, 130, 56, 56, 56, 56, 56, 56, 100};
// Added to the measured width of a title or of the widest date, so that the text is not cut at the
// column's edges.
constexpr int headerPadding = 22;
// The widest date of the language's pattern: two-digit month, day and hour, and the afternoon where it has a clock of
// twelve hours.
const QDateTime widestDate(QDate(2026, 12, 28), QTime(22, 58));
// Narrow enough to leave the report most of a small screen; the columns scroll.
constexpr int minimumViewWidth = 280;

// The file's name alone, without its folder, set into the list entry text for the question of
// deleting one battle.
QString entryName(const QString& filePath)
{
    return Texts::listEntry.arg(QFileInfo(filePath).fileName());
}

// Opens the folder that holds the file, not the file itself, through the desktop's handler for
// local folder URLs.
void showInFolder(const QString& filePath)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(filePath).absolutePath()));
}

} // namespace

BattleTable::BattleTable(DatabaseManager* store, QWidget* parent)
    : QWidget(parent)
    , m_store(store)
    , m_defaultFolder(QDir::homePath())
    , m_model(new BattleTableModel(this))
    , m_proxy(new BattleFilterProxy(this))
{
    m_proxy->setSourceModel(m_model);
    buildLayout();
    connectSignals();
    // reload comes last: it reads the view's selection model and switches the stacked pages, both
    // made by buildLayout.
    reload();
}

void BattleTable::setDefaultFolder(const QString& folder)
{
    m_defaultFolder = folder.isEmpty() ? QDir::homePath() : folder;
    // The panel gets the folder as given, not the home folder: empty there means no game folder is
    // known, so it counts nothing and offers no import.
    m_emptyPanel->setReplayFolder(folder);
}

void BattleTable::buildLayout()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    m_filterBar = new BattleFilterBar(BattleFilterBar::Part::Search | BattleFilterBar::Part::Result, this);
    layout->addWidget(m_filterBar);

    // The view, or in its place while the store is empty, how to fill it.
    m_pages = new QStackedWidget(this);
    m_view = new QTableView(m_pages);
    setUpView();
    AnalysisLook::addDropShadow(m_view, 8, 2);
    m_emptyPanel = new EmptyLibraryPanel(m_pages);
    m_pages->addWidget(m_view);
    m_pages->addWidget(m_emptyPanel);
    layout->addWidget(m_pages, 1);

    auto* footer = new QHBoxLayout;
    footer->addStretch();
    m_csvButton = new QPushButton(Texts::csvButton(), this);
    m_csvButton->setCursor(Qt::PointingHandCursor);
    footer->addWidget(m_csvButton);
    layout->addLayout(footer);
}

void BattleTable::setUpView()
{
    // The view shows the proxy's rows, so every row number the view hands out is a proxy row,
    // turned into a file path by filePathOfRow.
    m_view->setModel(m_proxy);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_view->setWordWrap(false);
    m_view->setShowGrid(false);
    m_view->setAlternatingRowColors(true);
    m_view->setMinimumWidth(minimumViewWidth);
    QHeaderView* rows = m_view->verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    // One height for all rows: the font's line plus the padding, so a 16-pixel line gives rows of
    // 26 pixels.
    rows->setDefaultSectionSize(fontMetrics().height() + rowPadding);
    QHeaderView* columns = m_view->horizontalHeader();
    columns->setSectionResizeMode(QHeaderView::Interactive);
    columns->setStretchLastSection(true);
    columns->setHighlightSections(false);
    // Columns can be dragged into another order, which is why resetColumns and the saved state
    // deal with visual positions as well as logical columns.
    columns->setSectionsMovable(true);
    m_view->setSortingEnabled(true);
    resetColumns();
    // The view's key presses pass through eventFilter first, where Delete is taken.
    m_view->installEventFilter(this);
}

// Every column in its place at its starting width, the newest battle first.
void BattleTable::resetColumns()
{
    QHeaderView* columns = m_view->horizontalHeader();
    for (int column = 0; column < BattleColumns::Count; ++column) {
        // moveSection works on visual positions: each logical column is found where it stands now
        // and moved to the position of its own number, so after the loop the visual order equals
        // the logical one. With columns 0 and 1 swapped, column 0 stands at 1 and is moved to 0,
        // which puts 1 back too.
        columns->moveSection(columns->visualIndex(column), column);
        const int titleWidth = columns->fontMetrics().horizontalAdvance(BattleColumns::title(column)) + headerPadding;
        // The wider of the starting width and the title plus padding: a 150-pixel title on a
        // column starting at 56 gives 172.
        int width = std::max(columnWidths.at(column), titleWidth);
        if (column == BattleColumns::Date)
            width = std::max(width, dateColumnWidth());
        m_view->setColumnWidth(column, width);
    }
    // The sort the table starts with, and returns to after a reset.
    m_view->sortByColumn(BattleColumns::Date, Qt::DescendingOrder);
}

int BattleTable::dateColumnWidth() const
{
    // Measured with the view's font on the widest date in this language's pattern, plus the
    // padding the titles get.
    return m_view->fontMetrics().horizontalAdvance(LocalFormat::dateTime(widestDate)) + headerPadding;
}

QByteArray BattleTable::columnState() const
{
    // Qt's own header state, opaque here: the columns' order, widths and sort indicator are what
    // the table relies on it to keep.
    return m_view->horizontalHeader()->saveState();
}

void BattleTable::restoreColumnState(const QByteArray& state)
{
    QHeaderView* columns = m_view->horizontalHeader();
    // A state of another version of the table (other columns) is not taken.
    if (state.isEmpty() || !columns->restoreState(state) || columns->count() != BattleColumns::Count)
        resetColumns();
    // Widths kept under another language may cut this one's dates ("12/28/2026 10:58 PM" is longer than
    // "28.12.2026 22:58").
    if (m_view->columnWidth(BattleColumns::Date) < dateColumnWidth())
        m_view->setColumnWidth(BattleColumns::Date, dateColumnWidth());
    // Sorts by whatever indicator the header holds now, the restored one or the reset's date, so
    // the rows and the indicator agree.
    m_view->sortByColumn(columns->sortIndicatorSection(), columns->sortIndicatorOrder());
}

QVariantMap BattleTable::filterState() const
{
    return m_filterBar->state();
}

void BattleTable::restoreFilterState(const QVariantMap& state)
{
    m_filterBar->restoreState(state);
}

void BattleTable::resetLayout()
{
    resetColumns();
    m_filterBar->restoreState({});
}

void BattleTable::focusSearch()
{
    m_filterBar->focusSearch();
}

void BattleTable::connectSignals()
{
    connect(m_csvButton, &QPushButton::clicked, this, &BattleTable::exportCsv);
    connect(m_emptyPanel, &EmptyLibraryPanel::importRequested, this, &BattleTable::importRequested);
    connect(m_filterBar, &BattleFilterBar::filterChanged, this, &BattleTable::applyFilter);
    // A change of the current row, by keyboard or click, chooses that battle unless the table is
    // moving the selection itself; reload, applyFilter and selectBattles hold the flag for the
    // length of their work.
    connect(m_view->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                if (!m_movingSelection)
                    chooseRow(current);
            });
    // Activation (Enter, double click) chooses the row even when it is current already, where
    // currentRowChanged does not fire.
    connect(m_view, &QTableView::activated, this, &BattleTable::chooseRow);
    connect(m_view, &QTableView::customContextMenuRequested, this, &BattleTable::showContextMenu);
    // Without a store nothing is heard of changes, and reload keeps the empty page.
    if (m_store)
        connect(m_store, &DatabaseManager::dataChanged, this, &BattleTable::handleStoreChanged);
}

bool BattleTable::eventFilter(QObject* watched, QEvent* event)
{
    // Only Delete on the view is taken and consumed; every other key, and every other watched
    // object, goes on to the normal handling.
    if (watched == m_view && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        deleteSelected();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void BattleTable::handleStoreChanged()
{
    // While deleteBattles removes several battles, each removal's announcement is ignored; it
    // reloads once itself afterwards.
    if (!m_holdingReloads)
        reload();
}

void BattleTable::reload()
{
    // The paths are read before the model is replaced, since the proxy rows they come from mean
    // nothing after it.
    const QStringList selected = selectedFilePaths();
    const QString current = currentFilePath();
    // Replacing the model clears the current row; the flag keeps that, and the reselection after
    // it, from being announced as the user's choice.
    QScopedValueRollback moving(m_movingSelection, true);
    m_model->setBattles(m_store ? m_store->battleSummaries() : QList<BattleSummary>());
    selectBattles(selected, current);
    // The empty panel appears only when the store holds no battle at all, not when the filter
    // hides every row: rowCount here is the source model's.
    m_pages->setCurrentWidget(m_model->rowCount() == 0 ? static_cast<QWidget*>(m_emptyPanel) : m_view);
}

void BattleTable::applyFilter()
{
    QScopedValueRollback moving(m_movingSelection, true);
    // The filter is given the current time, so any part of it counted back from now uses this
    // moment; rows leaving the proxy can move the current row, which is not announced.
    m_proxy->setFilter(m_filterBar->filter(), QDateTime::currentDateTime());
}

void BattleTable::setSearchText(const QString& text)
{
    m_filterBar->setSearchText(text);
}

QString BattleTable::filePathOfRow(int row) const
{
    // Column 0 of a proxy row carries the file path under FilePathRole, whichever column is shown
    // first on screen.
    return m_proxy->index(row, 0).data(BattleTableModel::FilePathRole).toString();
}

QStringList BattleTable::selectedFilePaths() const
{
    // selectedRows gives one index per wholly selected row, so each selected battle's path appears
    // once.
    QStringList paths;
    for (const QModelIndex& index : m_view->selectionModel()->selectedRows())
        paths << filePathOfRow(index.row());
    return paths;
}

QString BattleTable::currentFilePath() const
{
    const QModelIndex current = m_view->selectionModel()->currentIndex();
    // Empty when no row is current; selectBattles then finds no row for it and moves no current
    // index.
    return current.isValid() ? filePathOfRow(current.row()) : QString();
}

void BattleTable::selectBattle(const QString& filePath)
{
    selectBattles({filePath}, filePath);
}

void BattleTable::selectBattles(const QStringList& filePaths, const QString& current)
{
    QScopedValueRollback moving(m_movingSelection, true);
    // A path becomes a proxy index through its source row; a path the store no longer holds, or
    // one the filter hides, gives an invalid index and is left out.
    const auto proxyIndex = [this](const QString& filePath) {
        const int sourceRow = m_model->rowOf(filePath);
        return sourceRow < 0 ? QModelIndex() : m_proxy->mapFromSource(m_model->index(sourceRow, 0));
    };
    QItemSelection selection;
    for (const QString& filePath : filePaths) {
        const QModelIndex index = proxyIndex(filePath);
        if (index.isValid())
            selection.select(index, index);
    }
    QItemSelectionModel* selectionModel = m_view->selectionModel();
    const QModelIndex currentIndex = proxyIndex(current);
    // The current index is moved first with NoUpdate, which selects nothing, and the select after
    // it then replaces the whole selection with full rows.
    if (currentIndex.isValid())
        selectionModel->setCurrentIndex(currentIndex, QItemSelectionModel::NoUpdate);
    selectionModel->select(selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    if (currentIndex.isValid())
        m_view->scrollTo(currentIndex);
}

void BattleTable::chooseRow(const QModelIndex& index)
{
    // An invalid index, as when the current row is cleared, chooses nothing.
    if (index.isValid())
        emit battleChosen(filePathOfRow(index.row()));
}

qsizetype BattleTable::battleCount() const
{
    return m_model->rowCount();
}

void BattleTable::deleteSelected()
{
    const QStringList filePaths = selectedFilePaths();
    if (filePaths.isEmpty()) {
        QMessageBox::information(this, Texts::nothingSelectedTitle(), Texts::nothingSelectedText());
        return;
    }
    // One battle is named by its file; several are given by their count in LocalFormat's number
    // format.
    const QString question = filePaths.size() == 1
                                 ? Texts::deleteQuestion().arg(entryName(filePaths.first()))
                                 : Texts::deleteManyQuestion().arg(LocalFormat::wholeNumber(double(filePaths.size())));
    if (QMessageBox::question(this, Texts::deleteTitle(), question) == QMessageBox::Yes)
        deleteBattles(filePaths);
}

void BattleTable::deleteBattles(const QStringList& filePaths)
{
    // Without a store there is nothing to remove, and no message is shown.
    if (!m_store)
        return;
    // A battle that is gone already (another program deleted it) is no failure.
    StoreProblem problem = StoreProblem::None;
    {
        // Each removal is announced; the table reloads once, after the last.
        QScopedValueRollback holding(m_holdingReloads, true);
        for (const QString& filePath : filePaths) {
            // Every battle is tried, but only the first failure's problem is kept for the message.
            if (!m_store->removeReplayData(filePath) && problem == StoreProblem::None)
                problem = m_store->lastProblem();
        }
    }
    // One reload after all removals, with m_holdingReloads back to false; the removed battles'
    // paths are no longer found, so they drop out of the selection.
    reload();
    if (problem != StoreProblem::None)
        QMessageBox::warning(this, Texts::errorTitle(), Texts::deleteFailed().arg(StoreProblemTexts::reason(problem)));
}

void BattleTable::showContextMenu(const QPoint& position)
{
    // A right click outside the rows opens no menu.
    const QModelIndex clicked = m_view->indexAt(position);
    if (!clicked.isValid())
        return;
    // A right click on an unselected row selects it alone; on a selected row the selection stays,
    // so the menu acts on all of it.
    if (!m_view->selectionModel()->isRowSelected(clicked.row(), QModelIndex()))
        m_view->selectRow(clicked.row());
    const QStringList filePaths = selectedFilePaths();
    const QString clickedPath = filePathOfRow(clicked.row());

    QMenu menu(this);
    QAction* showInFolderAction = menu.addAction(Texts::showInFolderAction());
    // Show in folder is disabled when the file is no longer on disk, though the store may still
    // hold its battle.
    showInFolderAction->setEnabled(QFileInfo::exists(clickedPath));
    // Show in folder acts on the clicked row, the PDF export on the paths selected when the menu
    // opened, and delete on the selection at the moment it is triggered.
    connect(showInFolderAction, &QAction::triggered, this, [clickedPath] { showInFolder(clickedPath); });
    connect(menu.addAction(Texts::exportPdfAction()), &QAction::triggered, this,
            [this, filePaths] { emit pdfExportRequested(filePaths); });
    connect(menu.addAction(Texts::deleteAction()), &QAction::triggered, this, &BattleTable::deleteSelected);
    // exec blocks until the menu closes and wants global coordinates, while the requested position
    // is in the viewport's.
    menu.exec(m_view->viewport()->mapToGlobal(position));
}

void BattleTable::exportCsv()
{
    const QString filePath =
        QFileDialog::getSaveFileName(this, Texts::csvCaption(), m_defaultFolder + Texts::csvFileName, Texts::csvFilter);
    // An empty path means the dialog was cancelled; nothing is written.
    if (filePath.isEmpty())
        return;
    // The proxy's battles, so only those the filter lets through are written.
    const WholeFile::WriteResult written = WholeFile::write(filePath, BattleCsv::toCsv(m_proxy->battles()));
    // The write result is true on success; otherwise it carries the reason that withReason adds to
    // the message.
    if (written)
        QMessageBox::information(this, Texts::exportedTitle(), Texts::csvExportedText().arg(filePath));
    else
        QMessageBox::critical(this, Texts::errorTitle(),
                              WriteProblemTexts::withReason(Texts::csvFailedText().arg(filePath), written));
}

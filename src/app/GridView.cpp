#include "GridView.h"

#include "GridModel.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>

GridView::GridView(const QString& name, const Grid* grid, QWidget* parent)
    : QTableView(parent), model_(new GridModel(grid, this)) {
    setObjectName(name);
    setAccessibleName(name);
    setModel(model_);
    verticalHeader()->hide();
    setWordWrap(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
}

void GridView::setModel(QAbstractItemModel* model) {
    for (const QMetaObject::Connection& c : modelConnections_)
        disconnect(c);
    modelConnections_.clear();
    QTableView::setModel(model);
    if (!model)
        return;
    // Connected after the view and its headers: they know of the new rows when these are measured.
    modelConnections_.push_back(
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first, int last) { fitRows(first, last); }));
    modelConnections_.push_back(
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
                    if (roles.isEmpty() || roles.contains(Qt::DisplayRole) || roles.contains(Qt::EditRole))
                        fitRows(topLeft.row(), bottomRight.row());
                }));
    modelConnections_.push_back(
        connect(model, &QAbstractItemModel::modelReset, this, &GridView::modelWasReset));
}

void GridView::ShowChange(const TableChange& change) {
    if (change.None())
        return;
    const QModelIndex current = currentIndex();
    const int row = current.row();
    const int column = current.column();
    // When its current row goes, a view of single selection moves on to the next row, the others step back to
    // the row above. Whatever a view selects, the user finds the row that takes its place where they were, as
    // after an undo. Through a proxy the view's rows are not the grid's, and the view's own choice stands.
    const int gridRow = row + 1;
    const bool currentGoes = current.isValid() && model() == model_ &&
                             gridRow >= change.first + std::min(change.removed, change.inserted) &&
                             gridRow < change.first + change.removed;
    const int scrolled = verticalScrollBar()->value();
    const int scrolledAcross = horizontalScrollBar()->value();
    const int resets = resets_;

    model_->ShowChange(change);
    const bool reset = resets_ != resets; // the whole table, or a change the model could not follow
    if (change.mergesChanged || reset)
        showMerges();
    const int rows = model()->rowCount();
    const int columns = model()->columnCount();
    if (row >= 0 && (reset || currentGoes) && rows > 0 && columns > 0)
        setCurrentIndex(model()->index(std::min(row, rows - 1), std::min(column, columns - 1)));
    verticalScrollBar()->setValue(scrolled);
    horizontalScrollBar()->setValue(scrolledAcross);
}

int GridView::SelectedGridRow() const {
    const QModelIndex index = currentIndex();
    return index.isValid() ? index.row() + 1 : -1;
}

void GridView::SetFillColumn(int col, bool fitRows) {
    fillCol_ = col;
    fitRows_ = fitRows;
}

bool GridView::FitsRows() const {
    const QHeaderView* rows = verticalHeader();
    return fitRows_ && !(rows->count() > 0 && rows->sectionResizeMode(0) == QHeaderView::Fixed);
}

bool GridView::applyFillWidth() {
    const int columns = model_->columnCount();
    if (fillCol_ < 0 || fillCol_ >= columns)
        return false;
    int others = 0;
    for (int c = 0; c < columns; ++c)
        if (c != fillCol_)
            others += columnWidth(c) + 1;
    setColumnWidth(fillCol_, std::max(60, width() - 20 - others));
    return true;
}

void GridView::ApplyFill() {
    if (applyFillWidth() && FitsRows())
        resizeRowsToContents();
}

void GridView::fitRows(int first, int last) {
    if (!FitsRows() || first < 0 || last < first)
        return;
    if (first == 0 && last >= model()->rowCount() - 1) {
        resizeRowsToContents();
        return;
    }
    for (int r = first; r <= last; ++r)
        resizeRowToContents(r);
}

void GridView::modelWasReset() {
    ++resets_;
    applyFillWidth();
    if (FitsRows())
        resizeRowsToContents();
}

// Merged cells are spans of the view; only the adjusted cluster table has them. Through a proxy the grid's
// rows are not the view's, and no table shown through one has merged cells.
void GridView::showMerges() {
    const Grid* grid = model_->grid();
    if (model() != model_ || !grid || (!spansShown_ && grid->MergedRanges().empty()))
        return;
    clearSpans();
    for (const Grid::MergedRange& m : grid->MergedRanges())
        setSpan(m.firstRow - 1, m.col, m.lastRow - m.firstRow + 1, 1);
    spansShown_ = !grid->MergedRanges().empty();
}

void GridView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    ApplyFill();
}

void FixGrid(GridView* view, int fillCol, bool fitRows) {
    const int columns = view->model() ? view->model()->columnCount() : 0;
    for (int c = 0; c < columns; ++c) {
        if (c == fillCol)
            continue;
        view->resizeColumnToContents(c);
        view->setColumnWidth(c, view->columnWidth(c) + 3);
    }
    view->SetFillColumn(fillCol, fitRows);
    view->ApplyFill();
}

bool GridView::event(QEvent* event) {
    if (event->type() == QEvent::ContextMenu && contextMenuPolicy() == Qt::CustomContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        requestMenuAtCurrentCell();
        return true;
    }
    return QTableView::event(event);
}

void GridView::keyPressEvent(QKeyEvent* event) {
    const bool menuKey = (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) ||
                         (event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier);
    if (menuKey && contextMenuPolicy() == Qt::CustomContextMenu) {
        requestMenuAtCurrentCell();
        return;
    }
    QTableView::keyPressEvent(event);
}

// In the viewport's coordinates, as a click asks for it.
void GridView::requestMenuAtCurrentCell() {
    const QRect cell = visualRect(currentIndex());
    emit customContextMenuRequested(cell.isValid() ? cell.center() : QPoint(4, 4));
}

#include "GridView.h"

#include "GridModel.h"

#include <QHeaderView>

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

void GridView::Reset() {
    model_->Reset();
}

int GridView::SelectedGridRow() const {
    const QModelIndex index = currentIndex();
    return index.isValid() ? index.row() + 1 : -1;
}

void GridView::SetFillColumn(int col, bool fitRows) {
    fillCol_ = col;
    fitRows_ = fitRows;
}

void GridView::ApplyFill() {
    const int columns = model_->columnCount();
    if (fillCol_ < 0 || fillCol_ >= columns)
        return;
    int others = 0;
    for (int c = 0; c < columns; ++c)
        if (c != fillCol_)
            others += columnWidth(c) + 1;
    setColumnWidth(fillCol_, std::max(60, width() - 20 - others));
    if (fitRows_)
        resizeRowsToContents();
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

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

void FixGrid(QTableView* view, int fillCol, bool fitRows) {
    const int columns = view->model() ? view->model()->columnCount() : 0;
    int others = 0;
    for (int c = 0; c < columns; ++c) {
        if (c == fillCol)
            continue;
        view->resizeColumnToContents(c);
        const int width = view->columnWidth(c) + 3;
        view->setColumnWidth(c, width);
        others += width + 1;
    }
    if (fillCol >= 0 && fillCol < columns)
        view->setColumnWidth(fillCol, std::max(40, view->width() - 20 - others));
    if (fitRows)
        view->resizeRowsToContents();
}

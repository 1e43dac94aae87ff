#pragma once

#include "Grid.h"
#include "TableChange.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QSet>

#include <functional>
#include <limits>

// Shows a Grid to a view: row 0 of the grid is the horizontal header, the data rows are the model's rows,
// hidden columns are not shown. The grid stays the data store and is changed from outside; the model is then
// told how (ShowChange). Until it is, it keeps showing as many rows and columns as the views were last told
// of, reading the grid's present texts: a view may paint in between, and cells beyond the grid read empty.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit GridModel(const Grid* grid, QObject* parent = nullptr);

    const Grid* grid() const { return grid_; }

    // The grid changed as `change` says since the views were last told: they hear of those rows only, or of
    // the whole table when its columns changed.
    void ShowChange(const TableChange& change);
    // An edit of cell (col, gridRow) goes to the rule that owns the table; it answers whether it was taken.
    using EditHandler = std::function<bool(int col, int gridRow, const QString& text)>;
    void SetEditable(QSet<int> columns, EditHandler handler);
    void SetColumnAlignment(int col, Qt::Alignment alignment);
    void SetColumnBackground(int col, const QColor& color);
    // The title a column shows while its header cell in the grid is empty (the title is not the table's: it
    // is neither saved nor exported).
    void SetColumnTitle(int col, const QString& title);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  private:
    // Shows the grid again whole, whatever changed: the model's own fallback for a change it cannot follow
    // row by row. The views read, and may measure, every row again, which a long table makes slow.
    void Reset();
    // The grid row shown at model row `row`.
    int gridRow(int row) const { return row + 1 + (row >= shiftFrom_ ? shift_ : 0); }

    const Grid* grid_;
    // What the views were last told.
    int rows_ = 0;
    int cols_ = 0;
    // While rows are being inserted or removed, the rows after the change still stand where the views had
    // them: model rows from shiftFrom_ on read the grid shift_ rows further on.
    int shiftFrom_ = std::numeric_limits<int>::max();
    int shift_ = 0;
    QSet<int> editable_;
    EditHandler onEdit_;
    QHash<int, Qt::Alignment> alignment_;
    QHash<int, QColor> background_;
    QHash<int, QString> titles_;
};

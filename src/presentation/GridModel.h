#pragma once

#include "Grid.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QSet>

#include <functional>

// Shows a Grid to a view: row 0 of the grid is the horizontal header, the data rows are the model's rows,
// hidden columns are not shown. The grid stays the data store; call Reset() after changing it from outside.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(const Grid* grid, QObject* parent = nullptr);

    void Reset();

    // An edit of cell (col, gridRow) goes to the rule that owns the table; it answers whether it was taken.
    using EditHandler = std::function<bool(int col, int gridRow, const QString& text)>;
    void SetEditable(QSet<int> columns, EditHandler handler);
    void SetColumnAlignment(int col, Qt::Alignment alignment);
    void SetColumnBackground(int col, const QColor& color);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

private:
    const Grid* grid_;
    QSet<int> editable_;
    EditHandler onEdit_;
    QHash<int, Qt::Alignment> alignment_;
    QHash<int, QColor> background_;
};

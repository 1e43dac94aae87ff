#pragma once

#include "AdjustedTableStyle.h"
#include "ClusterTableLook.h"

#include <QColor>
#include <QStyledItemDelegate>

struct Study;

// Draws the adjusted cluster table of "Ajuster" with the look of AdjustedTableStyle.h. Draws nothing of its
// own while the table is being initialised.
class AdjustedTableDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    AdjustedTableDelegate(const Study& study, QObject* parent = nullptr);

    static inline const QColor kEvenClusterColor = ::kEvenClusterColor;

    using TopBorder = AdjustedTopBorder;
    using CellLook = AdjustedCellLook;
    // The look of a cell of the view (row 0 is the table's first data row).
    CellLook Look(const QModelIndex& index) const;

    bool Initialising = false;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

  private:
    const Study& study_;
};

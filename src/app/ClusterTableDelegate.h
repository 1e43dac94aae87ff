#pragma once

#include "ClusterTableLook.h"

#include <QColor>
#include <QStyledItemDelegate>

struct Study;

// The look of the cluster table of "Grouper": clusters banded white and light blue by the parity of their
// number, mean rows bold with "MOYENNE" on the right, a 1-pixel black line under each cluster's mean row,
// every column but the statements centred. It reads the cluster numbers from the table's hidden column.
class ClusterTableDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    ClusterTableDelegate(const Study& study, QObject* parent = nullptr);

    static inline const QColor kEvenClusterColor = ::kEvenClusterColor;

    struct CellLook {
        QColor background; // invalid for the fixed column, which keeps the header's look
        bool bold = false;
        Qt::Alignment alignment;
        bool lineBelow = false;
    };
    // The look of a cell of the view (row 0 is the table's first data row).
    CellLook Look(const QModelIndex& index) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

  private:
    const Study& study_;
};

#pragma once

#include "ClusterTableLook.h"

#include <QColor>
#include <QStyledItemDelegate>

struct Study;

// The look of the adjusted cluster table of "Ajuster": clusters banded white and light blue by the parity of
// their number, mean rows bold with "MOYENNE" on the right, a 2-pixel black line between clusters and a
// dotted 1-pixel line above the statement where a cluster splits into the two parts of its last merge,
// every column but the statements centred. Draws nothing of its own while the table is being initialised.
class AdjustedTableDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    AdjustedTableDelegate(const Study& study, QObject* parent = nullptr);

    static inline const QColor kEvenClusterColor = ::kEvenClusterColor;

    enum class TopBorder { None, Cluster, SplitMark };
    struct CellLook {
        QColor background; // invalid for the "No." column, which keeps the header's look
        bool bold = false;
        Qt::Alignment alignment;
        TopBorder top = TopBorder::None;
    };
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

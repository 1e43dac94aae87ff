#pragma once

#include <QStyledItemDelegate>

// The look and the editor of the ratings table: a 2-pixel black line under the last row of each
// participant's block, and an editor that takes digits only; Enter moves to the next row.
class RatingsDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    bool eventFilter(QObject* editor, QEvent* event) override;

  signals:
    void enterPressed();
};

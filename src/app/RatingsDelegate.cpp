/*
 * Paints the ratings table's cells and draws a separator under a row whose column-0 text differs
 * from the next row's. It also supplies a centred, frameless line editor that keeps only digits.
 * Enter commits the edit, closes the editor and emits enterPressed, so a listener can move to the
 * next row.
 */
#include "RatingsDelegate.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

void RatingsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    const QAbstractItemModel* model = index.model();
    const int next = index.row() + 1;
    // The last row has no next row, so no line is drawn under it.
    if (next >= model->rowCount())
        return;
    // Column 0 is compared for every cell, so the line runs across the whole row: for rows "A",
    // "A", "B" it falls under the second row.
    if (model->index(index.row(), 0).data().toString() != model->index(next, 0).data().toString()) {
        painter->save();
        painter->fillRect(QRect(option.rect.left(), option.rect.bottom() - 1, option.rect.width(), 2),
                          Qt::black);
        painter->restore();
    }
}

QWidget* RatingsDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                       const QModelIndex&) const {
    auto* editor = new QLineEdit(parent);
    editor->setAlignment(Qt::AlignCenter);
    editor->setFrame(false);
    // Typing keeps digits only; a paste is cleaned the same way, the range is applied when the edit ends.
    connect(editor, &QLineEdit::textEdited, editor, [editor](const QString& text) {
        QString digits;
        for (QChar c : text)
            if (c >= u'0' && c <= u'9')
                digits += c;
        // Text is reset only when something was removed, so "1a2" becomes "12"; setText does not
        // emit textEdited, so this handler does not fire again.
        if (digits != text)
            editor->setText(digits);
    });
    return editor;
}

bool RatingsDelegate::eventFilter(QObject* editor, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            auto* widget = static_cast<QWidget*>(editor);
            emit commitData(widget);
            // NoHint leaves the choice of the next cell to whoever listens to enterPressed.
            emit closeEditor(widget, QAbstractItemDelegate::NoHint);
            emit enterPressed();
            // The key is consumed so the base filter does not handle Enter as well.
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}

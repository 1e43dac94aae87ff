/*
 * Edits a cell's text in a QPlainTextEdit and converts line ends both ways: the model's CR LF
 * becomes LF in the editor and LF becomes CR LF again on commit, so "a\r\nb" shows as two lines
 * and is written back unchanged.
 */
#include "MultiLineDelegate.h"

#include <QPlainTextEdit>

QWidget* MultiLineDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                         const QModelIndex&) const {
    auto* editor = new QPlainTextEdit(parent);
    // Tab moves the focus out of the editor instead of typing a tab character.
    editor->setTabChangesFocus(true);
    editor->setFrameShape(QFrame::NoFrame);
    return editor;
}

void MultiLineDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    QString text = index.data(Qt::EditRole).toString();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    static_cast<QPlainTextEdit*>(editor)->setPlainText(text);
}

void MultiLineDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const {
    QString text = static_cast<QPlainTextEdit*>(editor)->toPlainText();
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    model->setData(index, text, Qt::EditRole);
}

void MultiLineDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                             const QModelIndex&) const {
    // The row's own height may be small; give the editor room for a few lines.
    QRect rect = option.rect;
    // A 20-pixel row with 15-pixel text lines gets an editor 60 pixels high.
    rect.setHeight(std::max(rect.height(), 4 * option.fontMetrics.height()));
    editor->setGeometry(rect);
}

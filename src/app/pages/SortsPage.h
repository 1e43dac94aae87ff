#pragma once

#include <QWidget>

class GridView;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
struct PageContext;

// Page "Trier": the participant choice, the pile box (one pile per line) and the sorts table.
class SortsPage : public QWidget {
    Q_OBJECT
public:
    SortsPage(PageContext& context, QWidget* parent = nullptr);

    QComboBox* NameList;
    QPlainTextEdit* Memo2;
    QPushButton* AddPBtn;
    QPushButton* DeletePBtn;
    GridView* PGrid;

public slots:
    void NameListChange();
    void AddPBtnClick();
    void DeletePBtnClick();
    void PGridDblClickCell(const QModelIndex& index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Typed characters other than digits, spaces and control characters are dropped; pasted text is not.
    bool Memo2KeyPress(QKeyEvent* event) const;
    void tableChanged();

    PageContext& context_;
};

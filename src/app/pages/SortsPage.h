#pragma once

#include "NotebookPage.h"

class GridView;
class QComboBox;
class QKeyEvent;
class QLabel;
class QModelIndex;
class QPlainTextEdit;
class QPushButton;
struct PageContext;

// Page "Trier": the participant choice, the pile box (one pile per line), the signs of a careless sort in
// the piles typed or shown, and the sorts table.
class SortsPage : public NotebookPage {
    Q_OBJECT
  public:
    SortsPage(PageContext& context, QWidget* parent = nullptr);

    void ReadEntry(EntryBoxes& boxes) const override;
    void ShowEntryCommands(const EntryButtons& buttons) override;
    // The participants whose sort may be typed in, none of them chosen.
    void ShowParticipants(const QStringList& names);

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
    // The warnings of the sort in the pile box, against the statements there are now. They only inform:
    // storing the sort stays the user's choice.
    void showSortWarnings();

    PageContext& context_;
    QComboBox* NameList;
    QPlainTextEdit* Memo2;
    QPushButton* AddPBtn;
    QPushButton* DeletePBtn;
    QLabel* sortWarnings_;
    GridView* PGrid;
};

/*
 * Declares the "Énoncer" notebook page over the study's statements; AddSBtnClick and
 * DeleteSBtnClick are public slots, while the grid's edit callback stays private.
 */
#pragma once

#include "NotebookPage.h"

class GridView;
class QPlainTextEdit;
class QPushButton;
struct PageContext;

// Page "Énoncer": the statement box, its buttons and the statements table.
class StatementsPage : public NotebookPage {
    Q_OBJECT
  public:
    StatementsPage(PageContext& context, QWidget* parent = nullptr);

    void ReadEntry(EntryBoxes& boxes) const override;
    void ShowEntryCommands(const EntryButtons& buttons) override;

  public slots:
    void AddSBtnClick();
    void DeleteSBtnClick();

  private:
    bool SGridEditingDone(int col, int row, const QString& text);

    PageContext& context_;
    QPlainTextEdit* SMemo;
    QPushButton* AddSBtn;
    QPushButton* DeleteSBtn;
    QPushButton* PrintBtn;
    QPushButton* SaveEnoncesBtn;
    GridView* SGrid;
};

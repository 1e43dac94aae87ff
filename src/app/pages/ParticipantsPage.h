#pragma once

#include "NotebookPage.h"

#include <array>

class GridView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct PageContext;

// Page "Participants": the name box, up to six grouping boxes in two columns of three, and the table.
class ParticipantsPage : public NotebookPage {
    Q_OBJECT
  public:
    ParticipantsPage(PageContext& context, QWidget* parent = nullptr);

    void ReadEntry(EntryBoxes& boxes) const override;
    // Shows the boxes in use and puts "Plus »" and "« Moins" beside the last two of them.
    void ShowEntryCommands(const EntryButtons& buttons) override;
    // Each box in use is labelled with its variable, as the table's header names it.
    void UpdateData() override;
    // The first grouping box may hold a value of the project that went.
    void Clear() override;

  public slots:
    void AddUBtnClick();
    void DeleteUBtnClick();
    void MoreBtnClick();
    void LessBtnClick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // A grouping box takes the focus: its list offers the values of its column.
    void GroupSEnter(int box);
    bool UGridEditingDone(int col, int row, const QString& text);
    // Enter in the name box or a grouping box.
    void enterPressedIn(QWidget* box);

    PageContext& context_;
    QLineEdit* NameS;
    std::array<QComboBox*, 6> GroupBoxes{}; // GroupS, GroupS2 .. GroupS6
    std::array<QLabel*, 6> GroupLabels{};   // GroupLabel1 .. GroupLabel6
    QPushButton* MoreBtn;
    QPushButton* LessBtn;
    QPushButton* AddUBtn;
    QPushButton* DeleteUBtn;
    GridView* UGrid;
};

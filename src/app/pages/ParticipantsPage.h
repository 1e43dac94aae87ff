#pragma once

#include <QWidget>

#include <array>

class GridView;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
struct Study;
struct EntryButtons;

// Page "Participants": the name box, up to six grouping boxes in two columns of three, and the table.
class ParticipantsPage : public QWidget {
    Q_OBJECT
public:
    ParticipantsPage(Study& study, QWidget* parent = nullptr);

    // Shows the boxes in use and puts "Plus »" and "« Moins" beside the last two of them.
    void LayOutGroupBoxes(const EntryButtons& buttons);

    QLineEdit* NameS;
    std::array<QComboBox*, 6> GroupBoxes{};    // GroupS, GroupS2 .. GroupS6
    std::array<QLabel*, 6> GroupLabels{};      // GroupLabel1 .. GroupLabel6
    QPushButton* MoreBtn;
    QPushButton* LessBtn;
    QPushButton* AddUBtn;
    QPushButton* DeleteUBtn;
    GridView* UGrid;
};

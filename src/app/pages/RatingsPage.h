#pragma once

#include <QWidget>

class GridView;
class QComboBox;
class QPushButton;
struct Study;

// Page "Prioriser": the participant filter, the rating variables and the ratings table.
class RatingsPage : public QWidget {
    Q_OBJECT
public:
    RatingsPage(Study& study, QWidget* parent = nullptr);

    QComboBox* NameList2;
    QPushButton* SpeedButton1; // "Variables"
    QPushButton* SaveRankingBtn;
    QPushButton* PrintRankingBtn;
    GridView* ZGrid;
};

#pragma once

#include <QWidget>

class GridView;
class QPushButton;
struct Study;

// Page "Ajuster": the adjustable cluster table and its commands.
class AdjustPage : public QWidget {
    Q_OBJECT
public:
    AdjustPage(Study& study, QWidget* parent = nullptr);

    QPushButton* ImportCluster; // " Initialiser"
    QPushButton* CB1;           // split
    QPushButton* CB2;           // rename
    QPushButton* CB3;           // name suggestions
    QPushButton* AjusterSaveBtn;
    QPushButton* AjusterPrintBtn;
    GridView* CGrid2;
};

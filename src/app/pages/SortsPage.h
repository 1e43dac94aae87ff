#pragma once

#include <QWidget>

class GridView;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
struct Study;

// Page "Trier": the participant choice, the pile box (one pile per line) and the sorts table.
class SortsPage : public QWidget {
    Q_OBJECT
public:
    SortsPage(Study& study, QWidget* parent = nullptr);

    QComboBox* NameList;
    QPlainTextEdit* Memo2;
    QPushButton* AddPBtn;
    QPushButton* DeletePBtn;
    GridView* PGrid;
};

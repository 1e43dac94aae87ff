#pragma once

#include <QWidget>

class GridView;
class QPlainTextEdit;
class QPushButton;
struct Study;

// Page "Énoncer": the statement box, its buttons and the statements table.
class StatementsPage : public QWidget {
    Q_OBJECT
public:
    StatementsPage(Study& study, QWidget* parent = nullptr);

    QPlainTextEdit* SMemo;
    QPushButton* AddSBtn;
    QPushButton* DeleteSBtn;
    QPushButton* PrintBtn;
    QPushButton* SaveEnoncesBtn;
    GridView* SGrid;
};

#pragma once

#include <QWidget>

class GridView;
class QPlainTextEdit;
class QPushButton;
struct PageContext;

// Page "Énoncer": the statement box, its buttons and the statements table.
class StatementsPage : public QWidget {
    Q_OBJECT
public:
    StatementsPage(PageContext& context, QWidget* parent = nullptr);

    QPlainTextEdit* SMemo;
    QPushButton* AddSBtn;
    QPushButton* DeleteSBtn;
    QPushButton* PrintBtn;
    QPushButton* SaveEnoncesBtn;
    GridView* SGrid;

public slots:
    void AddSBtnClick();
    void DeleteSBtnClick();

private:
    void SGridEditingDone(int col, int row, const QString& text);
    void tableChanged();

    PageContext& context_;
};

#pragma once

#include "QtUserDialogs.h"
#include "Study.h"
#include "TempFolder.h"

#include <QMainWindow>

class GridModel;
class QTableView;

// The main window. It owns the open study and shows it; every rule lives in the core.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    Study& study() { return study_; }
    bool OpenProjectFile(const QString& path);

public slots:
    void Open1Click();
    void Save1Click();
    void SaveAsClick();

private:
    void refresh();

    TempFolder tempFolder_;
    Study study_;
    QtUserDialogs dialogs_;
    GridModel* statementsModel_;
    QTableView* SGrid;
};

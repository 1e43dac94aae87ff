#pragma once

#include <QDialog>

// The dialog for the look of the map charts. Created once, after the main window, and shown modally.
class TOpChartDlg : public QDialog {
    Q_OBJECT
public:
    explicit TOpChartDlg(QWidget* parent = nullptr);
};

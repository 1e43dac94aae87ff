#pragma once

#include <QDialog>

// The dialog for the rating variables and the rating range. Created once, after the main window, and shown modally.
class TVarDlg : public QDialog {
    Q_OBJECT
public:
    explicit TVarDlg(QWidget* parent = nullptr);
};

#pragma once

#include <QDialog>

// The dialog for printing the statements as cards. Created once, after the main window, and shown modally.
class TPrintStatementsDlg : public QDialog {
    Q_OBJECT
public:
    explicit TPrintStatementsDlg(QWidget* parent = nullptr);
};

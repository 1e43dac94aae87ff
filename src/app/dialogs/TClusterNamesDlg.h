#pragma once

#include <QDialog>

// The dialog for the cluster names and name suggestions. Created once, after the main window, and shown modally.
class TClusterNamesDlg : public QDialog {
    Q_OBJECT
public:
    explicit TClusterNamesDlg(QWidget* parent = nullptr);
};

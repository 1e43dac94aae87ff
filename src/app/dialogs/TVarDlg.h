#pragma once

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QSpinBox;

// "Scores": the rating variables, one name per line, and the rating range common to all of them.
class TVarDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TVarDlg(QWidget* parent = nullptr);

    void SetVariables(const QStringList& names, int minimum, int maximum);
    // After OK: the names with blank lines removed (the default variable when none is left) and the range.
    QStringList Variables() const;
    int Minimum() const;
    int Maximum() const;

    QPlainTextEdit* Memo1;
    QSpinBox* MinValue;
    QSpinBox* MaxValue;

  public slots:
    void BitBtn1Click(); // OK
    void BitBtn2Click(); // Cancel
    // Each keeps Minimum below Maximum, moving the other box when needed.
    void MinValueChange(int value);
    void MaxValueChange(int value);
};

#pragma once

#include "CardPrintObj.h"

#include <QDialog>
#include <QPrinter>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QSpinBox;
struct Study;
class UserDialogs;

// "Impression des énoncés": prints the statements as a deck of cards on a grid of the user's choice or on
// the business-card sheet. Created once with the main window; the controls keep their values between uses.
class TPrintStatementsDlg : public QDialog {
    Q_OBJECT
  public:
    TPrintStatementsDlg(const Study& study, UserDialogs& dialogs, QWidget* parent = nullptr);

    // The printer of the card jobs, kept with the dialog: a real printer or a PDF file.
    QPrinter& Printer() { return printer_; }
    // The job as the controls show it.
    CardPrintOptions CardOptions() const;

    QRadioButton* isCustom;
    QSpinBox* NbCol;
    QSpinBox* NbRow;
    QRadioButton* isAvery;
    QCheckBox* CutMarks;
    QSpinBox* NbCopies;
    QCheckBox* isCollate;
    QPushButton* PrinterName;
    QPushButton* OkBtn;
    QPushButton* CancelBtn;

  public slots:
    void OkBtnClick();
    void PrinterNameClick();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormActivate();

    const Study& study_;
    UserDialogs& dialogs_;
    QPrinter printer_{QPrinter::HighResolution};
};

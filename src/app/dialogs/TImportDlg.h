#pragma once

#include "SpreadsheetImport.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;

// "Importer des données": the four files a new study is read from. Only the statements are required; OK is
// enabled once they are named.
class TImportDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TImportDlg(QWidget* parent = nullptr);

    ImportPaths Paths() const;

    QLineEdit* StatementsFile;
    QLineEdit* ParticipantsFile;
    QLineEdit* SortsFile;
    QLineEdit* RatingsFile;
    QPushButton* OkBtn;

  private:
    void browse(QLineEdit* field, const QString& caption);
};

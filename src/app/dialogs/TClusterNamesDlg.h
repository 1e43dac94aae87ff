#pragma once

#include "ClusterNames.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
struct Study;

// The worksheet of cluster names: one cluster at a time, its statements, free notes of candidate names and
// the chosen name. Created once, after the main window, and shown modally; it keeps nothing between uses,
// every opening reads the cluster from the adjusted table. Whatever is typed is written back when the user
// moves to another cluster or closes the worksheet in any way.
class TClusterNamesDlg : public QDialog {
    Q_OBJECT
  public:
    explicit TClusterNamesDlg(Study& study, QWidget* parent = nullptr);

    // Loads the cluster holding row `ARow` of the adjusted table.
    void RecoverNames(int ARow);
    // Writes the worksheet's texts into the cluster's first row.
    void SaveNames();
    // "< Précédent" while a cluster lies above, "Suivant >" while one lies below.
    void Checkbuttons();
    int CurrentClusterRow() const { return sheet_.CurrentClusterRow; }

    QWidget* Panel1;
    QLabel* Label1;
    QSpinBox* FontSize;
    QPushButton* Previousbtn;
    QPushButton* NextBtn;
    QPushButton* OkBtn;
    QLabel* Label2;
    QTableWidget* AGrid;
    QLabel* SuggestionLbl;
    QPlainTextEdit* Suggestions;
    QLabel* ChoixLbl;
    QLineEdit* Choix;

  public slots:
    void NextBtnClick();
    void PreviousbtnClick();
    void OkBtnClick();
    void FontSizeChange();
    void done(int result) override;

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormActivate();
    void FormResize();
    void AGridResize();
    void goTo(int row);

    Study& study_;
    ClusterSheet sheet_;
};

#pragma once

#include "Subgroup.h"

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
struct Study;

// "Sous-groupes": the subgroups of the participants the comparisons may be rated by, each a name and, for
// any grouping variable, the values it accepts (check boxes; none checked: any value). Works on a copy of the
// project's comparisons: OK hands it back whole, "Annuler" leaves the project as it was.
class SubgroupsDialog : public QDialog {
    Q_OBJECT
  public:
    // `study`: the participants and their grouping variables, read while the dialog is open.
    explicit SubgroupsDialog(const Study& study, QWidget* parent = nullptr);

    // Shows `comparisons`' subgroups, the first chosen.
    void SetComparisons(const StudyComparisons& comparisons);
    // The comparisons as edited: the subgroups, and the sides that follow them.
    const StudyComparisons& Comparisons() const { return comparisons_; }

  private:
    void showSubgroups(int chosen);
    void showChosen();
    void addSubgroup();
    void removeSubgroup();
    void nameEdited(const QString& name);
    void valueToggled(QTreeWidgetItem* item);
    void showMembers();
    int chosen() const; // the index of the subgroup chosen, -1 when none

    const Study& study_;
    StudyComparisons comparisons_;
    QListWidget* list_;
    QPushButton* add_;
    QPushButton* remove_;
    QLineEdit* name_;
    QLabel* nameProblem_;
    QTreeWidget* values_;
    QLabel* members_;
    QDialogButtonBox* buttons_;
};

/*
 * Edits a private copy of the study's subgroups and hands it back only through Comparisons().
 * Choosing a row in the list runs showChosen, which refills the name field and a tree with one
 * check box per value of each grouping variable. Typing a name or ticking a value writes at once
 * into comparisons_ through RenameSubgroup and SetAcceptedValues, and showMembers then recounts
 * the participants who match. Rebuilding the list or the tree is done with that widget's signals
 * blocked, so the handlers only run for the user's own edits.
 */
#include "SubgroupsDialog.h"

#include "ComparisonSetup.h"
#include "Controls.h"
#include "Study.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A value's check box keeps the value itself: what it shows may say « (vide) » instead.
constexpr int kValueRole = Qt::UserRole;

} // namespace

SubgroupsDialog::SubgroupsDialog(const Study& study, QWidget* parent) : QDialog(parent), study_(study) {
    setObjectName(QStringLiteral("SubgroupsDialog"));
    setWindowTitle(tr("Sous-groupes"));
    list_ = new QListWidget(this);
    Name(list_, QStringLiteral("SubgroupList"), tr("Sous-groupes"));
    add_ = MakeButton(this, QStringLiteral("NewSubgroup"), tr("Nouveau"), tr("Ajoute un sous-groupe"));
    remove_ = MakeButton(this, QStringLiteral("DeleteSubgroup"), tr("Supprimer"),
                         tr("Supprime le sous-groupe choisi\u00a0; ses côtés sont notés par tous"));
    name_ = new QLineEdit(this);
    Name(name_, QStringLiteral("SubgroupName"), tr("Nom du sous-groupe"));
    nameProblem_ = new QLabel(this);
    nameProblem_->setObjectName(QStringLiteral("SubgroupNameProblem"));
    nameProblem_->setStyleSheet(QStringLiteral("color: #b00020;"));
    values_ = new QTreeWidget(this);
    Name(values_, QStringLiteral("SubgroupValues"), tr("Valeurs acceptées"));
    values_->setHeaderHidden(true);
    values_->setAccessibleDescription(tr(
        "Les valeurs de chaque variable de groupe qu'un participant doit avoir\u00a0; aucune cochée\u00a0: "
        "toutes"));
    members_ = new QLabel(this);
    Name(members_, QStringLiteral("SubgroupMembers"), tr("Participants du sous-groupe"));
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons_->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("SubgroupsOk"));
    buttons_->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("SubgroupsCancel"));
    // Set here: Qt's own translation of the standard buttons may not be installed.
    buttons_->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttons_->button(QDialogButtonBox::Cancel)->setText(tr("Annuler"));
    buttons_->button(QDialogButtonBox::Ok)->setToolTip(tr("Garde les sous-groupes"));
    buttons_->button(QDialogButtonBox::Cancel)->setToolTip(tr("Ferme la fenêtre sans rien changer"));

    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(add_);
    listButtons->addWidget(remove_);
    auto* left = new QVBoxLayout;
    left->addWidget(MakeLabel(this, QStringLiteral("SubgroupListLabel"), tr("Sous-groupes\u00a0:")));
    left->addWidget(list_, 1);
    left->addLayout(listButtons);
    auto* right = new QGridLayout;
    right->addWidget(MakeLabel(this, QStringLiteral("SubgroupNameLabel"), tr("Nom\u00a0:")), 0, 0);
    right->addWidget(name_, 0, 1);
    right->addWidget(nameProblem_, 1, 1);
    right->addWidget(MakeLabel(this, QStringLiteral("SubgroupValuesLabel"),
                               tr("Valeurs acceptées (aucune cochée\u00a0: toutes)\u00a0:")),
                     2, 0, 1, 2);
    right->addWidget(values_, 3, 0, 1, 2);
    right->addWidget(members_, 4, 0, 1, 2);
    right->setRowStretch(3, 1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 2);
    columns->addLayout(right, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(buttons_);
    resize(560, 380);

    // showSubgroups blocks this signal while it rebuilds the list, so it calls showChosen itself;
    // this connection only serves the user's clicks.
    connect(list_, &QListWidget::currentRowChanged, this, &SubgroupsDialog::showChosen);
    connect(add_, &QPushButton::clicked, this, &SubgroupsDialog::addSubgroup);
    connect(remove_, &QPushButton::clicked, this, &SubgroupsDialog::removeSubgroup);
    // textEdited, not textChanged: the setText in showChosen must not count as a rename of the
    // subgroup being loaded.
    connect(name_, &QLineEdit::textEdited, this, &SubgroupsDialog::nameEdited);
    // itemChanged also fires when a check state is set in code, which is why showChosen blocks the
    // tree's signals while it builds the items.
    connect(values_, &QTreeWidget::itemChanged, this, &SubgroupsDialog::valueToggled);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// The copy replaces whatever was being edited, and the first subgroup is chosen; with no
// subgroups, nothing is chosen.
void SubgroupsDialog::SetComparisons(const StudyComparisons& comparisons) {
    comparisons_ = comparisons;
    showSubgroups(0);
}

// Guards against a current row that is -1 (empty list) or past the end of the subgroups, so
// callers can index comparisons_.subgroups without further checks.
int SubgroupsDialog::chosen() const {
    const int row = list_->currentRow();
    return row >= 0 && row < static_cast<int>(comparisons_.subgroups.size()) ? row : -1;
}

// Clearing and refilling the list would otherwise emit currentRowChanged for each step, with rows
// that no longer match comparisons_.
void SubgroupsDialog::showSubgroups(int chosen) {
    const QSignalBlocker quiet(list_);
    list_->clear();
    for (const Subgroup& subgroup : comparisons_.subgroups)
        list_->addItem(subgroup.name);
    // Clamps to the last row: removing the third of three subgroups asks for row 2 while the list
    // holds 2, so row 1 is chosen; an empty list gives -1, no current row.
    list_->setCurrentRow(std::min(chosen, list_->count() - 1));
    showChosen();
}

// Resets every control to the chosen subgroup; with none chosen, the editing controls are disabled
// and the tree stays empty.
void SubgroupsDialog::showChosen() {
    const int index = chosen();
    const bool any = index >= 0;
    remove_->setEnabled(any);
    name_->setEnabled(any);
    values_->setEnabled(any);
    nameProblem_->clear();
    // A name problem belongs to the subgroup being left; comparisons_ still holds its last
    // accepted name, so OK may be offered again.
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(true);
    const QSignalBlocker quiet(values_);
    values_->clear();
    name_->setText(any ? comparisons_.subgroups[static_cast<std::size_t>(index)].name : QString());
    const QStringList variables = GroupingVariables(study_);
    // Without grouping variables there is nothing to tick, so the tree stays empty and the member
    // count is not shown.
    if (variables.isEmpty()) {
        members_->setText(tr("Les participants n'ont pas de variable de groupe\u00a0: ajoutez-en une sur la "
                             "page «\u00a0Participants\u00a0»."));
        members_->setWordWrap(true);
        return;
    }
    if (!any) {
        members_->setText(tr("«\u00a0Nouveau\u00a0» ajoute un sous-groupe."));
        return;
    }
    const Subgroup& subgroup = comparisons_.subgroups[static_cast<std::size_t>(index)];
    QFont bold = values_->font();
    bold.setBold(true);
    // Each variable is a bold top item that can't be checked or selected; its children are its
    // values, each checked when the subgroup accepts it.
    for (const QString& variable : variables) {
        auto* top = new QTreeWidgetItem(values_, {variable});
        top->setFont(0, bold);
        top->setFlags(Qt::ItemIsEnabled);
        const QStringList accepted = AcceptedValues(subgroup, variable);
        for (const QString& value : GroupingValues(study_, variable)) {
            auto* item = new QTreeWidgetItem(top, {value.isEmpty() ? tr("(vide)") : value});
            // The shown text may be « (vide) », so the real value, possibly an empty string, is
            // kept under kValueRole for valueToggled to read back.
            item->setData(0, kValueRole, value);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            item->setCheckState(0, accepted.contains(value) ? Qt::Checked : Qt::Unchecked);
        }
        top->setExpanded(true);
    }
    showMembers();
}

// Counts the chosen subgroup's members against those of Everyone(): 12 of 40 participants shows «
// Participants : 12 sur 40 ».
void SubgroupsDialog::showMembers() {
    const int index = chosen();
    if (index < 0)
        return;
    const auto members = MembersOf(study_, comparisons_.subgroups[static_cast<std::size_t>(index)]);
    const auto everyone = MembersOf(study_, Everyone());
    members_->setText(tr("Participants\u00a0: %1 sur %2").arg(members.size()).arg(everyone.size()));
}

void SubgroupsDialog::addSubgroup() {
    // The number AddSubgroup returns is the row chosen after the list is rebuilt; the name is then
    // selected so typing replaces it at once.
    showSubgroups(AddSubgroup(comparisons_));
    name_->setFocus();
    name_->selectAll();
}

void SubgroupsDialog::removeSubgroup() {
    const int index = chosen();
    if (index < 0)
        return;
    RemoveSubgroup(comparisons_, index);
    // Asking for the same row chooses the subgroup that followed the removed one, or the new last
    // one when the last was removed.
    showSubgroups(index);
}

// A name is taken as it is typed when it may be; until then the problem is said and OK waits.
void SubgroupsDialog::nameEdited(const QString& name) {
    const int index = chosen();
    if (index < 0)
        return;
    // When there is a problem, the typed name is not stored: comparisons_ keeps the last
    // acceptable name and OK stays disabled until the name is fixed.
    const std::optional<QString> problem = SubgroupNameProblem(comparisons_, name, index);
    nameProblem_->setText(problem.value_or(QString()));
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(!problem);
    if (problem)
        return;
    RenameSubgroup(comparisons_, index, name);
    // The list shows the name as stored in comparisons_ after the rename, rather than the raw
    // typed text.
    list_->item(index)->setText(comparisons_.subgroups[static_cast<std::size_t>(index)].name);
}

// Top items have no parent and are ignored; for a value, the whole accepted list of its variable
// is rebuilt from every sibling's check box. With F checked and M unchecked under « Sexe », the
// subgroup accepts only F for that variable; with none checked, the list is empty.
void SubgroupsDialog::valueToggled(QTreeWidgetItem* item) {
    const int index = chosen();
    QTreeWidgetItem* top = item ? item->parent() : nullptr;
    if (index < 0 || !top)
        return;
    QStringList accepted;
    for (int k = 0; k < top->childCount(); ++k)
        if (top->child(k)->checkState(0) == Qt::Checked)
            accepted.append(top->child(k)->data(0, kValueRole).toString());
    SetAcceptedValues(comparisons_, index, top->text(0), accepted);
    showMembers();
}

/*
 * The Participants page: a name box, up to six grouping boxes placed by fixed geometry, and the
 * participants table. Each command hands the typed values to the participant rules on the study
 * along with the user dialogs, and calls studyEdited only when the rules took the change. The
 * table view is refreshed only by the editor's reports. The window reads the boxes through
 * ReadEntry whenever entryChanged fires, and answers with ShowEntryCommands, which enables the
 * buttons, shows the boxes in use and moves "Plus »" and "« Moins" beside them. A grouping box's
 * list is rebuilt from its column each time it takes the focus.
 */
#include "ParticipantsPage.h"

#include "Controls.h"
#include "EntryButtons.h"
#include "GridModel.h"
#include "GridView.h"
#include "PageContext.h"
#include "Participants.h"
#include "ShownTable.h"
#include "Study.h"
#include "StudyLimits.h"
#include "TableColumns.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeySequence>
#include <QLineEdit>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The entry panel is laid out by position: the two buttons follow the boxes in use.
constexpr int kLabelWidth = 100;
constexpr int kBoxWidth = 190;
constexpr int kRowHeight = 30;
constexpr int kFirstRowTop = 40;
// Boxes 0 to 2 go in the left column and 3 to 5 in the right; each box starts kLabelWidth right of
// its column, and its label fills that space.
constexpr int kColumnLeft[2] = {10, 380};

// The name and every grouping variable a participant may have.
QSet<int> editableParticipantColumns() {
    // The number column is left out, so it cannot be edited in place.
    QSet<int> columns{ParticipantColumn::kName};
    for (int i = 0; i < kMaxGroupVariables; ++i)
        columns.insert(ParticipantColumn::kFirstGroup + i);
    return columns;
}

// index is 0 to 5, since kColumnLeft has two entries. For example, index 4 gives column 1 and row
// 1: x = 380 + 100 = 480, y = 40 + 30 = 70, size 190 by 23.
QRect boxRect(int index) {
    const int column = index / 3;
    const int row = index % 3;
    return {kColumnLeft[column] + kLabelWidth, kFirstRowTop + row * kRowHeight, kBoxWidth, 23};
}
} // namespace

ParticipantsPage::ParticipantsPage(PageContext& context, QWidget* parent)
    : NotebookPage(parent), context_(context) {
    setObjectName(QStringLiteral("ParticipantsPage"));
    auto* panel = new QWidget(this);
    // The panel is high enough for three rows of boxes: 40 + 3 × 30 + 8 = 138.
    panel->setMinimumHeight(kFirstRowTop + 3 * kRowHeight + 8);

    auto* nameLabel = MakeLabel(panel, QStringLiteral("NameLabel"), tr("Nom\u00a0:"));
    nameLabel->setGeometry(kColumnLeft[0], 10, kLabelWidth - 6, 23);
    nameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    NameS = new QLineEdit(panel);
    Name(NameS, QStringLiteral("NameS"), tr("Nom"));
    NameS->setAccessibleDescription(tr("Nom du participant à ajouter"));
    // The width 380 − 10 + 190 = 560 makes the name box end at x 670, the same right edge as the
    // right column's boxes.
    NameS->setGeometry(kColumnLeft[0] + kLabelWidth, 10, kColumnLeft[1] - kColumnLeft[0] + kBoxWidth, 23);

    // Only the first label has text at first; the others get their variable's name from
    // MoreBtnClick or UpdateData.
    for (int i = 0; i < 6; ++i) {
        const QString suffix = i == 0 ? QString() : QString::number(i + 1);
        GroupLabels[i] = MakeLabel(panel, QStringLiteral("GroupLabel%1").arg(i + 1),
                                   i == 0 ? tr("Groupe\u00a0:") : QString());
        GroupBoxes[i] = MakeChoice(panel, QStringLiteral("GroupS") + suffix,
                                   i == 0 ? tr("Groupe") : tr("Groupe %1").arg(i + 1), true);
        const QRect rect = boxRect(i);
        GroupBoxes[i]->setGeometry(rect);
        GroupLabels[i]->setGeometry(rect.left() - kLabelWidth, rect.top(), kLabelWidth - 6, 23);
        GroupLabels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        GroupBoxes[i]->setAccessibleDescription(
            tr("Valeur de la variable de regroupement %1 pour le participant à ajouter").arg(i + 1));
        // Focus-in is caught in eventFilter, so that GroupSEnter can refill the list.
        GroupBoxes[i]->installEventFilter(this);
        // Typed text is never added to the list, which is rebuilt from the study anyway.
        GroupBoxes[i]->setInsertPolicy(QComboBox::NoInsert);
    }
    MoreBtn = MakeButton(panel, QStringLiteral("MoreBtn"), tr("Plus\u00a0»"),
                         tr("Ajoute une variable de regroupement"));
    LessBtn = MakeButton(panel, QStringLiteral("LessBtn"), tr("«\u00a0Moins"),
                         tr("Efface la dernière variable de regroupement"));
    // Only their size is set here; ShowEntryCommands places and shows them.
    MoreBtn->resize(70, 25);
    LessBtn->resize(70, 25);

    AddUBtn = MakeButton(panel, QStringLiteral("AddUBtn"), tr("Ajouter"));
    DeleteUBtn = MakeButton(panel, QStringLiteral("DeleteUBtn"), tr("Effacer"));
    // x 700 lies right of the boxes, which end at 670.
    AddUBtn->setGeometry(700, 10, 90, 27);
    DeleteUBtn->setGeometry(700, 44, 90, 27);

    UGrid = new GridView(QStringLiteral("UGrid"), &context.study.UGrid, this);
    UGrid->setAccessibleName(tr("Participants"));
    UGrid->setAccessibleDescription(tr("Tableau des participants et de leurs variables de regroupement"));
    ShowChangesOf(context.editor, StudyTable::Participants, UGrid);
    UGrid->gridModel()->SetColumnAlignment(ParticipantColumn::kNumber, Qt::AlignCenter);
    // Every in-place edit goes through UGridEditingDone; its result tells the model whether the
    // text is taken.
    UGrid->gridModel()->SetEditable(
        editableParticipantColumns(),
        [this](int col, int row, const QString& text) { return UGridEditingDone(col, row, text); });
    UGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    UGrid->setColumnWidth(ParticipantColumn::kNumber, 30);
    UGrid->setColumnWidth(ParticipantColumn::kName, 313);
    UGrid->setColumnWidth(ParticipantColumn::kFirstGroup, 288);
    // The last variable's column takes the width the others leave: no empty band beside the table.
    UGrid->horizontalHeader()->setStretchLastSection(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(panel);
    layout->addWidget(UGrid, 1);

    connect(AddUBtn, &QPushButton::clicked, this, &ParticipantsPage::AddUBtnClick);
    connect(DeleteUBtn, &QPushButton::clicked, this, &ParticipantsPage::DeleteUBtnClick);
    connect(MoreBtn, &QPushButton::clicked, this, &ParticipantsPage::MoreBtnClick);
    connect(LessBtn, &QPushButton::clicked, this, &ParticipantsPage::LessBtnClick);
    connect(NameS, &QLineEdit::textChanged, this, &NotebookPage::entryChanged);
    for (QComboBox* box : GroupBoxes)
        connect(box, &QComboBox::editTextChanged, this, &NotebookPage::entryChanged);
    connect(UGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, &NotebookPage::entryChanged);
    BindKeys(UGrid, {QKeySequence::Delete}, DeleteUBtn, tr("Suppr"));
    // Enter goes from the name to the boxes in use, one after the other; in the last one it adds the
    // participant.
    for (QWidget* box : std::initializer_list<QWidget*>{NameS, GroupBoxes[0], GroupBoxes[1], GroupBoxes[2],
                                                        GroupBoxes[3], GroupBoxes[4], GroupBoxes[5]})
        for (const QKeySequence key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
            // WidgetWithChildrenShortcut fires only while the focus is in this box or its
            // children, such as a combo box's line edit. Return and keypad Enter both count.
            auto* enter = new QShortcut(key, box, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
            connect(enter, &QShortcut::activated, this, [this, box] { enterPressedIn(box); });
        }
    AddUBtn->setToolTip(tr("Ajouter (Entrée dans la dernière case)"));
}

void ParticipantsPage::enterPressedIn(QWidget* box) {
    // Even with no grouping variable, one box counts as in use. With GroupVarCount 2, Enter in box
    // 0 moves to box 1, and Enter in box 1 falls through to the add. click() does nothing while
    // the rules keep AddUBtn disabled.
    const int boxesInUse = std::clamp(context_.study.GroupVarCount, 1, kMaxGroupVariables);
    if (box == NameS) {
        GroupBoxes[0]->setFocus();
        return;
    }
    for (int i = 0; i + 1 < boxesInUse; ++i)
        if (box == GroupBoxes[i]) {
            GroupBoxes[i + 1]->setFocus();
            return;
        }
    AddUBtn->click();
}

// Only the name, the first grouping box and the selected row reach the rules.
void ParticipantsPage::ReadEntry(EntryBoxes& boxes) const {
    boxes.nameS = NameS->text();
    boxes.groupS = GroupBoxes[0]->currentText();
    boxes.uGridRow = UGrid->SelectedGridRow();
}

void ParticipantsPage::Clear() {
    GroupBoxes[0]->clear();
    GroupBoxes[0]->clearEditText();
}

// The focus goes back to the name first, ready for the next participant. All six boxes are read,
// hidden ones included; AddParticipant decides what counts.
void ParticipantsPage::AddUBtnClick() {
    NameS->setFocus();
    std::array<QString, 6> values;
    for (int i = 0; i < 6; ++i)
        values[i] = GroupBoxes[i]->currentText();
    if (!AddParticipant(context_.study, NameS->text(), values, context_.dialogs))
        return;
    NameS->clear();
    for (QComboBox* box : GroupBoxes) {
        // clear() empties the list, and setEditText empties the typed text.
        box->clear();
        box->setEditText(QString());
    }
    context_.studyEdited();
    // A new participant's row is at the bottom.
    UGrid->scrollToBottom();
}

void ParticipantsPage::DeleteUBtnClick() {
    if (DeleteParticipant(context_.study, UGrid->SelectedGridRow(), context_.dialogs))
        context_.studyEdited();
}

void ParticipantsPage::MoreBtnClick() {
    // An empty name means no variable was added. The new variable is the last one: when
    // GroupVarCount goes from 2 to 3, box 2 gets the label.
    const QString name = AddGroupVariable(context_.study, context_.dialogs);
    if (name.isEmpty())
        return;
    const int box = context_.study.GroupVarCount - 1;
    GroupLabels[box]->setText(tr("%1\u00a0:").arg(name));
    context_.studyEdited();
    GroupBoxes[box]->setFocus();
}

void ParticipantsPage::LessBtnClick() {
    if (RemoveGroupVariable(context_.study, context_.dialogs))
        context_.studyEdited();
}

void ParticipantsPage::UpdateData() {
    // Row 0 of the grid holds the header names. Labels beyond GroupVarCount keep whatever text
    // they had.
    for (int i = 0; i < kMaxGroupVariables; ++i)
        if (i < context_.study.GroupVarCount)
            GroupLabels[i]->setText(
                tr("%1\u00a0:").arg(context_.study.UGrid.Cells(ParticipantColumn::kFirstGroup + i, 0)));
}

bool ParticipantsPage::eventFilter(QObject* watched, QEvent* event) {
    // The event always passes on, so the box still takes the focus after its list is rebuilt.
    if (event->type() == QEvent::FocusIn)
        for (int i = 0; i < 6; ++i)
            if (watched == GroupBoxes[i])
                GroupSEnter(i);
    return QWidget::eventFilter(watched, event);
}

void ParticipantsPage::GroupSEnter(int box) {
    QComboBox* combo = GroupBoxes[box];
    const QString text = combo->currentText();
    // With signals blocked, clearing and refilling does not send editTextChanged, so entryChanged
    // never reports the text as briefly empty. setCurrentIndex(-1) leaves no item chosen, and the
    // typed text is put back as it was.
    combo->blockSignals(true);
    combo->clear();
    // Group variables are numbered from 1 here, so box 0 asks for variable 1.
    combo->addItems(GroupValues(context_.study, box + 1));
    combo->setCurrentIndex(-1);
    combo->setEditText(text);
    combo->blockSignals(false);
}

bool ParticipantsPage::UGridEditingDone(int col, int row, const QString& text) {
    const bool taken = EditParticipantCell(context_.study, col, row, text, context_.dialogs);
    // studyEdited follows every edit, whether the rules took the text or not.
    context_.studyEdited();
    return taken;
}

void ParticipantsPage::ShowEntryCommands(const EntryButtons& buttons) {
    AddUBtn->setEnabled(buttons.addParticipant);
    DeleteUBtn->setEnabled(buttons.deleteParticipant);
    // Box 0 and its label are never hidden. With groupBoxesVisible 3, boxes 1 and 2 show and boxes
    // 3 to 5 hide.
    for (int i = 1; i < 6; ++i) {
        const bool visible = i < buttons.groupBoxesVisible;
        GroupBoxes[i]->setVisible(visible);
        GroupLabels[i]->setVisible(visible);
    }
    // One pixel above the box's top, two pixels right of its right edge.
    auto place = [](QPushButton* button, int box, bool visible) {
        button->setVisible(visible);
        if (visible) {
            const QRect rect = boxRect(box);
            // QRect::right() is left + width − 1, which gives a two-pixel gap. For box 2, rect
            // (110, 100, 190, 23) has right 299, so the button moves to (302, 99).
            button->move(rect.right() + 1 + 2, rect.top() - 1);
        }
    };
    place(MoreBtn, buttons.moreBesideBox, buttons.moreVisible);
    place(LessBtn, buttons.lessBesideBox, buttons.lessVisible);
}

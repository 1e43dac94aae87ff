/*
 * Builds the "Énoncer" page: a multi-line box for a new statement, the add, delete, print and
 * export buttons, and an editable grid over the study's SGrid. Adding, deleting and editing go
 * through AddStatement, DeleteStatement and EditStatement with context_.dialogs; add and delete
 * call context_.studyEdited() only when they succeed, while an edit calls it whether or not it was
 * taken. The NotebookPage side runs both ways: typing in the box or moving the grid's current cell
 * emits entryChanged, ReadEntry reports the box text and selected row, and ShowEntryCommands
 * applies which of add and delete are enabled.
 */
#include "StatementsPage.h"

#include "Controls.h"
#include "EntryButtons.h"
#include "GridModel.h"
#include "GridView.h"
#include "MultiLineDelegate.h"
#include "PageContext.h"
#include "ShownTable.h"
#include "StatementRemoval.h"
#include "Statements.h"
#include "Study.h"
#include "TableColumns.h"
#include "TableOutputController.h"
#include "dialogs/TPrintStatementsDlg.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QPlainTextEdit>

StatementsPage::StatementsPage(PageContext& context, QWidget* parent)
    : NotebookPage(parent), context_(context) {
    setObjectName(QStringLiteral("StatementsPage"));
    SMemo = new QPlainTextEdit(this);
    Name(SMemo, QStringLiteral("SMemo"), tr("Énoncé"));
    SMemo->setAccessibleDescription(tr("Texte de l'énoncé à ajouter"));
    SMemo->setFixedHeight(80);
    SMemo->setTabChangesFocus(true);
    AddSBtn = MakeButton(this, QStringLiteral("AddSBtn"), tr("Ajouter"));
    DeleteSBtn = MakeButton(this, QStringLiteral("DeleteSBtn"), tr("Effacer"));
    PrintBtn = MakeButton(this, QStringLiteral("PrintBtn"), tr("Imprimer"),
                          tr("Imprimer les énoncés sur des cartes"));
    SaveEnoncesBtn = MakeButton(this, QStringLiteral("SaveEnoncesBtn"), tr("Exporter..."),
                                tr("Exporter le tableau des énoncés"));
    SGrid = new GridView(QStringLiteral("SGrid"), &context.study.SGrid, this);
    SGrid->setAccessibleName(tr("Énoncés"));
    SGrid->setAccessibleDescription(tr("Tableau des énoncés numérotés"));
    // The number column is centred; its width is set just below.
    SGrid->gridModel()->SetColumnAlignment(StatementColumn::kNumber, Qt::AlignCenter);
    ShowChangesOf(context.editor, StudyTable::Statements, SGrid);
    // Only the text column accepts edits; the callback's result tells the model whether the new
    // text was taken.
    SGrid->gridModel()->SetEditable({StatementColumn::kText}, [this](int col, int row, const QString& text) {
        return SGridEditingDone(col, row, text);
    });
    // Text cells are edited with MultiLineDelegate.
    SGrid->setItemDelegateForColumn(StatementColumn::kText, new MultiLineDelegate(SGrid));
    // Editing starts on a double click or the edit key, not on typing into a cell.
    SGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    SGrid->setColumnWidth(StatementColumn::kNumber, 30);
    SGrid->setColumnWidth(StatementColumn::kText, 742);
    SGrid->SetFillColumn(StatementColumn::kText, true);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    // The box spans two rows, beside the column of add and delete and the column of print and
    // export.
    layout->addWidget(SMemo, 0, 0, 2, 1);
    layout->addWidget(AddSBtn, 0, 1);
    layout->addWidget(DeleteSBtn, 1, 1);
    layout->addWidget(PrintBtn, 0, 2);
    layout->addWidget(SaveEnoncesBtn, 1, 2);
    // The grid spans all three columns; column 0 and row 2 take the extra space, so the box widens
    // and the grid grows.
    layout->addWidget(SGrid, 2, 0, 1, 3);
    layout->setColumnStretch(0, 1);
    layout->setRowStretch(2, 1);

    connect(AddSBtn, &QPushButton::clicked, this, &StatementsPage::AddSBtnClick);
    connect(DeleteSBtn, &QPushButton::clicked, this, &StatementsPage::DeleteSBtnClick);
    connect(PrintBtn, &QPushButton::clicked, this,
            [&context] { context.pageDialogs.printStatements.exec(); });
    connect(SaveEnoncesBtn, &QPushButton::clicked, this,
            [&context] { context.pageDialogs.tables.Export(context.study.SGrid); });
    // Each keystroke lets the notebook re-evaluate which buttons apply to the box's text.
    connect(SMemo, &QPlainTextEdit::textChanged, this, &NotebookPage::entryChanged);
    // Enter alone starts a new line of the statement; with Ctrl it adds the statement.
    BindKeys(SMemo, {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)},
             AddSBtn, tr("Ctrl+Entrée"));
    // The Delete key in the grid acts as the delete button.
    BindKeys(SGrid, {QKeySequence::Delete}, DeleteSBtn, tr("Suppr"));
    // Moving the grid's current cell also re-evaluates the buttons, since the selected row decides
    // whether delete applies.
    connect(SGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, &NotebookPage::entryChanged);
}

void StatementsPage::ReadEntry(EntryBoxes& boxes) const {
    boxes.sMemo = SMemo->toPlainText();
    // The row of the selection, as the notebook's button rules read it.
    boxes.sGridRow = SGrid->SelectedGridRow();
}

void StatementsPage::ShowEntryCommands(const EntryButtons& buttons) {
    AddSBtn->setEnabled(buttons.addStatement);
    DeleteSBtn->setEnabled(buttons.deleteStatement);
}

void StatementsPage::AddSBtnClick() {
    // On success the box is emptied and the grid scrolled to the new statement at the bottom; a
    // refused statement stays in the box.
    if (AddStatement(context_.study, SMemo->toPlainText(), context_.dialogs)) {
        SMemo->clear();
        context_.studyEdited();
        SGrid->scrollToBottom();
    }
    // Focus returns to the box in either case, so the next statement can be typed at once.
    SMemo->setFocus();
}

void StatementsPage::DeleteSBtnClick() {
    const int row = SGrid->SelectedGridRow();
    // The cluster tables are renumbered only after the statement itself is gone, and not at all
    // when deletion is refused.
    if (!DeleteStatement(context_.study, row, context_.dialogs))
        return;
    // The cluster tables follow the new numbering too.
    RemoveStatementFromClusterTables(context_.study, row);
    context_.studyEdited();
}

// A refused edit leaves the table as it was: the cell shows the statement as it stays.
bool StatementsPage::SGridEditingDone(int, int row, const QString& text) {
    // studyEdited runs even for a refused edit.
    const bool taken = EditStatement(context_.study, row, text, context_.dialogs);
    context_.studyEdited();
    return taken;
}

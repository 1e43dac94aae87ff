/*
 * The Sorts page: a participant choice, a pile box with one pile per line, a warnings line and the
 * sorts table. StoreSort keeps the typed piles for the chosen participant. The warnings are worked
 * out again whenever the box's text or the study changes. Choosing a participant by hand loads its
 * stored sort. Double-clicking a table row puts that row's participant and piles back into the
 * boxes. Key presses in the pile box are screened by eventFilter.
 */
#include "SortsPage.h"

#include "Controls.h"
#include "EntryButtons.h"
#include "GridModel.h"
#include "GridView.h"
#include "PageContext.h"
#include "ShownTable.h"
#include "Similarity.h"
#include "SortChecks.h"
#include "Sorts.h"
#include "Study.h"
#include "StudyEditor.h"
#include "TableColumns.h"
#include "ValidSorts.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>

SortsPage::SortsPage(PageContext& context, QWidget* parent) : NotebookPage(parent), context_(context) {
    setObjectName(QStringLiteral("SortsPage"));
    NameList = MakeChoice(this, QStringLiteral("NameList"), tr("Participant"), false);
    NameList->setAccessibleDescription(tr("Participant dont le tri est tapé ou affiché"));
    Memo2 = new QPlainTextEdit(this);
    Name(Memo2, QStringLiteral("Memo2"), tr("Piles"));
    Memo2->setAccessibleDescription(
        tr("Piles du tri\u00a0: une ligne par pile, les numéros de ses énoncés séparés par des espaces"));
    Memo2->setFixedHeight(100);
    // Each line is a pile: wrapping would make one pile look like two.
    Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves the focus rather than being typed into the piles.
    Memo2->setTabChangesFocus(true);
    Memo2->installEventFilter(this);
    AddPBtn = MakeButton(this, QStringLiteral("AddPBtn"), tr("Ajouter"));
    DeletePBtn = MakeButton(this, QStringLiteral("DeletePBtn"), tr("Effacer"));
    sortWarnings_ = new QLabel(this);
    Name(sortWarnings_, QStringLiteral("SortWarnings"), tr("Avertissements du tri"));
    sortWarnings_->setAccessibleDescription(
        tr("Ce que les piles ont d'inhabituel\u00a0; le tri peut être ajouté quand même"));
    sortWarnings_->setWordWrap(true);
    // Amber: worth a look, not an error.
    sortWarnings_->setStyleSheet(QStringLiteral("color: #9a6700;"));
    // One line kept free, so that the table does not move as warnings come and go.
    sortWarnings_->setMinimumHeight(sortWarnings_->fontMetrics().lineSpacing());
    PGrid = new GridView(QStringLiteral("PGrid"), &context.study.PGrid, this);
    PGrid->setAccessibleName(tr("Tris"));
    PGrid->setAccessibleDescription(tr("Tableau des tris, un par participant"));
    ShowChangesOf(context.editor, StudyTable::Sorts, PGrid);
    PGrid->gridModel()->SetColumnAlignment(SortColumn::kNumber, Qt::AlignCenter);
    PGrid->setColumnWidth(SortColumn::kNumber, 30);
    PGrid->setColumnWidth(SortColumn::kParticipant, 313);
    PGrid->setColumnWidth(SortColumn::kPiles, 288);
    PGrid->SetFillColumn(SortColumn::kPiles, true);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(MakeLabel(this, QStringLiteral("NameListLabel"), tr("Participant\u00a0:")), 0, 0);
    layout->addWidget(NameList, 0, 1);
    // The pile box spans rows 1 and 2, with Add beside it and Delete under Add. The warnings take
    // the full width of row 3, and the table in row 4 takes the spare height.
    layout->addWidget(Memo2, 1, 0, 2, 2);
    layout->addWidget(AddPBtn, 1, 2);
    layout->addWidget(DeletePBtn, 2, 2, Qt::AlignTop);
    layout->addWidget(sortWarnings_, 3, 0, 1, 3);
    layout->addWidget(PGrid, 4, 0, 1, 3);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(4, 1);

    // activated fires only on the user's choice, so the index changes made in code
    // (ShowParticipants, AddPBtnClick, PGridDblClickCell) never overwrite the pile box with the
    // stored sort.
    connect(NameList, &QComboBox::activated, this, &SortsPage::NameListChange);
    connect(AddPBtn, &QPushButton::clicked, this, &SortsPage::AddPBtnClick);
    connect(DeletePBtn, &QPushButton::clicked, this, &SortsPage::DeletePBtnClick);
    connect(PGrid, &QAbstractItemView::doubleClicked, this, &SortsPage::PGridDblClickCell);
    connect(Memo2, &QPlainTextEdit::textChanged, this, &NotebookPage::entryChanged);
    connect(Memo2, &QPlainTextEdit::textChanged, this, &SortsPage::showSortWarnings);
    // Statements added or removed change what the same piles say.
    connect(&context.editor, &StudyEditor::studyChanged, this, &SortsPage::showSortWarnings);
    // Enter alone starts the next pile; with Ctrl it stores the sort.
    BindKeys(Memo2, {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)},
             AddPBtn, tr("Ctrl+Entrée"));
    BindKeys(PGrid, {QKeySequence::Delete}, DeletePBtn, tr("Suppr"));
    // currentIndexChanged also covers the changes made in code, so the rules re-read the entry
    // then too.
    connect(NameList, &QComboBox::currentIndexChanged, this, &NotebookPage::entryChanged);
    connect(PGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, &NotebookPage::entryChanged);
}

void SortsPage::ReadEntry(EntryBoxes& boxes) const {
    boxes.memo2 = Memo2->toPlainText();
    // Index -1 means no participant is chosen.
    boxes.nameListChosen = NameList->currentIndex() >= 0;
    boxes.pGridRow = PGrid->SelectedGridRow();
}

void SortsPage::ShowEntryCommands(const EntryButtons& buttons) {
    AddPBtn->setEnabled(buttons.addSort);
    DeletePBtn->setEnabled(buttons.deleteSort);
}

void SortsPage::ShowParticipants(const QStringList& names) {
    NameList->clear();
    NameList->addItems(names);
    NameList->setCurrentIndex(-1);
}

bool SortsPage::eventFilter(QObject* watched, QEvent* event) {
    // A refused key is swallowed by returning true; every other event goes on to the box.
    if (watched == Memo2 && event->type() == QEvent::KeyPress &&
        !Memo2KeyPress(static_cast<QKeyEvent*>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool SortsPage::Memo2KeyPress(QKeyEvent* event) const {
    // true lets the key through. Enter arrives as "\r", a control character, so it passes and
    // starts a new line. "a" is refused, "7" passes, and text of several characters passes only if
    // each of them would.
    const QString text = event->text();
    if (text.isEmpty())
        return true; // arrows, shortcuts: not characters
    // Editing keys arrive as control characters (Backspace 8, X11's Delete 127, Ctrl+C 3): they pass.
    for (QChar c : text)
        if (!(c >= u'0' && c <= u'9') && c != u' ' && c.category() != QChar::Other_Control)
            return false;
    return true;
}

void SortsPage::showSortWarnings() {
    const int statements = SortedStatementCount(context_.study);
    // The piles are read against the statement count of the study as it is now.
    const std::vector<std::vector<int>> piles = ReadPiles(Memo2->toPlainText(), statements);
    QStringList texts;
    // Nothing placed yet is no sort to judge.
    if (!piles.empty())
        for (const SortWarning warning : CheckSort(piles, statements))
            texts << SortWarningText(warning, statements);
    // value(0) gives an empty string when there is no warning. The warnings are joined with " ; "
    // in the label and one per line in the tooltip.
    QString list = texts.value(0);
    for (qsizetype k = 1; k < texts.size(); ++k)
        list = tr("%1\u00a0; %2").arg(list, texts[k]);
    // With no warning the label is empty but keeps its minimum height.
    sortWarnings_->setText(texts.isEmpty() ? QString() : tr("Attention\u00a0: %1.").arg(list));
    sortWarnings_->setToolTip(texts.join(u'\n'));
}

void SortsPage::NameListChange() {
    // The stored sort of the chosen name replaces whatever was typed.
    Memo2->setPlainText(StoredSort(context_.study, NameList->currentText()));
    emit entryChanged();
}

void SortsPage::AddPBtnClick() {
    const StoreSortResult result =
        StoreSort(context_.study, NameList->currentText(), Memo2->toPlainText(), context_.dialogs);
    // Any other result leaves the participant and the piles in place, to be corrected.
    if (result != StoreSortResult::Stored)
        return;
    // Index -1 does not emit activated, so clearing the choice does not reload the pile box.
    NameList->setCurrentIndex(-1);
    Memo2->clear();
    NameList->setFocus();
    context_.studyEdited();
}

void SortsPage::DeletePBtnClick() {
    if (DeleteSort(context_.study, PGrid->SelectedGridRow(), context_.dialogs))
        context_.studyEdited();
}

void SortsPage::PGridDblClickCell(const QModelIndex& index) {
    // Grid row 0 holds the header, so view row r is grid row r + 1.
    const int row = index.row() + 1;
    const Grid& grid = context_.study.PGrid;
    const int choice = NameList->findText(grid.Cells(SortColumn::kParticipant, row),
                                          Qt::MatchFixedString); // without regard to case
    // A participant the list does not offer loads nothing.
    if (choice < 0)
        return;
    NameList->setCurrentIndex(choice);
    QString piles = grid.Cells(SortColumn::kPiles, row);
    // Stored piles may use \r\n; turned into \n, each pile shows as one line.
    Memo2->setPlainText(piles.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    emit entryChanged();
}

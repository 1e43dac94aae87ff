/*
 * The Ratings page: a participant filter, the rating variables dialog, export, and the ratings
 * table shown through a QSortFilterProxyModel over the grid model. Cell edits go to
 * ZGridEditCellDone. A paste writes many cells through the proxy with pasting_ set, so that
 * studyEdited is called once for the whole paste. The window fills the filter with
 * ShowParticipants, calls LiftFilter before the table is written back, and calls ShowBuiltTable
 * after it is built again. Row numbers in the view, for Enter and paste, are rows of the filtered
 * view, not of the grid.
 */
#include "RatingsPage.h"

#include "Controls.h"
#include "GridModel.h"
#include "GridView.h"
#include "PageContext.h"
#include "Ratings.h"
#include "RatingsDelegate.h"
#include "ShownTable.h"
#include "Study.h"
#include "StudyLimits.h"
#include "TableColumns.h"
#include "TableOutputController.h"
#include "UserList.h"
#include "dialogs/TVarDlg.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>

namespace {
// The participant and statement columns are tinted, which sets them apart from the editable rating
// columns.
const QColor kCream(255, 251, 240);
}

RatingsPage::RatingsPage(PageContext& context, QWidget* parent) : NotebookPage(parent), context_(context) {
    setObjectName(QStringLiteral("RatingsPage"));
    NameList2 = MakeChoice(this, QStringLiteral("NameList2"), tr("Participant"), false);
    NameList2->setMinimumWidth(250);
    NameList2->setAccessibleDescription(tr("Participant dont les scores sont affichés, ou tous"));
    SpeedButton1 = MakeButton(this, QStringLiteral("SpeedButton1"), tr("Variables"),
                              tr("Modifie les variables d'évaluation et l'échelle des scores"));
    SaveRankingBtn = MakeButton(this, QStringLiteral("SaveRankingBtn"), tr("Exporter..."),
                                tr("Exporter le tableau des scores"));
    PrintRankingBtn = MakeButton(this, QStringLiteral("PrintRankingBtn"), tr("Imprimer"),
                                 tr("Imprimer le tableau des scores (pas encore disponible)"));
    PrintRankingBtn->setEnabled(false);

    ZGrid = new GridView(QStringLiteral("ZGrid"), &context.study.ZGrid, this);
    ZGrid->setAccessibleName(tr("Scores"));
    ZGrid->setAccessibleDescription(tr("Tableau des scores donnés par chaque participant à chaque énoncé"));
    ShowChangesOf(context.editor, StudyTable::Ratings, ZGrid);
    GridModel* model = ZGrid->gridModel();
    model->SetColumnBackground(RatingColumn::kParticipant, kCream);
    model->SetColumnBackground(RatingColumn::kStatement, kCream);
    // Every column a project may hold is a rating column.
    QSet<int> ratingColumns;
    // Every column from kFirstRating to kFirstRating + kMaxRatingVariables − 1 is made centered
    // and editable, used or not.
    for (int c = RatingColumn::kFirstRating; c < RatingColumn::kFirstRating + kMaxRatingVariables; ++c) {
        model->SetColumnAlignment(c, Qt::AlignCenter);
        ratingColumns.insert(c);
    }
    // The callback always returns true: every text counts as taken, whatever ZGridEditCellDone
    // made of it.
    model->SetEditable(ratingColumns, [this](int col, int row, const QString& text) {
        ZGridEditCellDone(context_.study, col, row, text, context_.dialogs);
        if (!pasting_) // a paste is one change, told once it is whole
            context_.studyEdited();
        return true;
    });
    filter_ = new QSortFilterProxyModel(this);
    filter_->setSourceModel(model);
    // Rows are kept or hidden by the participant column alone.
    filter_->setFilterKeyColumn(RatingColumn::kParticipant);
    // From here on, the view's indices and selection belong to the proxy.
    ZGrid->setModel(filter_);
    ZGrid->setSelectionBehavior(QAbstractItemView::SelectItems);
    // CurrentChanged starts editing as soon as a cell becomes current, and AnyKeyPressed lets
    // typing replace the value, so ratings can be entered one after another.
    ZGrid->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::SelectedClicked |
                           QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked);
    ZGrid->setWordWrap(false);
    // 90,000 rows: every row one line high, never measured one by one.
    ZGrid->SetRowFitting(false);
    ZGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ZGrid->verticalHeader()->setDefaultSectionSize(ZGrid->fontMetrics().height() + 6);
    auto* delegate = new RatingsDelegate(ZGrid);
    ZGrid->setItemDelegate(delegate);
    // Enter in a cell editor moves one row down in the filtered view, same column. On the last row
    // it stays put.
    connect(delegate, &RatingsDelegate::enterPressed, this, [this] {
        const QModelIndex current = ZGrid->currentIndex();
        if (current.isValid() && current.row() + 1 < filter_->rowCount())
            ZGrid->setCurrentIndex(filter_->index(current.row() + 1, current.column()));
    });
    // WidgetShortcut: paste is caught only while the table itself has the focus.
    auto* paste = new QShortcut(QKeySequence::Paste, ZGrid, nullptr, nullptr, Qt::WidgetShortcut);
    connect(paste, &QShortcut::activated, this, &RatingsPage::pasteRatings);

    auto* bar = new QHBoxLayout;
    bar->addWidget(MakeLabel(this, QStringLiteral("NameList2Label"), tr("Participant\u00a0:")));
    bar->addWidget(NameList2);
    bar->addWidget(SpeedButton1);
    bar->addStretch(1);
    bar->addWidget(SaveRankingBtn);
    bar->addWidget(PrintRankingBtn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(ZGrid, 1);

    // Any change of index, including -1 from ShowParticipants, resets the filter through
    // NameList2Change.
    connect(NameList2, &QComboBox::currentIndexChanged, this, &RatingsPage::NameList2Change);
    connect(SpeedButton1, &QPushButton::clicked, this, &RatingsPage::SpeedButton1Click);
    connect(SaveRankingBtn, &QPushButton::clicked, this,
            [&context] { context.pageDialogs.tables.Export(context.study.ZGrid); });
    // Printing this table is not offered: the button says so.
    ConnectNotYetAvailable(PrintRankingBtn, context.dialogs);
}

void RatingsPage::ShowParticipants(const QStringList& names) {
    NameList2->clear();
    NameList2->addItems(RatingFilterList(names));
    // Index -1 emits currentIndexChanged, so NameList2Change clears any filter left from before.
    NameList2->setCurrentIndex(-1);
}

void RatingsPage::ShowBuiltTable() {
    filter_->setFilterRegularExpression(QRegularExpression());
    // The filter is cleared before the commit and the column fitting.
    context_.editor.Commit();
    fitTable();
}

void RatingsPage::LiftFilter() {
    // The filter only hides rows of the view, but the table written back is all of it, as the user expects.
    if (NameList2->currentIndex() > 0)
        NameList2->setCurrentIndex(0);
}

void RatingsPage::NameList2Change() {
    const int choice = NameList2->currentIndex();
    // -1 (none chosen) and 0 ("(tous)") both show every row.
    if (choice <= 0) {
        filter_->setFilterRegularExpression(QRegularExpression());
        return;
    }
    // Escaped and anchored, the name must match the whole cell literally and case-sensitively:
    // "Ann" does not match "Anna", and a dot in a name is only a dot.
    filter_->setFilterRegularExpression(QRegularExpression(
        QRegularExpression::anchoredPattern(QRegularExpression::escape(NameList2->currentText()))));
}

void RatingsPage::SpeedButton1Click() {
    TVarDlg* VarDlg = &context_.pageDialogs.variables;
    // The dialog opens with the current variables and scale. On cancel nothing changes, and the
    // table is fitted only after an accepted change.
    VarDlg->SetVariables(RatingVariables(context_.study), context_.study.RatingMinimum,
                         context_.study.RatingMaximum);
    if (VarDlg->exec() != QDialog::Accepted)
        return;
    ApplyRatingVariables(context_.study, VarDlg->Variables(), VarDlg->Minimum(), VarDlg->Maximum(),
                         context_.dialogs);
    context_.studyEdited();
    fitTable();
}

// A block of text from the clipboard, TAB between cells and a line per row, from the current cell on.
void RatingsPage::pasteRatings() {
    const QModelIndex start = ZGrid->currentIndex();
    // The first two columns, participant and statement, are never pasted into.
    if (!start.isValid() || start.column() < 2)
        return;
    // Any line ending is accepted: \r\n, \n or \r.
    const QStringList lines =
        QApplication::clipboard()->text().split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    {
        // Until the block ends, pasting_ is true, so the editable callback skips studyEdited for
        // each cell; it is restored on leaving the block.
        const QScopedValueRollback<bool> onePaste(pasting_, true);
        // Lines past the view's last row are dropped. Under a filter, consecutive lines go to the
        // shown participant's consecutive rows.
        for (int i = 0; i < lines.size() && start.row() + i < filter_->rowCount(); ++i) {
            // Copies from a spreadsheet end with a line break, which leaves an empty last line; it
            // is skipped. "3\t4\n5\t6\n" fills two rows, while an empty line in the middle writes
            // an empty first cell.
            if (lines[i].isEmpty() && i == lines.size() - 1)
                break;
            const QStringList cells = lines[i].split(u'\t');
            // Cells past the last column are dropped.
            for (int j = 0; j < cells.size() && start.column() + j < filter_->columnCount(); ++j)
                filter_->setData(filter_->index(start.row() + i, start.column() + j), cells[j], Qt::EditRole);
        }
    }
    // Called once per paste, even when nothing was written.
    context_.studyEdited();
}

void RatingsPage::fitTable() {
    FixGrid(ZGrid, RatingColumn::kStatement, false);
    ZGrid->resizeColumnToContents(RatingColumn::kParticipant);
}

/*
 * Builds the "Ajuster" page: a GridView over the study's adjusted table CGrid2, a button bar, a
 * popup menu for the table, a split menu for CB1, and a helper that lets statement rows be
 * dragged. Each command reads the selected row and calls the global function of the same name.
 * When that function reports a change, the command calls context_.studyEdited and, for imports and
 * renames, refits the table. When the editor reports a change of the adjusted table, followTable
 * restores a current row, refits the name column and updates which commands are enabled. Export
 * and print pass AdjustedTableStyler, so the file and the paper keep the screen's look.
 */
#include "AdjustPage.h"

#include "AdjustedTable.h"
#include "AdjustedTableDelegate.h"
#include "AdjustedTableStyle.h"
#include "BusyCursor.h"
#include "ClusterNames.h"
#include "Controls.h"
#include "GridModel.h"
#include "GridView.h"
#include "PageAccess.h"
#include "PageContext.h"
#include "ShownTable.h"
#include "Study.h"
#include "TableOutputController.h"
#include "dialogs/TClusterNamesDlg.h"

#include <QApplication>
#include <QDrag>
#include <QDragMoveEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace {

// Dragging a statement row to another place of the table. A drag never starts on a mean row and is never
// accepted over one; the drop hands both rows to the page.
class AdjustRowDrag : public QObject {
  public:
    // Parented to the view, so the helper is destroyed with it. It filters the viewport's events
    // and turns on drops there.
    AdjustRowDrag(GridView* view, const Grid& table, std::function<void(int, int)> moved)
        : QObject(view), view_(view), table_(table), moved_(std::move(moved)) {
        view->viewport()->installEventFilter(this);
        view->viewport()->setAcceptDrops(true);
    }

    // Returning true consumes an event, keeping it from the view; returning false lets the view
    // handle it as usual.
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* e = static_cast<QMouseEvent*>(event);
            // Only a left-button press records a row; any other button stores -1, so no drag can
            // start from it. The event still goes on to the view, which selects the row.
            pressRow_ = e->button() == Qt::LeftButton ? rowAt(e->position().toPoint()) : -1;
            pressAt_ = e->position().toPoint();
            return false;
        }
        case QEvent::MouseMove: {
            const auto* e = static_cast<QMouseEvent*>(event);
            // A drag starts only while the left button is held, on a row that CanStartRowMove
            // allows, once the cursor has moved at least the start-drag distance. That distance is
            // measured as a Manhattan length: with a distance of 10, a move of (6, 5) gives 11 and
            // starts the drag.
            if (!(e->buttons() & Qt::LeftButton) || !CanStartRowMove(table_, pressRow_) ||
                (e->position().toPoint() - pressAt_).manhattanLength() < QApplication::startDragDistance())
                return false;
            startDrag();
            return true;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto* e = static_cast<QDragMoveEvent*>(event);
            // The drag is accepted only when it carries a row and is over a row that CanDropRowOn
            // allows. Both branches return true, so the view's own drag handling never sees these
            // events.
            if (e->mimeData()->hasFormat(AdjustPage::kRowMimeType) &&
                CanDropRowOn(table_, rowAt(e->position().toPoint())))
                e->acceptProposedAction();
            else
                e->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(event);
            const int to = rowAt(e->position().toPoint());
            if (!e->mimeData()->hasFormat(AdjustPage::kRowMimeType) || !CanDropRowOn(table_, to)) {
                e->ignore();
                return true;
            }
            // The source row is read back from the decimal text that startDrag wrote.
            const int from = e->mimeData()->data(AdjustPage::kRowMimeType).toInt();
            e->acceptProposedAction();
            // After the drag's own event loop has ended.
            QTimer::singleShot(0, view_, [moved = moved_, from, to] { moved(from, to); });
            return true;
        }
        default:
            return false;
        }
    }

  private:
    // View rows count from 0 and table rows from 1, so 1 is added: the pointer over view row 2
    // gives table row 3, and a point below the last row, where the view returns -1, gives 0.
    int rowAt(const QPoint& at) const { return view_->rowAt(at.y()) + 1; }

    // The source row is cleared before exec because exec runs its own event loop until the drop. A
    // stale row could otherwise start a second drag on later mouse moves.
    void startDrag() {
        auto* data = new QMimeData;
        data->setData(AdjustPage::kRowMimeType, QByteArray::number(pressRow_));
        auto* drag = new QDrag(view_);
        drag->setMimeData(data);
        pressRow_ = -1;
        drag->exec(Qt::MoveAction);
    }

    GridView* view_;
    const Grid& table_;
    std::function<void(int, int)> moved_;
    int pressRow_ = -1;
    QPoint pressAt_;
};

} // namespace

AdjustPage::AdjustPage(PageContext& context, QWidget* parent) : NotebookPage(parent), context_(context) {
    Study& study = context.study;
    setObjectName(QStringLiteral("AdjustPage"));
    ImportCluster = MakeButton(this, QStringLiteral("ImportCluster"), tr(" Initialiser"),
                               tr("Initialise le tableau en copiant la solution de la page précédente. "
                                  "Tous les ajustements seront perdus."));
    CB1 = MakeButton(this, QStringLiteral("CB1"), tr("Scinder"), tr("Scinder la grappe"));
    CB2 = MakeButton(this, QStringLiteral("CB2"), tr("Renommer"), tr("Éditer le nom de la grappe"));
    CB3 = MakeButton(this, QStringLiteral("CB3"), tr("Suggestions"), tr("Suggérer des noms de grappes"));
    AjusterSaveBtn = MakeButton(this, QStringLiteral("AjusterSaveBtn"), tr("Exporter..."),
                                tr("Exporter le tableau des grappes ajustées"));
    AjusterPrintBtn = MakeButton(this, QStringLiteral("AjusterPrintBtn"), tr("Imprimer"),
                                 tr("Imprimer le tableau des grappes ajustées"));
    for (QPushButton* b : {ImportCluster, CB1, CB2, CB3})
        b->setToolTip(b->accessibleName());

    CGrid2 = new GridView(QStringLiteral("CGrid2"), &study.CGrid2, this);
    CGrid2->setAccessibleName(tr("Grappes ajustées"));
    CGrid2->setAccessibleDescription(tr("Tableau des grappes ajustées et de leurs énoncés"));
    ShowChangesOf(context.editor, StudyTable::Adjusted, CGrid2);
    // The table heads its name column with nothing; the screen says what the column holds.
    CGrid2->gridModel()->SetColumnTitle(kNameColumn, tr("Grappe"));
    // After the view took a change of the table in: its merged names, its selected row.
    connect(&context.editor, &StudyEditor::tableChanged, this, [this](StudyTable table, const TableChange&) {
        if (table == StudyTable::Adjusted)
            followTable();
    });
    // The delegate is kept in CGrid2Look so an import can set its Initialising flag.
    CGrid2Look = new AdjustedTableDelegate(study, CGrid2);
    CGrid2->setItemDelegate(CGrid2Look);
    connect(CGrid2->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column) { CGrid2ColumnSize(column); });
    // The drag helper is owned by the view; the page keeps no pointer to it.
    new AdjustRowDrag(CGrid2, study.CGrid2, [this](int from, int to) { CGrid2RowMoved(from, to); });

    auto action = [](QMenu* menu, const QString& name, const QString& caption) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        return a;
    };
    AdvPopupMenu2 = new QMenu(tr("Grappes ajustées"), CGrid2);
    AdvPopupMenu2->setAccessibleName(AdvPopupMenu2->title());
    AdvPopupMenu2->setObjectName(QStringLiteral("AdvPopupMenu2"));
    Splitabove1 = action(AdvPopupMenu2, QStringLiteral("Splitabove1"), tr("Scinder au-dessus"));
    Splitbelow1 = action(AdvPopupMenu2, QStringLiteral("Splitbelow1"), tr("Scinder en dessous"));
    AdvPopupMenu2->addSeparator();
    Renommer1 = action(AdvPopupMenu2, QStringLiteral("Renommer1"), tr("Renommer..."));
    Suggererdesnoms1 = action(AdvPopupMenu2, QStringLiteral("Suggererdesnoms1"), tr("Suggérer des noms..."));
    AdvPopupMenu3 = new QMenu(tr("Scinder"), CB1);
    AdvPopupMenu3->setAccessibleName(AdvPopupMenu3->title());
    AdvPopupMenu3->setObjectName(QStringLiteral("AdvPopupMenu3"));
    SplitAbove2 = action(AdvPopupMenu3, QStringLiteral("SplitAbove2"), tr("Scinder au-dessus"));
    SplitBelow2 = action(AdvPopupMenu3, QStringLiteral("SplitBelow2"), tr("Scinder en dessous"));
    CGrid2->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area the requested position is in viewport coordinates, so it is mapped from
    // the viewport, not from the view.
    connect(CGrid2, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { AdvPopupMenu2->popup(CGrid2->viewport()->mapToGlobal(at)); });
    // Both menus recompute their enabled entries just before they open.
    connect(AdvPopupMenu2, &QMenu::aboutToShow, this, &AdjustPage::UpdateSplitCommands);
    connect(AdvPopupMenu3, &QMenu::aboutToShow, this, &AdjustPage::UpdateSplitCommands);

    auto* bar = new QHBoxLayout;
    bar->addWidget(ImportCluster);
    bar->addSpacing(20);
    bar->addWidget(CB1);
    bar->addWidget(CB2);
    bar->addWidget(CB3);
    bar->addStretch(1);
    bar->addWidget(AjusterSaveBtn);
    bar->addWidget(AjusterPrintBtn);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(CGrid2, 1);
    layout->addStretch(0); // keeps the buttons at the top while the table is hidden

    connect(ImportCluster, &QPushButton::clicked, this, &AdjustPage::ImportClustersClick);
    connect(CB1, &QPushButton::clicked, this, &AdjustPage::CB1Click);
    connect(CB2, &QPushButton::clicked, this, &AdjustPage::Renommer1Click);
    connect(CB3, &QPushButton::clicked, this, &AdjustPage::Suggererdesnoms1Click);
    // Each pair, one entry in the table menu and one in the split menu, runs the same slot.
    for (QAction* a : {Splitabove1, SplitAbove2})
        connect(a, &QAction::triggered, this, &AdjustPage::Splitabove1Click);
    for (QAction* a : {Splitbelow1, SplitBelow2})
        connect(a, &QAction::triggered, this, &AdjustPage::Splitbelow1Click);
    connect(Renommer1, &QAction::triggered, this, &AdjustPage::Renommer1Click);
    connect(Suggererdesnoms1, &QAction::triggered, this, &AdjustPage::Suggererdesnoms1Click);
    // Moving the current row changes which commands are enabled.
    connect(CGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &AdjustPage::UpdateSplitCommands);
    // The adjusted table keeps the look of the screen in a file and on paper.
    connect(AjusterSaveBtn, &QPushButton::clicked, this, [&context] {
        context.pageDialogs.tables.Export(context.study.CGrid2, AdjustedTableStyler(context.study));
    });
    connect(AjusterPrintBtn, &QPushButton::clicked, this, [this, &context] {
        context.pageDialogs.tables.Print(context.study.CGrid2, tr("Grappes ajustées"),
                                         AdjustedTableStyler(context.study));
    });
    // Called last because UpdateSplitCommands uses the menu actions and CB1, which exist only from
    // here on.
    followTable();
}

void AdjustPage::ApplyAccess(const PageAccess& access) {
    // ImportCluster is not in this list, so it stays visible whatever the access.
    for (QWidget* w : std::initializer_list<QWidget*>{CGrid2, CB1, CB2, CB3, AjusterSaveBtn, AjusterPrintBtn})
        w->setVisible(access.adjustControlsVisible);
}

int AdjustPage::selectedRow() const {
    return CGrid2->SelectedGridRow();
}

void AdjustPage::followTable() {
    // When the table has rows, the previous current row is kept if still in range, else the first
    // is chosen: with 5 rows and row 7 current, row 0 becomes current. With no rows, the current
    // index is left as it is.
    const int row = CGrid2->currentIndex().row();
    // The table always has a selected row, as the commands act on it: the same one again, else the first.
    const int rows = CGrid2->model()->rowCount();
    if (rows > 0)
        CGrid2->setCurrentIndex(CGrid2->model()->index(row >= 0 && row < rows ? row : 0, 0));
    fitNameColumn();
    UpdateSplitCommands();
}

void AdjustPage::FitTable() {
    // FixGrid sizes the columns first; fitNameColumn then overrides the name column's width, and
    // ApplyFill runs last, on the final widths.
    FixGrid(CGrid2, kTextColumn);
    fitNameColumn();
    CGrid2->ApplyFill();
}

// The view sizes a column by its unmerged cells only, and every name cell is merged: the names are measured
// here, on one line each.
void AdjustPage::fitNameColumn() {
    const Grid& table = context_.study.CGrid2;
    // A table with no name column is left as it is.
    if (table.ColCount() <= kNameColumn)
        return;
    const QFontMetrics metrics(CGrid2->font());
    int widest = 0;
    // A merged name cell is measured once, by the text in its first row.
    for (const Grid::MergedRange& m : table.MergedRanges())
        widest = std::max(widest, metrics.horizontalAdvance(table.Cells(kNameColumn, m.firstRow)));
    // Row 0 is skipped; only non-empty name cells from row 1 are measured.
    for (int r = 1; r < table.RowCount(); ++r)
        if (!table.Cells(kNameColumn, r).isEmpty())
            widest = std::max(widest, metrics.horizontalAdvance(table.Cells(kNameColumn, r)));
    // The width adds the focus-frame margin on both sides plus 9 pixels: a widest name of 120 with
    // a margin of 1 gives 131.
    CGrid2->setColumnWidth(kNameColumn,
                           widest + 2 * CGrid2->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 9);
}

void AdjustPage::ImportClustersClick() {
    QWidget* window = this->window();
    const QString title = window->windowTitle();
    bool imported = false;
    {
        BusyCursor busy(context_.dialogs);
        // The delegate's Initialising flag is set only while the import runs.
        CGrid2Look->Initialising = true;
        imported = ::ImportClustersClick(
            context_.study, busy, [window](const QString& progress) { window->setWindowTitle(progress); });
        CGrid2Look->Initialising = false;
        // The progress took the caption; the program's title comes back.
        window->setWindowTitle(title);
    }
    // When the import reports no change, nothing is refitted and Initialised is not emitted.
    if (!imported)
        return;
    context_.studyEdited();
    FitTable();
    emit Initialised();
}

void AdjustPage::Splitabove1Click() {
    // Only a split that changed the table marks the study edited.
    if (::Splitabove1Click(context_.study, selectedRow()))
        context_.studyEdited();
}

void AdjustPage::Splitbelow1Click() {
    if (::Splitbelow1Click(context_.study, selectedRow()))
        context_.studyEdited();
}

void AdjustPage::CGrid2RowMoved(int from, int to) {
    if (!::CGrid2RowMoved(context_.study, from, to))
        return;
    // Table row `to` is view row to - 1, so dropping on table row 4 makes view row 3 current.
    CGrid2->setCurrentIndex(CGrid2->model()->index(to - 1, 0));
    context_.studyEdited();
}

void AdjustPage::UpdateSplitCommands() {
    const SplitCommands commands = ::UpdateSplitCommands(context_.study.CGrid2, selectedRow());
    Splitabove1->setEnabled(commands.above);
    SplitAbove2->setEnabled(commands.above);
    Splitbelow1->setEnabled(commands.below);
    SplitBelow2->setEnabled(commands.below);
    CB1->setEnabled(commands.any());
    // Renaming and name suggestions need a selected row of 1 or more; splitting follows the rules
    // computed for that row.
    const bool onRow = selectedRow() >= 1;
    for (QAction* a : {Renommer1, Suggererdesnoms1})
        a->setEnabled(onRow);
}

// The split menu opens level with the button's right edge, just below its top.
void AdjustPage::CB1Click() {
    // Refreshed again here, as well as when the menu is about to show.
    UpdateSplitCommands();
    AdvPopupMenu3->popup(CB1->mapToGlobal(QPoint(CB1->width(), 3)));
}

void AdjustPage::Renommer1Click() {
    if (!::Renommer1Click(context_.study, selectedRow(), context_.dialogs))
        return;
    context_.studyEdited();
    // A new name may be wider than the old one, so the name column is refitted.
    FitTable();
}

void AdjustPage::Suggererdesnoms1Click() {
    const int row = selectedRow();
    // Without a selected row, the dialog is not opened.
    if (row < 1)
        return;
    // The dialog is shared through pageDialogs; RecoverNames fills it for this row before it runs,
    // and SaveNames runs only on OK.
    TClusterNamesDlg* ClusterNamesDlg = &context_.pageDialogs.clusterNames;
    ClusterNamesDlg->RecoverNames(row);
    if (ClusterNamesDlg->exec() == QDialog::Accepted)
        ClusterNamesDlg->SaveNames();
    context_.study.Modified = true;
    context_.studyEdited();
    FitTable();
}

// Resizing the statements column by hand fits the rows to the new width, once the drag has settled.
void AdjustPage::CGrid2ColumnSize(int column) {
    // Only the statements column is handled, and only while a mouse button is down, so widths set
    // by FitTable do not trigger a refit. fittingRows_ allows one queued fit at a time, and the
    // flag is cleared when that fit runs.
    if (column != kTextColumn || fittingRows_ || QApplication::mouseButtons() == Qt::NoButton)
        return;
    fittingRows_ = true;
    QTimer::singleShot(0, this, [this] {
        CGrid2->resizeRowsToContents();
        fittingRows_ = false;
    });
}

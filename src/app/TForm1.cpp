#include "TForm1.h"

#include "AdjustedTable.h"
#include "AdjustedTableStyle.h"
#include "AnalysisLoadHooks.h"
#include "AnalysisState.h"
#include "BusyCursor.h"
#include "ClusterTableDelegate.h"
#include "EditMenu.h"
#include "EntryButtons.h"
#include "FileMenu.h"
#include "GridView.h"
#include "NotebookFlow.h"
#include "NotebookLoadHooks.h"
#include "NotebookMirror.h"
#include "NotebookTabBar.h"
#include "PageAccess.h"
#include "ProjectCommands.h"
#include "ProjectFile.h"
#include "QtUserDialogs.h"
#include "RecentFiles.h"
#include "Ratings.h"
#include "RecoveryCopy.h"
#include "StatementRatings.h"
#include "TableOutputController.h"
#include "UndoController.h"
#include "dialogs/TClusterNamesDlg.h"
#include "dialogs/TImportDlg.h"
#include "dialogs/TOpChartDlg.h"
#include "dialogs/TPrintStatementsDlg.h"
#include "dialogs/TVarDlg.h"
#include "pages/AdjustPage.h"
#include "pages/ClusterPage.h"
#include "pages/DisplayPage.h"
#include "VideoRecording.h"
#include "pages/PageContext.h"
#include "pages/ParticipantsPage.h"
#include "pages/RatingsPage.h"
#include "pages/SortsPage.h"
#include "pages/StatementsPage.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
const QString kStartupKey = QStringLiteral("StartupProject");
const QString kDefaultStartupProject = QStringLiteral("P:\\8.tsp");
const QString kGeometryKey = QStringLiteral("WindowGeometry");

bool isProjectPath(const QString& path) {
    return QFileInfo(path).suffix().compare(QStringLiteral("tsp"), Qt::CaseInsensitive) == 0;
}
} // namespace

// What opening a project asks of the window once the file is read.
class WindowLoadHooks : public NotebookLoadHooks {
public:
    WindowLoadHooks(TForm1& window, AnalysisState& analysis, UserDialogs& dialogs)
        : NotebookLoadHooks(*window.flow_, analysis, dialogs), window_(window) {}
    // The views see the new tables at once (a message of the reader may repaint them); fitting their rows
    // to the texts waits until the project is in place, so that it is done once.
    void FitTables(Study&) override { window_.resetTables(); }

private:
    TForm1& window_;
};

TForm1::TForm1(Options options, QWidget* parent)
    : QWidget(parent), analysis_(std::make_unique<AnalysisState>()), dialogs_(options.dialogs),
      settings_(options.settings), startupProject_(options.startupProject),
      recoveryFolder_(options.recoveryFolder) {
    // Start-up: the rating store with its default variable is the new study's; then the temporary folder.
    study_.TempDir = tempFolder_.Path();
    study_.OptionsFile = tempFolder_.OptionsFile();
    if (!dialogs_) {
        ownDialogs_ = std::make_unique<QtUserDialogs>(this);
        dialogs_ = ownDialogs_.get();
    }
    if (!settings_) {
        ownSettings_ = std::make_unique<QSettings>();
        settings_ = ownSettings_.get();
    }
    recentFiles_ = std::make_unique<RecentFiles>(*settings_);
    tableOutput_ = std::make_unique<TableOutputController>(this, *dialogs_);
    flow_ = std::make_unique<NotebookFlow>(study_, *analysis_, *dialogs_);
    // Every change a page reports is a step that can be undone.
    context_.reset(new PageContext{study_, *dialogs_,
                                   [this] {
                                       RefreshButtons();
                                       if (undo_)
                                           undo_->RecordStep();
                                   },
                                   *flow_});

    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(QStringLiteral("Tessaro 0.92"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(9);
    setFont(font);
    setAcceptDrops(true);
    buildNotebook();
    mirror_ = std::make_unique<NotebookMirror>(*this);
    flow_->SetView(mirror_.get());
    buildEditMenu();
    connectHandlers();
    Notebook->setCurrentIndex(Participants);
    study_.BubbleScale2D = 0.2;
    study_.BubbleScale3D = 0.2;

    resize(816, 794);
    if (!restoreGeometry(settings_->value(kGeometryKey).toByteArray()))
        if (const QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());

    // The dialogs come after the main window, which has set the options file they read.
    VarDlg = new TVarDlg(this);
    ratingsPage->VarDlg = VarDlg;
    ClusterNamesDlg = new TClusterNamesDlg(study_, this);
    adjustPage->ClusterNamesDlg = ClusterNamesDlg;
    OpChartDlg = new TOpChartDlg(study_.OptionsFile, *dialogs_, this);
    OpChartDlg->FindChart = [this](const QString& name) { return displayPage->OptionsTarget(name); };
    displayPage->OpChartDlg = OpChartDlg;
    OpChartDlg->ApplyOptionsFile();
    PrintStatementsDlg = new TPrintStatementsDlg(study_, *dialogs_, this);
    ImportDlg = new TImportDlg(this);

    if (!recoveryFolder_.isEmpty())
        recovery_ = std::make_unique<RecoveryCopy>(recoveryFolder_);
    RecoveryTimer = new QTimer(this);
    RecoveryTimer->setObjectName(QStringLiteral("RecoveryTimer"));
    RecoveryTimer->setInterval(2 * 60 * 1000);
    connect(RecoveryTimer, &QTimer::timeout, this, &TForm1::RecoveryTimerTimer);
    if (recovery_)
        RecoveryTimer->start();
    RefreshButtons();
}

TForm1::~TForm1() {
    // A recording under way stops without being offered; the caption comes back.
    displayPage->video->Stop(false);
    // The pages show the study's tables: they go first, while the study is still there.
    delete Notebook;
    // FreeAllData: the study and the analysis go with the window; the options file goes with them.
    QFile::remove(study_.OptionsFile);
    // A normal end: the recovery copy is not needed any more.
    if (recovery_)
        recovery_->Remove();
}

void TForm1::buildNotebook() {
    auto* notebook = new NotebookWidget(this);
    notebook->setObjectName(QStringLiteral("Notebook"));
    notebook->notebookTabBar()->setObjectName(QStringLiteral("NotebookTabs"));
    Notebook = notebook;
    // The tab row starts 64 pixels from the left, leaving room for the file-menu picture and "Édition".
    Notebook->setStyleSheet(QStringLiteral("QTabWidget#Notebook::tab-bar { left: 64px; }"));

    participantsPage = new ParticipantsPage(*context_, Notebook);
    statementsPage = new StatementsPage(*context_, Notebook);
    sortsPage = new SortsPage(*context_, Notebook);
    ratingsPage = new RatingsPage(*context_, Notebook);
    clusterPage = new ClusterPage(*context_, *analysis_, Notebook);
    adjustPage = new AdjustPage(*context_, Notebook);
    displayPage = new DisplayPage(*context_, *analysis_, Notebook);
    Notebook->addTab(participantsPage, QStringLiteral("Participants"));
    Notebook->addTab(statementsPage, QStringLiteral("Énoncer"));
    Notebook->addTab(sortsPage, QStringLiteral("Trier"));
    Notebook->addTab(ratingsPage, QStringLiteral("Prioriser"));
    Notebook->addTab(clusterPage, QStringLiteral("Grouper"));
    Notebook->addTab(adjustPage, QStringLiteral("Ajuster"));
    Notebook->addTab(displayPage, QStringLiteral("Visualiser"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Notebook);

    PopupMenu1 = new FileMenu(this);
    addActions(PopupMenu1->actions()); // the shortcuts work without opening the menu
    PopupMenu1->SetRecentFiles(recentFiles_->List());
    Image1 = new QToolButton(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("Fichier"));
    Image1->setToolTip(QStringLiteral("Fichier"));
    Image1->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    Image1->setAutoRaise(true);
    Image1->setGeometry(4, 4, 27, 23);
    Image1->setContextMenuPolicy(Qt::CustomContextMenu);
    Image1->raise();
}

void TForm1::connectHandlers() {
    connect(Image1, &QToolButton::clicked, this, &TForm1::Image1Click);
    connect(Image1, &QWidget::customContextMenuRequested, this, &TForm1::Image1Click);
    connect(PopupMenu1->New1, &QAction::triggered, this, &TForm1::New1Click);
    connect(PopupMenu1->Open1, &QAction::triggered, this, &TForm1::Open1Click);
    connect(PopupMenu1->Import1, &QAction::triggered, this, &TForm1::Import1Click);
    connect(PopupMenu1->Save1, &QAction::triggered, this, &TForm1::Save1Click);
    connect(PopupMenu1->SaveAs, &QAction::triggered, this, &TForm1::SaveAsClick);
    connect(PopupMenu1->Quit1, &QAction::triggered, this, &TForm1::Quit1Click);
    connect(PopupMenu1, &FileMenu::recentFileChosen, this, &TForm1::OpenProjectFile);

    connect(Notebook, &QTabWidget::currentChanged, this, [this](int index) {
        // Leaving and entering pages rebuild tables: no step of the user's.
        const UndoController::Bookkeeping pageChange(*undo_);
        flow_->PageChosen(index);
    });
    connect(static_cast<NotebookWidget*>(Notebook)->notebookTabBar(), &NotebookTabBar::refusedTabClicked, this,
            [this] {
                const UndoController::Bookkeeping pageChange(*undo_);
                flow_->LeavePage();
            });

    // The entry boxes and table selections decide which buttons are enabled.
    connect(participantsPage->NameS, &QLineEdit::textChanged, this, &TForm1::RefreshButtons);
    for (QComboBox* box : participantsPage->GroupBoxes)
        connect(box, &QComboBox::editTextChanged, this, &TForm1::RefreshButtons);
    connect(statementsPage->SMemo, &QPlainTextEdit::textChanged, this, &TForm1::RefreshButtons);
    connect(sortsPage->Memo2, &QPlainTextEdit::textChanged, this, &TForm1::RefreshButtons);
    connect(sortsPage->NameList, &QComboBox::currentIndexChanged, this, &TForm1::RefreshButtons);
    for (GridView* grid : {participantsPage->UGrid, statementsPage->SGrid, sortsPage->PGrid})
        connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this, &TForm1::RefreshButtons);

    connect(clusterPage->NbCluster, &QSpinBox::valueChanged, this, &TForm1::NBClusterChange);

    // Printing these tables is not offered: the buttons say so.
    for (QPushButton* button : {ratingsPage->PrintRankingBtn, clusterPage->PrintGroupementBtn,
                                displayPage->PrintButtons[0], displayPage->PrintButtons[1],
                                displayPage->PrintButtons[2]})
        connect(button, &QPushButton::clicked, this, &TForm1::NotYetAvailable);
    auto exportOn = [this](QPushButton* button, const Grid& grid) {
        connect(button, &QPushButton::clicked, this, [this, &grid] { tableOutput_->Export(grid); });
    };
    exportOn(statementsPage->SaveEnoncesBtn, study_.SGrid);
    exportOn(ratingsPage->SaveRankingBtn, study_.ZGrid);
    // The cluster table keeps its bands and bold mean rows where the format can show them.
    auto clusterLook = [this](int col, int row) {
        CellStyle style;
        if (row == 0)
            return style;
        const auto look = clusterPage->CGridLook->Look(clusterPage->CGrid->model()->index(row - 1, col));
        style.bold = look.bold;
        if (look.background.isValid())
            style.background = look.background;
        style.alignment = look.alignment & Qt::AlignHorizontal_Mask;
        return style;
    };
    for (QPushButton* button : {clusterPage->SaveGroupementBtn, displayPage->SaveButtons[0],
                                displayPage->SaveButtons[1], displayPage->SaveButtons[2]})
        connect(button, &QPushButton::clicked, this,
                [this, clusterLook] { tableOutput_->Export(study_.CGrid, clusterLook); });
    // The adjusted table keeps the look of the screen, as the cluster table does.
    connect(adjustPage->AjusterSaveBtn, &QPushButton::clicked, this,
            [this] { tableOutput_->Export(study_.CGrid2, AdjustedTableStyler(study_)); });
    connect(adjustPage->AjusterPrintBtn, &QPushButton::clicked, this, [this] {
        tableOutput_->Print(study_.CGrid2, QStringLiteral("Grappes ajustées"), AdjustedTableStyler(study_));
    });
    connect(statementsPage->PrintBtn, &QPushButton::clicked, this, [this] { PrintStatementsDlg->exec(); });
    connect(adjustPage, &AdjustPage::Initialised, this,
            [this] { displayPage->Notebook2->setCurrentIndex(DisplayPage::kFrequencies); });
}

// ---- start, activation, close -------------------------------------------------------------------------

bool TForm1::event(QEvent* event) {
    // Without a window manager a shown window may never be activated; the first showing stands in.
    if (event->type() == QEvent::WindowActivate || (event->type() == QEvent::Show && study_.FirstActivation))
        FormActivate();
    return QWidget::event(event);
}

void TForm1::FormActivate() {
    RefreshButtons();
    if (study_.FirstActivation) {
        study_.FirstActivation = false;
        // After the activation has finished: opening may show messages of its own.
        QTimer::singleShot(0, this, &TForm1::openStartupProject);
    }
    CheckAccess();
}

void TForm1::openStartupProject() {
    // Work a crash would have lost comes before anything else.
    if (offerRecovery()) {
        CheckAccess();
        return;
    }
    if (!startupProject_.isEmpty()) {
        OpenProjectFile(startupProject_);
        return;
    }
    const QString configured = settings_->value(kStartupKey, kDefaultStartupProject).toString();
    if (!configured.isEmpty() && QFileInfo(configured).isFile())
        openProject(configured);
    CheckAccess();
}

// ---- the recovery copy ----------------------------------------------------------------------------------

void TForm1::RecoveryTimerTimer() {
    if (!recovery_)
        return;
    if (!study_.Modified) {
        recovery_->Remove();
        return;
    }
    // The copy is of what the user sees: ratings typed on "Prioriser" are written into a copy of the study,
    // and the open project, its table, its filter and its flags stay as they are.
    if (!recovery_->Write(flow_->StudyAsSaved()))
        qWarning("Tessaro: the recovery copy could not be written: %s", qPrintable(recovery_->LastError()));
}

bool TForm1::offerRecovery() {
    if (recoveryFolder_.isEmpty())
        return false;
    for (const RecoveryCopy::Orphan& orphan : RecoveryCopy::FindOrphans(recoveryFolder_)) {
        const QString project = orphan.originalPath.isEmpty()
                                    ? QStringLiteral("(nouveau projet)")
                                    : QStringLiteral("« %1 »").arg(QDir::toNativeSeparators(orphan.originalPath));
        const QString question =
            QStringLiteral("Tessaro s'est arrêté sans que le projet %1 soit enregistré. Une copie de secours en "
                           "a été faite le %2.\n\nRécupérer cette copie ?")
                .arg(project, orphan.writtenAt.toString(QStringLiteral("dd/MM/yyyy 'à' HH:mm")));
        if (!dialogs_->AskRecover(question)) {
            RecoveryCopy::Discard(orphan);
            continue;
        }
        WindowLoadHooks hooks(*this, *analysis_, *dialogs_);
        const bool opened = OpenProject(study_, orphan.copyPath, *dialogs_, hooks);
        if (!opened) {
            refreshTables();
            RecoveryCopy::Discard(orphan);
            continue;
        }
        // The recovered work belongs to the user's file, and is not saved in it yet.
        study_.ProjectFileName = orphan.originalPath;
        study_.Modified = true;
        flow_->StartProject();
        OpChartDlg->ApplyOptionsFile();
        ReportRatingFaults(study_, *dialogs_);
        // Kept safe by this program's own copy before the old one goes.
        RecoveryTimerTimer();
        RecoveryCopy::Discard(orphan);
        return true;
    }
    return false;
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (!flow_->MayClose()) {
        event->ignore();
        return;
    }
    settings_->setValue(kGeometryKey, saveGeometry());
    event->accept();
}

void TForm1::Quit1Click() {
    close();
}

// ---- the file menu ------------------------------------------------------------------------------------

void TForm1::Image1Click() {
    {
        const UndoController::Bookkeeping ratingsWritten(*undo_);
        flow_->LeavePage();
    }
    PopupMenu1->SetRecentFiles(recentFiles_->List());
    PopupMenu1->popup(Image1->mapToGlobal(QPoint(0, Image1->height())));
}

void TForm1::New1Click() {
    if (flow_->LeaveProject())
        flow_->NewProject();
}

void TForm1::Open1Click() {
    if (flow_->LeaveProject())
        if (const auto path = dialogs_->PickFileToOpen(kProjectFilter))
            openProject(*path);
    CheckAccess();
}

void TForm1::Import1Click() {
    ShowPage(Participants);
    if (ImportDlg->exec() == QDialog::Accepted)
        ImportProject(ImportDlg->Paths());
    CheckAccess();
}

bool TForm1::ImportProject(const ImportPaths& paths) {
    if (!flow_->LeaveProject())
        return false;
    ImportResult result;
    {
        BusyCursor busy(*dialogs_);
        result = ImportStudy(study_, paths);
    }
    if (!result.study) {
        QStringList lines{QStringLiteral("Les données n'ont pas été importées :")};
        for (const ImportProblem& problem : result.problems)
            lines.append(problem.Text());
        if (result.moreProblems)
            lines.append(QStringLiteral("(et d'autres problèmes encore)"));
        dialogs_->Message(lines.join(u'\n'));
        return false;
    }
    study_ = std::move(*result.study);
    flow_->StartProject();
    CheckAccess();
    return true;
}

bool TForm1::OpenProjectFile(const QString& path) {
    const bool opened = flow_->LeaveProject() && openProject(path);
    CheckAccess();
    return opened;
}

bool TForm1::openProject(const QString& path) {
    WindowLoadHooks hooks(*this, *analysis_, *dialogs_);
    if (!flow_->OpenProjectFile(path, hooks)) {
        if (!QFileInfo::exists(path))
            recentFiles_->Remove(path);
        refreshTables();
        return false;
    }
    // The project brought its options file: its charts look as they were saved.
    OpChartDlg->ApplyOptionsFile();
    rememberProject();
    return true;
}

bool TForm1::Save1Click() {
    bool saved = false;
    {
        // Writing the ratings back before the save is no step of the user's.
        const UndoController::Bookkeeping ratingsWritten(*undo_);
        saved = flow_->SaveProject();
    }
    if (!saved)
        return false;
    undo_->MarkSaved();
    rememberProject();
    return true;
}

bool TForm1::SaveAsClick() {
    bool saved = false;
    {
        const UndoController::Bookkeeping ratingsWritten(*undo_);
        saved = flow_->SaveProjectAs();
    }
    if (!saved)
        return false;
    undo_->MarkSaved();
    rememberProject();
    return true;
}

void TForm1::rememberProject() {
    // Saved or just opened: nothing is left for a recovery copy to keep.
    if (recovery_ && !study_.Modified)
        recovery_->Remove();
    if (!study_.ProjectFileName.isEmpty())
        recentFiles_->Add(study_.ProjectFileName);
    PopupMenu1->SetRecentFiles(recentFiles_->List());
}

// After New or Open: every view shows the new study, the display on "Fréquences"; the flow then shows
// page 0.
void TForm1::projectReplaced() {
    // The copy was of the project that went.
    if (recovery_)
        recovery_->Remove();
    refreshTables();
    displayPage->Notebook2->setCurrentIndex(DisplayPage::kFrequencies);
    // The cluster table's buttons come with a cut; a new project has none.
    clusterPage->SaveGroupementBtn->setEnabled(study_.ClusterTablePresent);
    clusterPage->PrintGroupementBtn->setEnabled(study_.ClusterTablePresent);
    participantsPage->NameGroupingBoxes();
    // The first grouping box may hold a value of the project that went.
    participantsPage->GroupBoxes[0]->clear();
    participantsPage->GroupBoxes[0]->clearEditText();
    // Another project: what could be undone belonged to the one that went. Its history begins once the flow
    // has shown it on its first page.
    historyStartPending_ = true;
}

void TForm1::studyChangedByFlow() {
    RefreshButtons();
    if (historyStartPending_) {
        historyStartPending_ = false;
        undo_->Reset();
    } else {
        undo_->RecordStep();
    }
}

void TForm1::refreshTables() {
    resetTables();
    fitTables();
}

void TForm1::resetTables() {
    for (GridView* grid : {participantsPage->UGrid, statementsPage->SGrid, sortsPage->PGrid, ratingsPage->ZGrid,
                           clusterPage->CGrid, adjustPage->CGrid2})
        grid->Reset();
}

void TForm1::fitTables() {
    for (GridView* grid : {participantsPage->UGrid, statementsPage->SGrid, sortsPage->PGrid})
        grid->Reset();
    statementsPage->SGrid->ApplyFill();
    sortsPage->PGrid->ApplyFill();
    clusterPage->CGrid->Reset();
    adjustPage->ShowTable();
    FixGrid(clusterPage->CGrid, 1);
    adjustPage->FitTable();
}

// ---- pages --------------------------------------------------------------------------------------------

bool TForm1::ShowPage(int index) {
    return flow_->OpenPage(index);
}

void TForm1::CheckAccess() {
    const PageAccess access = ::CheckAccess(study_);
    for (int i = 0; i < PageAccess::kPageCount; ++i)
        Notebook->setTabEnabled(i, access.pageEnabled[i]);
    for (QWidget* w : {static_cast<QWidget*>(clusterPage->NbCluster), static_cast<QWidget*>(clusterPage->NbClusterLabel),
                       static_cast<QWidget*>(clusterPage->CGrid)})
        w->setVisible(access.clusterControlsVisible);
    for (QWidget* w : {static_cast<QWidget*>(adjustPage->CGrid2), static_cast<QWidget*>(adjustPage->CB1),
                       static_cast<QWidget*>(adjustPage->CB2), static_cast<QWidget*>(adjustPage->CB3),
                       static_cast<QWidget*>(adjustPage->AjusterSaveBtn),
                       static_cast<QWidget*>(adjustPage->AjusterPrintBtn)})
        w->setVisible(access.adjustControlsVisible);
}

void TForm1::RefreshButtons() {
    EntryBoxes boxes;
    boxes.nameS = participantsPage->NameS->text();
    boxes.groupS = participantsPage->GroupBoxes[0]->currentText();
    boxes.sMemo = statementsPage->SMemo->toPlainText();
    boxes.memo2 = sortsPage->Memo2->toPlainText();
    boxes.nameListChosen = sortsPage->NameList->currentIndex() >= 0;
    boxes.uGridRow = participantsPage->UGrid->SelectedGridRow();
    boxes.sGridRow = statementsPage->SGrid->SelectedGridRow();
    boxes.pGridRow = sortsPage->PGrid->SelectedGridRow();
    const EntryButtons buttons = ::RefreshButtons(study_, boxes);

    statementsPage->AddSBtn->setEnabled(buttons.addStatement);
    statementsPage->DeleteSBtn->setEnabled(buttons.deleteStatement);
    participantsPage->AddUBtn->setEnabled(buttons.addParticipant);
    participantsPage->DeleteUBtn->setEnabled(buttons.deleteParticipant);
    sortsPage->AddPBtn->setEnabled(buttons.addSort);
    sortsPage->DeletePBtn->setEnabled(buttons.deleteSort);
    participantsPage->LayOutGroupBoxes(buttons);
    CheckAccess();
}

void TForm1::NBClusterChange(int value) {
    flow_->SetClusterCount(value);
}

void TForm1::NotYetAvailable() {
    dialogs_->Message(QStringLiteral("Pas encore disponible"));
}

// ---- a project dropped on the window ------------------------------------------------------------------

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.first().isLocalFile() && isProjectPath(urls.first().toLocalFile()))
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
    const QString path = event->mimeData()->urls().first().toLocalFile();
    event->acceptProposedAction();
    // Not inside the drop: the questions and messages of opening need their own event loop.
    QTimer::singleShot(0, this, [this, path] { OpenProjectFile(path); });
}

#include "TForm1.h"

#include "AnalysisLoadHooks.h"
#include "AnalysisState.h"
#include "BusyCursor.h"
#include "EditMenu.h"
#include "EntryButtons.h"
#include "FileMenu.h"
#include "Language.h"
#include "NotebookFlow.h"
#include "NotebookLoadHooks.h"
#include "NotebookMirror.h"
#include "NotebookTabBar.h"
#include "PageAccess.h"
#include "ProjectCommands.h"
#include "ProjectFile.h"
#include "QtUserDialogs.h"
#include "Ratings.h"
#include "RecentFiles.h"
#include "RecoveryCopy.h"
#include "ShortcutToolTips.h"
#include "StatementRatings.h"
#include "StudyEditor.h"
#include "TableOutputController.h"
#include "UndoController.h"
#include "VideoRecording.h"
#include "dialogs/QualityReportDialog.h"
#include "dialogs/TClusterNamesDlg.h"
#include "dialogs/TImportDlg.h"
#include "dialogs/TOpChartDlg.h"
#include "dialogs/TPrintStatementsDlg.h"
#include "dialogs/TVarDlg.h"
#include "pages/AdjustPage.h"
#include "pages/ClusterPage.h"
#include "pages/DisplayPage.h"
#include "pages/NotebookPage.h"
#include "pages/PageContext.h"
#include "pages/ParticipantsPage.h"
#include "pages/RatingsPage.h"
#include "pages/SortsPage.h"
#include "pages/StatementsPage.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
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
    void FitTables(Study&) override { window_.editor_->Commit(); }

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
    editor_ = std::make_unique<StudyEditor>(study_);

    setObjectName(QStringLiteral("TForm1"));
    // The title marks a project with unsaved changes ("[*]" shows as "*" while the window is modified).
    setWindowTitle(QStringLiteral("Tessaro 0.92[*]"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(9);
    setFont(font);
    setAcceptDrops(true);
    buildDialogs();
    // Every change a page reports is a step that can be undone.
    context_.reset(
        new PageContext{study_, *dialogs_, [this] { StudyEdited(); }, *flow_, *pageDialogs_, *editor_});
    buildNotebook();
    mirror_ = std::make_unique<NotebookMirror>(*this);
    flow_->SetView(mirror_.get());
    buildEditMenu();
    connectHandlers();
    // Every menu's entries name their shortcuts in their tooltips, as the buttons do. The menus are all built
    // by now, the dialogs' too; what changes in them later is followed.
    for (QMenu* menu : findChildren<QMenu*>())
        ShowShortcutsInToolTips(menu);
    Notebook->setCurrentIndex(Participants);
    study_.BubbleScale2D = 0.2;
    study_.BubbleScale3D = 0.2;

    resize(816, 794);
    if (!restoreGeometry(settings_->value(kGeometryKey).toByteArray()))
        if (const QScreen* screen = this->screen())
            move(screen->availableGeometry().center() - rect().center());

    OpChartDlg->ApplyOptionsFile();

    if (!recoveryFolder_.isEmpty())
        recovery_ = std::make_unique<RecoveryCopy>(recoveryFolder_);
    RecoveryTimer = new QTimer(this);
    RecoveryTimer->setObjectName(QStringLiteral("RecoveryTimer"));
    RecoveryTimer->setInterval(2 * 60 * 1000);
    connect(RecoveryTimer, &QTimer::timeout, this, &TForm1::RecoveryTimerTimer);
    if (recovery_)
        RecoveryTimer->start();
    refreshEntryCommands();
}

TForm1::~TForm1() {
    // The pages show the study's tables: they go first, while the study is still there.
    delete Notebook;
    // FreeAllData: the study and the analysis go with the window; the options file goes with them.
    QFile::remove(study_.OptionsFile);
    // A normal end: the recovery copy is not needed any more.
    if (recovery_)
        recovery_->Remove();
}

// The dialogs come before the pages, which are handed them; the study has its options file, which they read.
void TForm1::buildDialogs() {
    VarDlg = new TVarDlg(this);
    ClusterNamesDlg = new TClusterNamesDlg(study_, this);
    OpChartDlg = new TOpChartDlg(study_.OptionsFile, *dialogs_, this);
    OpChartDlg->FindChart = [this](const QString& name) { return displayPage_->OptionsTarget(name); };
    PrintStatementsDlg = new TPrintStatementsDlg(study_, *dialogs_, this);
    ImportDlg = new TImportDlg(this);
    QualityReportDlg = new QualityReportDialog(*analysis_, *dialogs_, this);
    pageDialogs_.reset(
        new PageDialogs{*VarDlg, *ClusterNamesDlg, *OpChartDlg, *PrintStatementsDlg, *tableOutput_});
}

void TForm1::buildNotebook() {
    auto* notebook = new NotebookWidget(this);
    notebook->setObjectName(QStringLiteral("Notebook"));
    notebook->notebookTabBar()->setObjectName(QStringLiteral("NotebookTabs"));
    notebook->notebookTabBar()->setAccessibleName(tr("Étapes de l'étude"));
    notebook->notebookTabBar()->setAccessibleDescription(
        tr("Une page par étape, de la saisie aux cartes\u00a0; une étape s'ouvre quand les précédentes ont "
           "assez de données"));
    Notebook = notebook;
    // The tab row starts 64 pixels from the left, leaving room for the file-menu picture and "Édition".
    Notebook->setStyleSheet(QStringLiteral("QTabWidget#Notebook::tab-bar { left: 64px; }"));

    participantsPage_ = new ParticipantsPage(*context_, Notebook);
    sortsPage_ = new SortsPage(*context_, Notebook);
    ratingsPage_ = new RatingsPage(*context_, Notebook);
    clusterPage_ = new ClusterPage(*context_, *analysis_, Notebook);
    adjustPage_ = new AdjustPage(*context_, Notebook);
    displayPage_ = new DisplayPage(*context_, *analysis_, Notebook);
    pages_ = {participantsPage_, new StatementsPage(*context_, Notebook),
              sortsPage_,        ratingsPage_,
              clusterPage_,      adjustPage_,
              displayPage_};
    const QString captions[] = {tr("Participants"), tr("Énoncer"), tr("Trier"),     tr("Prioriser"),
                                tr("Grouper"),      tr("Ajuster"), tr("Visualiser")};
    const QString hints[] = {
        tr("Les participants et leurs variables de regroupement"),
        tr("Les énoncés à trier et à noter"),
        tr("Le tri de chaque participant, une pile par ligne"),
        tr("Les scores donnés aux énoncés"),
        tr("Le regroupement des énoncés en grappes"),
        tr("Les grappes retenues, à scinder et à nommer"),
        tr("Les graphiques et les cartes des grappes"),
    };
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        Notebook->addTab(pages_[i], captions[i]);
        Notebook->setTabToolTip(int(i), hints[i]);
        // What the entry boxes hold decides which commands are enabled.
        connect(pages_[i], &NotebookPage::entryChanged, this, &TForm1::refreshEntryCommands);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Notebook);
    // Remarks that need no answer (a rating corrected as it was typed) show here for a few seconds.
    auto* statusBar = new QStatusBar(this);
    statusBar->setObjectName(QStringLiteral("StatusBar"));
    statusBar->setAccessibleName(tr("Barre d'état"));
    layout->addWidget(statusBar);

    PopupMenu1 = new FileMenu(this);
    addActions(PopupMenu1->actions()); // the shortcuts work without opening the menu
    PopupMenu1->SetRecentFiles(recentFiles_->List());
    PopupMenu1->ShowLanguageChoice(StoredLanguageChoice(*settings_));
    Image1 = new QToolButton(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(tr("Fichier"));
    Image1->setAccessibleDescription(
        tr("Ouvre le menu des projets\u00a0: nouveau, ouvrir, sauvegarder, qualité de l'étude, langue, "
           "quitter"));
    // The menu opens from the keyboard too, as a menu bar's first menu would.
    Image1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F));
    Image1->setToolTip(tr("Fichier (Alt+F)"));
    Image1->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    Image1->setAutoRaise(true);
    Image1->setGeometry(4, 4, 27, 23);
    Image1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The menu belongs to its button, as a menu bar's menu does: assistive technology finds it there and
    // reads the button as one that opens a menu.
    Image1->setMenu(PopupMenu1);
    Image1->setPopupMode(QToolButton::InstantPopup);
    Image1->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    Image1->raise();
}

// The texts of the window are set as it is built: a new language shows from the next start.
void TForm1::LanguageChosen(LanguageChoice choice) {
    if (choice == StoredLanguageChoice(*settings_))
        return;
    StoreLanguageChoice(*settings_, choice);
    PopupMenu1->ShowLanguageChoice(choice);
    const bool french = LanguageShown(choice) == ShownLanguage::French;
    // Said in the language chosen, which the user reads, whatever the window now shows.
    dialogs_->Message(
        french ? QStringLiteral("La langue choisie sera celle de Tessaro à son prochain démarrage.")
               : QStringLiteral("The language chosen will be Tessaro's from its next start."));
}

void TForm1::connectHandlers() {
    connect(PopupMenu1, &QMenu::aboutToShow, this, &TForm1::FileMenuAboutToShow);
    connect(Image1, &QWidget::customContextMenuRequested, this, &TForm1::Image1Click);
    connect(PopupMenu1->New1, &QAction::triggered, this, &TForm1::New1Click);
    connect(PopupMenu1->Open1, &QAction::triggered, this, &TForm1::Open1Click);
    connect(PopupMenu1->Import1, &QAction::triggered, this, &TForm1::Import1Click);
    connect(PopupMenu1->Save1, &QAction::triggered, this, &TForm1::Save1Click);
    connect(PopupMenu1->SaveAs, &QAction::triggered, this, &TForm1::SaveAsClick);
    connect(PopupMenu1->Quality1, &QAction::triggered, this, &TForm1::Quality1Click);
    connect(PopupMenu1->Quit1, &QAction::triggered, this, &TForm1::Quit1Click);
    connect(PopupMenu1, &FileMenu::recentFileChosen, this, &TForm1::OpenProjectFile);
    connect(PopupMenu1, &FileMenu::languageChosen, this, &TForm1::LanguageChosen);

    connect(Notebook, &QTabWidget::currentChanged, this, [this](int index) {
        // Leaving and entering pages rebuild tables: no step of the user's.
        const UndoController::Bookkeeping pageChange(*undo_);
        flow_->PageChosen(index);
    });
    connect(static_cast<NotebookWidget*>(Notebook)->notebookTabBar(), &NotebookTabBar::refusedTabClicked,
            this, [this] {
                const UndoController::Bookkeeping pageChange(*undo_);
                flow_->LeavePage();
            });

    connect(adjustPage_, &AdjustPage::Initialised, displayPage_, &DisplayPage::ShowFrequencies);
}

// ---- start, activation, close -------------------------------------------------------------------------

bool TForm1::event(QEvent* event) {
    // Without a window manager a shown window may never be activated; the first showing stands in.
    if (event->type() == QEvent::WindowActivate || (event->type() == QEvent::Show && study_.FirstActivation))
        FormActivate();
    return QWidget::event(event);
}

void TForm1::FormActivate() {
    refreshEntryCommands();
    if (study_.FirstActivation) {
        study_.FirstActivation = false;
        // After the activation has finished: opening may show messages of its own.
        QTimer::singleShot(0, this, &TForm1::openStartupProject);
    }
}

void TForm1::openStartupProject() {
    // Work a crash would have lost comes before anything else.
    if (offerRecovery()) {
        ApplyPageAccess();
        return;
    }
    if (!startupProject_.isEmpty()) {
        OpenProjectFile(startupProject_);
        return;
    }
    const QString configured = settings_->value(kStartupKey, kDefaultStartupProject).toString();
    if (!configured.isEmpty() && QFileInfo(configured).isFile())
        openProject(configured);
    ApplyPageAccess();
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
        const QString project =
            orphan.originalPath.isEmpty()
                ? tr("(nouveau projet)")
                : tr("«\u00a0%1\u00a0»").arg(QDir::toNativeSeparators(orphan.originalPath));
        const QString question =
            tr("Tessaro s'est arrêté sans que le projet %1 soit enregistré. Une copie de secours en "
               "a été faite le %2.\n\nRécupérer cette copie\u00a0?")
                .arg(project, orphan.writtenAt.toString(tr("dd/MM/yyyy 'à' HH:mm")));
        if (!dialogs_->AskRecover(question)) {
            RecoveryCopy::Discard(orphan);
            continue;
        }
        WindowLoadHooks hooks(*this, *analysis_, *dialogs_);
        const bool opened = OpenProject(study_, orphan.copyPath, *dialogs_, hooks);
        if (!opened) {
            editor_->Commit();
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
    PopupMenu1->popup(Image1->mapToGlobal(QPoint(0, Image1->height())));
}

// However the menu opens, the ratings typed are written back first and the recent files are fresh.
void TForm1::FileMenuAboutToShow() {
    {
        const UndoController::Bookkeeping ratingsWritten(*undo_);
        flow_->LeavePage();
    }
    PopupMenu1->SetRecentFiles(recentFiles_->List());
}

void TForm1::New1Click() {
    if (flow_->LeaveProject())
        flow_->NewProject();
}

void TForm1::Open1Click() {
    if (flow_->LeaveProject())
        if (const auto path = dialogs_->PickFileToOpen(kProjectFilter))
            openProject(*path);
    ApplyPageAccess();
}

void TForm1::Import1Click() {
    ShowPage(Participants);
    if (ImportDlg->exec() == QDialog::Accepted)
        ImportProject(ImportDlg->Paths());
    ApplyPageAccess();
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
        QStringList lines{tr("Les données n'ont pas été importées\u00a0:")};
        for (const ImportProblem& problem : result.problems)
            lines.append(problem.Text());
        if (result.moreProblems)
            lines.append(tr("(et d'autres problèmes encore)"));
        dialogs_->Message(lines.join(u'\n'));
        return false;
    }
    study_ = std::move(*result.study);
    flow_->StartProject();
    ApplyPageAccess();
    return true;
}

bool TForm1::OpenProjectFile(const QString& path) {
    const bool opened = flow_->LeaveProject() && openProject(path);
    ApplyPageAccess();
    return opened;
}

bool TForm1::openProject(const QString& path) {
    WindowLoadHooks hooks(*this, *analysis_, *dialogs_);
    if (!flow_->OpenProjectFile(path, hooks)) {
        if (!QFileInfo::exists(path))
            recentFiles_->Remove(path);
        editor_->Commit();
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

void TForm1::Quality1Click() {
    // The ratings typed on "Prioriser" count, without being written back into the open study.
    QualityReportDlg->ShowReport(flow_->StudyAsSaved());
}

void TForm1::rememberProject() {
    setWindowModified(study_.Modified);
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
    editor_->Commit();
    for (NotebookPage* page : pages_) {
        page->Clear();
        page->UpdateData();
    }
    // Another project: what could be undone belonged to the one that went. Its history begins once the flow
    // has shown it on its first page.
    historyStartPending_ = true;
}

void TForm1::studyChangedByFlow() {
    editor_->Commit();
    refreshEntryCommands();
    if (historyStartPending_) {
        historyStartPending_ = false;
        undo_->Reset();
    } else {
        undo_->RecordStep();
    }
}

void TForm1::StudyEdited() {
    editor_->Commit();
    refreshEntryCommands();
    if (undo_)
        undo_->RecordStep();
}

// ---- pages --------------------------------------------------------------------------------------------

bool TForm1::ShowPage(int index) {
    return flow_->OpenPage(index);
}

void TForm1::ApplyPageAccess() {
    const PageAccess access = CheckAccess(study_);
    for (int i = 0; i < PageAccess::kPageCount; ++i)
        Notebook->setTabEnabled(i, access.pageEnabled[i]);
    for (NotebookPage* page : pages_)
        page->ApplyAccess(access);
    // The sorts that open "Grouper" are those the report judges.
    PopupMenu1->Quality1->setEnabled(access.pageEnabled[Clusters]);
}

void TForm1::refreshEntryCommands() {
    EntryBoxes boxes;
    for (const NotebookPage* page : pages_)
        page->ReadEntry(boxes);
    const EntryButtons buttons = RefreshButtons(study_, boxes);
    for (NotebookPage* page : pages_)
        page->ShowEntryCommands(buttons);
    ApplyPageAccess();
    setWindowModified(study_.Modified);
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

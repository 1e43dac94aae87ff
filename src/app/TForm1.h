#pragma once

#include "Language.h"
#include "SpreadsheetImport.h"
#include "Study.h"
#include "TempFolder.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <memory>

class AdjustPage;
struct AnalysisState;
class ClusterPage;
class DisplayPage;
class EditMenu;
class NotebookPage;
struct PageContext;
struct PageDialogs;
class StudyEditor;
class FileMenu;
class NotebookFlow;
class NotebookMirror;
class ParticipantsPage;
class QSettings;
class QTabWidget;
class QToolButton;
class QualityReportDialog;
class RatingsPage;
class RecentFiles;
class RecoveryCopy;
class QTimer;
class SortsPage;
class TableOutputController;
class TClusterNamesDlg;
class TImportDlg;
class TOpChartDlg;
class TPrintStatementsDlg;
class TVarDlg;
class UndoController;
class UserDialogs;

struct TForm1Options {
    UserDialogs* dialogs = nullptr; // message boxes when null
    QSettings* settings = nullptr;  // the user's settings when null
    QString startupProject;         // a project given on the command line
    QString recoveryFolder;         // where the recovery copies are kept; none are when empty
};

// The main window: the notebook of seven pages over the open study. It owns the study for the life of the
// program; the rules live in the core, the window reads its widgets, calls them and shows the result.
class TForm1 : public QWidget {
    Q_OBJECT
  public:
    enum Page { Participants, Statements, Sorts, Ratings, Clusters, Adjust, Display };

    using Options = TForm1Options;

    explicit TForm1(Options options = Options(), QWidget* parent = nullptr);
    ~TForm1() override;

    Study& study() { return study_; }
    AnalysisState& analysis() { return *analysis_; }
    NotebookFlow& flow() { return *flow_; }
    UserDialogs& dialogs() { return *dialogs_; }
    UndoController& undo() { return *undo_; }
    StudyEditor& editor() { return *editor_; }

    // Opens a project chosen outside the menu (recent file, dropped file, command line): asks first when the
    // open project has unsaved changes.
    bool OpenProjectFile(const QString& path);
    // Replaces the open project by one read from the files of "Importer..."; a file with problems is refused
    // with the list of the first ones, and the open project stays. The question about unsaved changes comes
    // first.
    bool ImportProject(const ImportPaths& paths);
    // Shows a page as a click on its tab would; false when the page is disabled.
    bool ShowPage(int index);

    // The page shown at `index` of the notebook.
    NotebookPage* page(int index) const { return pages_[static_cast<std::size_t>(index)]; }

    QTabWidget* Notebook;
    QToolButton* Image1;
    FileMenu* PopupMenu1;
    // "Édition", beside the file-menu picture: undo and redo.
    QToolButton* EditButton;
    EditMenu* EditMenu1;

    TVarDlg* VarDlg = nullptr;
    TClusterNamesDlg* ClusterNamesDlg = nullptr;
    TOpChartDlg* OpChartDlg = nullptr;
    TPrintStatementsDlg* PrintStatementsDlg = nullptr;
    TImportDlg* ImportDlg = nullptr;
    QualityReportDialog* QualityReportDlg = nullptr;
    // Every two minutes: the recovery copy of a project with unsaved changes.
    QTimer* RecoveryTimer = nullptr;

  public slots:
    void Image1Click();
    void FileMenuAboutToShow();
    void New1Click();
    void Open1Click();
    void Import1Click();
    bool Save1Click();
    bool SaveAsClick();
    // "Qualité de l'étude...": the figures of the study as it would be saved, in their report.
    void Quality1Click();
    void Quit1Click();
    void LanguageChosen(LanguageChoice choice);
    // The study was changed (by a page, or from outside the window): every view shows the change, the entry
    // commands and pages follow, and the change is a step that can be undone.
    void StudyEdited();
    // The pages the study's state allows, and the controls each page may show.
    void ApplyPageAccess();
    // Writes the recovery copy while the project has unsaved changes, removes it when it has none.
    void RecoveryTimerTimer();

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    friend class WindowLoadHooks;
    friend class NotebookMirror;

    void buildDialogs();
    void buildNotebook();
    // The entry commands the rules enable for what the entry boxes hold now.
    void refreshEntryCommands();
    void buildEditMenu();
    void showRestoredStudy(const Study& previous, bool ratingsTableEdited);
    void connectHandlers();
    void FormActivate();
    void openStartupProject();
    bool offerRecovery();
    bool openProject(const QString& path);
    // What the notebook shows of another project, before the flow starts it on its first page.
    void projectReplaced();
    // After a step of the notebook flow changed the study: the buttons follow, and the change is a step that
    // can be undone, unless it was the start of another project, whose history then begins.
    void studyChangedByFlow();
    void rememberProject();

    TempFolder tempFolder_;
    Study study_;
    std::unique_ptr<AnalysisState> analysis_; // what the analysis computed from the study
    std::unique_ptr<UserDialogs> ownDialogs_;
    UserDialogs* dialogs_;
    std::unique_ptr<QSettings> ownSettings_;
    QSettings* settings_;
    std::unique_ptr<RecentFiles> recentFiles_;
    std::unique_ptr<TableOutputController> tableOutput_;
    std::unique_ptr<NotebookFlow> flow_;
    std::unique_ptr<NotebookMirror> mirror_;
    std::unique_ptr<StudyEditor> editor_;
    std::unique_ptr<PageDialogs> pageDialogs_;
    std::unique_ptr<PageContext> context_;
    std::array<NotebookPage*, 7> pages_{};
    ParticipantsPage* participantsPage_ = nullptr;
    SortsPage* sortsPage_ = nullptr;
    RatingsPage* ratingsPage_ = nullptr;
    ClusterPage* clusterPage_ = nullptr;
    AdjustPage* adjustPage_ = nullptr;
    DisplayPage* displayPage_ = nullptr;
    bool historyStartPending_ = false; // another project is being started: its history begins once it is
    UndoController* undo_ = nullptr;
    QString startupProject_;
    QString recoveryFolder_;
    std::unique_ptr<RecoveryCopy> recovery_; // null when the program keeps no recovery copy
};

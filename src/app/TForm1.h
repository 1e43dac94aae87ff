#pragma once

#include "SpreadsheetImport.h"
#include "Study.h"
#include "TempFolder.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class AdjustPage;
struct AnalysisState;
class ClusterPage;
class DisplayPage;
class EditMenu;
struct PageContext;
class FileMenu;
class NotebookFlow;
class NotebookMirror;
class ParticipantsPage;
class QSettings;
class QTabWidget;
class QToolButton;
class RatingsPage;
class RecentFiles;
class RecoveryCopy;
class QTimer;
class SortsPage;
class TableOutputController;
class StatementsPage;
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

    // Opens a project chosen outside the menu (recent file, dropped file, command line): asks first when the
    // open project has unsaved changes.
    bool OpenProjectFile(const QString& path);
    // Replaces the open project by one read from the files of "Importer..."; a file with problems is refused
    // with the list of the first ones, and the open project stays. The question about unsaved changes comes
    // first.
    bool ImportProject(const ImportPaths& paths);
    // Shows a page as a click on its tab would; false when the page is disabled.
    bool ShowPage(int index);

    QTabWidget* Notebook;
    QToolButton* Image1;
    FileMenu* PopupMenu1;
    // "Édition", beside the file-menu picture: undo and redo.
    QToolButton* EditButton;
    EditMenu* EditMenu1;
    ParticipantsPage* participantsPage;
    StatementsPage* statementsPage;
    SortsPage* sortsPage;
    RatingsPage* ratingsPage;
    ClusterPage* clusterPage;
    AdjustPage* adjustPage;
    DisplayPage* displayPage;

    TVarDlg* VarDlg = nullptr;
    TClusterNamesDlg* ClusterNamesDlg = nullptr;
    TOpChartDlg* OpChartDlg = nullptr;
    TPrintStatementsDlg* PrintStatementsDlg = nullptr;
    TImportDlg* ImportDlg = nullptr;
    // Every two minutes: the recovery copy of a project with unsaved changes.
    QTimer* RecoveryTimer = nullptr;

public slots:
    void Image1Click();
    void New1Click();
    void Open1Click();
    void Import1Click();
    bool Save1Click();
    bool SaveAsClick();
    void Quit1Click();
    void CheckAccess();
    void RefreshButtons();
    void NotYetAvailable();
    void NBClusterChange(int value);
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

    void buildNotebook();
    void buildEditMenu();
    void showRestoredStudy(const Study& previous, bool ratingsTableEdited);
    void showChangedTables(const Study& previous);
    void connectHandlers();
    void FormActivate();
    void openStartupProject();
    bool offerRecovery();
    void fitTables();
    bool openProject(const QString& path);
    // What the notebook shows of another project, before the flow starts it on its first page.
    void projectReplaced();
    // After a step of the notebook flow changed the study: the buttons follow, and the change is a step that
    // can be undone, unless it was the start of another project, whose history then begins.
    void studyChangedByFlow();
    void rememberProject();
    void refreshTables();
    // The views read their tables again, without fitting rows and columns.
    void resetTables();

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
    std::unique_ptr<PageContext> context_;
    bool historyStartPending_ = false; // another project is being started: its history begins once it is
    UndoController* undo_ = nullptr;
    QString startupProject_;
    QString recoveryFolder_;
    std::unique_ptr<RecoveryCopy> recovery_; // null when the program keeps no recovery copy
};

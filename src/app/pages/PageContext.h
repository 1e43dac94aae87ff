#pragma once

#include <functional>

class NotebookFlow;
class StudyEditor;
struct Study;
class TableOutputController;
class TClusterNamesDlg;
class TOpChartDlg;
class TPrintStatementsDlg;
class TVarDlg;
class UserDialogs;

// The dialogs the pages open: created by the window before its pages, and handed to them at construction.
struct PageDialogs {
    TVarDlg& variables;
    TClusterNamesDlg& clusterNames;
    TOpChartDlg& chartOptions;
    TPrintStatementsDlg& printStatements;
    TableOutputController& tables; // the export and print of every page's table
};

// What a page needs of the window: the study, the dialogs, what follows every change of data (the enabled
// commands, page gating, the step that can be undone), and the notebook flow for the steps that are its own.
struct PageContext {
    Study& study;
    UserDialogs& dialogs;
    std::function<void()> studyEdited;
    NotebookFlow& flow;
    PageDialogs& pageDialogs;
    // Every change of the study is told through it; the views follow what it says changed.
    StudyEditor& editor;
};

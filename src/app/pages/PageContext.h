#pragma once

#include <functional>

class NotebookFlow;
struct Study;
class UserDialogs;

// What a page needs of the window: the study, the dialogs, the window-wide refresh that follows every
// change of data (enabled buttons, page gating), and the notebook flow for the steps that are its own.
struct PageContext {
    Study& study;
    UserDialogs& dialogs;
    std::function<void()> refreshButtons;
    NotebookFlow& flow;
};

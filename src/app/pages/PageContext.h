#pragma once

#include <functional>

struct Study;
class UserDialogs;

// What a page needs of the window: the study, the dialogs, and the window-wide refresh that follows every
// change of data (enabled buttons, page gating).
struct PageContext {
    Study& study;
    UserDialogs& dialogs;
    std::function<void()> refreshButtons;
};

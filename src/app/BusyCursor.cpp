/*
 * Keeps Qt's override cursor balanced around dialogs. WaitCursor pushes and pops the hourglass.
 * BusyCursor forwards each UserDialogs call to the wrapped dialogs; for calls that wait on the
 * user it removes the hourglass and puts it back afterwards.
 */
#include "BusyCursor.h"

#include <QApplication>

void WaitCursor::Show() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void WaitCursor::Hide() {
    QApplication::restoreOverrideCursor();
}

BusyCursor::BusyCursor(UserDialogs& dialogs) : dialogs_(dialogs) {}

BusyCursor::~BusyCursor() = default;

// The local object's destructor shows the hourglass again whether f returns or throws. Each Hide
// is therefore matched by a Show, and the member hourglass's own Hide at destruction still pops
// the right cursor.
template <typename F> auto BusyCursor::withNormalCursor(F&& f) {
    WaitCursor::Hide();
    struct Again {
        ~Again() { WaitCursor::Show(); }
    } again;
    return f();
}

bool BusyCursor::AskYesNo(const QString& text) {
    return withNormalCursor([&] { return dialogs_.AskYesNo(text); });
}

bool BusyCursor::AskRecover(const QString& text) {
    return withNormalCursor([&] { return dialogs_.AskRecover(text); });
}

SaveChangesAnswer BusyCursor::AskSaveChanges(const QString& text) {
    return withNormalCursor([&] { return dialogs_.AskSaveChanges(text); });
}

void BusyCursor::Message(const QString& text) {
    withNormalCursor([&] { dialogs_.Message(text); });
}

std::optional<QString> BusyCursor::InputQuery(const QString& caption, const QString& prompt,
                                              const QString& value) {
    return withNormalCursor([&] { return dialogs_.InputQuery(caption, prompt, value); });
}

// Beep, Note and progress pass straight through, and the hourglass stays.
void BusyCursor::Beep() {
    dialogs_.Beep();
}

void BusyCursor::Note(const QString& text) {
    dialogs_.Note(text);
}

std::unique_ptr<Progress> BusyCursor::StartProgress(const QString& text, CanCancel cancel) {
    return dialogs_.StartProgress(text, cancel);
}

std::optional<QString> BusyCursor::PickFileToOpen(const QString& filter) {
    return withNormalCursor([&] { return dialogs_.PickFileToOpen(filter); });
}

std::optional<QString> BusyCursor::PickFileToSave(const QString& filter, const QString& defaultSuffix) {
    return withNormalCursor([&] { return dialogs_.PickFileToSave(filter, defaultSuffix); });
}

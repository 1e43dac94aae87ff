/*
 * Checks that BusyCursor, while it lives, sets the wait cursor as the application's override
 * cursor and passes each UserDialogs question on to the dialogs it wraps. The override is lifted
 * for the question and set again after it, and none is left once BusyCursor goes out of scope.
 * WatchingDialogs records which of its methods was reached and whether the wait cursor was showing
 * at that moment.
 */
#include "BusyCursor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QString>

#include <functional>

namespace {

// Looks only at the current override cursor; with no override set it gives false.
bool hourglassShown() {
    const QCursor* cursor = QApplication::overrideCursor();
    return cursor && cursor->shape() == Qt::WaitCursor;
}

// Remembers which of its own answers was asked, and whether the hourglass was over the question.
class WatchingDialogs : public UserDialogs {
  public:
    QString asked;
    // Starts true, so a question that never reaches the window also fails the cursor check.
    bool hourglassOverQuestion = true;

    bool AskYesNo(const QString&) override { return note("AskYesNo"), true; }
    bool AskRecover(const QString&) override { return note("AskRecover"), false; }
    SaveChangesAnswer AskSaveChanges(const QString&) override {
        return note("AskSaveChanges"), SaveChangesAnswer::Cancel;
    }
    void Message(const QString&) override { note("Message"); }
    std::optional<QString> InputQuery(const QString&, const QString&, const QString&) override {
        return note("InputQuery"), QString();
    }
    void Beep() override {}
    std::optional<QString> PickFileToOpen(const QString&) override {
        return note("PickFileToOpen"), QString();
    }
    std::optional<QString> PickFileToSave(const QString&, const QString&) override {
        return note("PickFileToSave"), QString();
    }

  private:
    // Called first in each answer, so it sees the cursor as it was when the question arrived.
    void note(const char* what) {
        asked = QString::fromLatin1(what);
        hourglassOverQuestion = hourglassShown();
    }
};

// Under the hourglass of a long computation, every question reaches the window's own answer to it, with the
// normal cursor; the hourglass comes back after it and goes with the computation.
TEST(BusyCursor, EveryQuestionReachesTheDialogsWithTheNormalCursor) {
    // Each entry calls one UserDialogs method; the AskRecover entry also checks that the window's
    // false answer comes back unchanged.
    const std::pair<const char*, std::function<void(UserDialogs&)>> questions[] = {
        {"AskYesNo", [](UserDialogs& d) { d.AskYesNo("?"); }},
        {"AskRecover", [](UserDialogs& d) { EXPECT_FALSE(d.AskRecover("?")); }},
        {"AskSaveChanges", [](UserDialogs& d) { d.AskSaveChanges("?"); }},
        {"Message", [](UserDialogs& d) { d.Message("!"); }},
        {"InputQuery", [](UserDialogs& d) { d.InputQuery("c", "p", "v"); }},
        {"PickFileToOpen", [](UserDialogs& d) { d.PickFileToOpen("*"); }},
        {"PickFileToSave", [](UserDialogs& d) { d.PickFileToSave("*", "tsp"); }},
    };
    for (const auto& [name, ask] : questions) {
        WatchingDialogs window;
        {
            BusyCursor busy(window);
            EXPECT_TRUE(hourglassShown()) << name;
            // The BusyCursor itself is passed as the UserDialogs, so each question goes through it
            // before reaching the window.
            ask(busy);
            EXPECT_EQ(window.asked, QString::fromLatin1(name)) << "the window's own answer";
            EXPECT_FALSE(window.hourglassOverQuestion) << name;
            EXPECT_TRUE(hourglassShown()) << name << ": the hourglass comes back";
        }
        // Once the scope ends, no override cursor is left at all.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << name;
    }
}

} // namespace

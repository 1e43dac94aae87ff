// The window's progress dialog: hidden for short work, window-modal over the window once the work lasts,
// "Annuler" only where the work may be stopped, and the window's events handled while it shows.

#include "ProgressDialog.h"
#include "BusyCursor.h"
#include "QtUserDialogs.h"
#include "ScriptedDialogs.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

class ProgressDialogTest : public ::testing::Test {
  protected:
    // A shown parent, so the window-modal dialog has a visible window over which to appear.
    void SetUp() override {
        window.resize(400, 300);
        window.show();
        QCoreApplication::processEvents();
    }

    // A dialog due at once, brought up by a first report.
    static void showAtOnce(ProgressDialog& progress) {
        // A minimum duration of zero makes the first Stage bring the dialog up, without waiting
        // for the delay.
        progress.Dialog()->setMinimumDuration(0);
        progress.Stage(QStringLiteral("Calcul des similarités…"), 10);
        ASSERT_TRUE(progress.Dialog()->isVisible());
    }

    QWidget window;
};

TEST_F(ProgressDialogTest, ShortWorkShowsNothingAndLetsNoEventThrough) {
    // Both kinds of work get the same check.
    for (const CanCancel cancel : {CanCancel::Yes, CanCancel::No}) {
        bool handled = false;
        {
            ProgressDialog progress(&window, QStringLiteral("Formation des grappes"), cancel);
            EXPECT_EQ(progress.Dialog()->minimumDuration(), ProgressDialog::kShowAfterMs);
            EXPECT_EQ(ProgressDialog::kShowAfterMs, 500);
            // Queued on the window. If Advance handled events while the dialog stays hidden, this
            // would set `handled`.
            QTimer::singleShot(0, &window, [&] { handled = true; });
            progress.Stage(QStringLiteral("Regroupement des énoncés…"), 1000);
            // A thousand steps finish inside the 500 ms delay, so the dialog never appears and
            // every step reports that the work may go on.
            for (int k = 1; k <= 1000; ++k)
                EXPECT_TRUE(progress.Advance(k));
            EXPECT_FALSE(progress.Dialog()->isVisible());
            EXPECT_FALSE(handled) << "work that shows nothing is not interrupted";
        }
        EXPECT_TRUE(window.findChildren<QProgressDialog*>().isEmpty()) << "the dialog goes with the work";
        // Runs the queued lambda while `handled` is still in scope, before the next pass declares
        // a new one.
        QCoreApplication::processEvents();
    }
}

struct ButtonCase {
    CanCancel cancel;
    QStringList buttons;
};

TEST_F(ProgressDialogTest, LastingWorkShowsAWindowModalDialogWithAnnulerOnlyWhenItMayStop) {
    // Only work that may stop gets a push button, and it is captioned "Annuler".
    const ButtonCase cases[] = {{CanCancel::Yes, {"Annuler"}}, {CanCancel::No, {}}};
    for (const ButtonCase& c : cases) {
        ProgressDialog progress(&window, QStringLiteral("Formation des grappes"), c.cancel);
        showAtOnce(progress);
        QProgressDialog* dialog = progress.Dialog();
        EXPECT_EQ(dialog->parentWidget(), &window);
        EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
        EXPECT_EQ(dialog->windowTitle(), QApplication::applicationDisplayName());
        // The label is the work's title, a line break, then the current stage.
        EXPECT_EQ(dialog->labelText(), QStringLiteral("Formation des grappes\nCalcul des similarités…"));
        QStringList buttons;
        for (const QPushButton* button : dialog->findChildren<QPushButton*>())
            buttons << button->text();
        EXPECT_EQ(buttons, c.buttons);

        // Waits past the refresh interval so that this Advance updates the dialog's value.
        QThread::msleep(ProgressDialog::kRefreshMs + 10);
        EXPECT_TRUE(progress.Advance(7));
        EXPECT_EQ(dialog->maximum(), 10);
        EXPECT_EQ(dialog->value(), 7);
    }
}

TEST_F(ProgressDialogTest, WhileItShowsTheWindowsEventsAreHandled) {
    ProgressDialog progress(&window, QStringLiteral("Ouverture du projet"), CanCancel::Yes);
    showAtOnce(progress);
    bool handled = false;
    // Queued to show that, once the dialog is up, Advance handles the window's pending events.
    QTimer::singleShot(0, &window, [&] { handled = true; });
    // Sleeping past the refresh interval makes the next Advance handle events, not just count.
    QThread::msleep(ProgressDialog::kRefreshMs + 10);
    EXPECT_TRUE(progress.Advance(3));
    EXPECT_TRUE(handled);
}

struct StopCase {
    const char* how;
    std::function<void(QProgressDialog&)> ask;
};

// "Annuler", Escape and the title bar's close button stop work that may stop; where it may not, the dialog
// stays and the work goes on.
TEST_F(ProgressDialogTest, TheUserStopsOnlyWorkThatMayStop) {
    const StopCase ways[] = {
        {"Annuler",
         [](QProgressDialog& d) {
             // Where the work may not stop there is no button, and this way does nothing.
             const auto buttons = d.findChildren<QPushButton*>();
             if (!buttons.isEmpty())
                 buttons.first()->click();
         }},
        {"Escape", [](QProgressDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"close", [](QProgressDialog& d) { d.close(); }},
    };
    for (const StopCase& way : ways) {
        {
            ProgressDialog progress(&window, QStringLiteral("Exportation"), CanCancel::Yes);
            showAtOnce(progress);
            way.ask(*progress.Dialog());
            // Whichever way the user asked, the next report says stop, and so does every later
            // one.
            EXPECT_FALSE(progress.Advance(4)) << way.how;
            EXPECT_FALSE(progress.Advance(5)) << way.how << ": stopped stays stopped";
        }
        {
            // Non-stoppable work gets the same three requests, which stop nothing.
            ProgressDialog progress(&window, QStringLiteral("Impression"), CanCancel::No);
            showAtOnce(progress);
            way.ask(*progress.Dialog());
            EXPECT_TRUE(progress.Advance(4)) << way.how;
            EXPECT_TRUE(progress.Dialog()->isVisible())
                << way.how << ": the work goes on, and the dialog with it";
        }
    }
}

TEST_F(ProgressDialogTest, TheWindowsDialogsAndTheHourglassHandTheProgressOn) {
    QtUserDialogs dialogs(&window);
    const std::unique_ptr<Progress> progress =
        dialogs.StartProgress(QStringLiteral("Formation des grappes"), CanCancel::Yes);
    const auto* shown = dynamic_cast<const ProgressDialog*>(progress.get());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Dialog()->parentWidget(), &window);
    EXPECT_EQ(shown->Dialog()->labelText(), QStringLiteral("Formation des grappes"));

    ScriptedDialogs scripted;
    {
        // The busy cursor passes the progress request through to the dialogs it wraps, so the
        // scripted dialogs record it.
        BusyCursor busy(scripted);
        const std::unique_ptr<Progress> forwarded =
            busy.StartProgress(QStringLiteral("Impression des cartes"), CanCancel::No);
        forwarded->Stage(QStringLiteral("Mise en page des cartes…"), 3);
    }
    ASSERT_EQ(scripted.progress.size(), 1u);
    EXPECT_EQ(scripted.progress[0].text, QStringLiteral("Impression des cartes"));
    EXPECT_EQ(scripted.progress[0].cancel, CanCancel::No);
    EXPECT_EQ(scripted.progress[0].stages, QStringList{"Mise en page des cartes…"});
    EXPECT_TRUE(scripted.progress[0].finished);
}

} // namespace

#pragma once

#include "Progress.h"

#include <QString>

#include <memory>
#include <optional>

// The three answers to the question before unsaved work is left.
enum class SaveChangesAnswer { Save, Discard, Cancel };

// Every question and notice a rule may raise. The window answers with message boxes and file dialogs,
// the command-line tool on the terminal, tests with scripted answers.
class UserDialogs {
  public:
    virtual ~UserDialogs() = default;

    // A warning with Yes and No; true on Yes.
    virtual bool AskYesNo(const QString& text) = 0;
    // A plain notice with OK.
    virtual void Message(const QString& text) = 0;
    // A one-line input; nullopt when cancelled.
    virtual std::optional<QString> InputQuery(const QString& caption, const QString& prompt,
                                              const QString& value) = 0;
    virtual void Beep() = 0;
    // A passing remark that needs no answer (a value corrected as it was typed): the window shows it in its
    // status bar; nothing by default.
    virtual void Note(const QString& text) { (void)text; }
    // The offer to take back the work of a program that did not end normally: "Récupérer" or "Ignorer",
    // true on "Récupérer". Dialogs without buttons of their own ask it as a yes-or-no question.
    virtual bool AskRecover(const QString& text) { return AskYesNo(text); }
    // The question before unsaved work is left: "Enregistrer", "Ne pas enregistrer" or "Annuler" (also Escape
    // and the box's close button). Dialogs without buttons of their own ask it as a yes-or-no question.
    virtual SaveChangesAnswer AskSaveChanges(const QString& text) {
        return AskYesNo(text) ? SaveChangesAnswer::Save : SaveChangesAnswer::Discard;
    }
    // The progress of a long piece of work, headed `text`, for as long as the returned report lives (the
    // window closes its dialog when the report goes). Only work started with CanCancel::Yes may be asked to
    // stop. Nothing is shown by default.
    virtual std::unique_ptr<Progress> StartProgress(const QString& text, CanCancel cancel) {
        (void)text;
        (void)cancel;
        return std::make_unique<SilentProgress>();
    }
    // File pickers; the filter reads "Description (*.ext)". nullopt when cancelled.
    virtual std::optional<QString> PickFileToOpen(const QString& filter) = 0;
    virtual std::optional<QString> PickFileToSave(const QString& filter, const QString& defaultSuffix) = 0;
};

#pragma once

#include "UserDialogs.h"

class QWidget;

// The window's answers to the core's questions: message boxes, the input dialog and file dialogs.
class QtUserDialogs : public UserDialogs {
  public:
    explicit QtUserDialogs(QWidget* parent) : parent_(parent) {}

    bool AskYesNo(const QString& text) override;
    bool AskRecover(const QString& text) override;
    SaveChangesAnswer AskSaveChanges(const QString& text) override;
    void Message(const QString& text) override;
    std::optional<QString> InputQuery(const QString& caption, const QString& prompt,
                                      const QString& value) override;
    void Beep() override;
    // In the status bar of the window, when it has one.
    void Note(const QString& text) override;
    // A ProgressDialog over the window.
    std::unique_ptr<Progress> StartProgress(const QString& text, CanCancel cancel) override;
    std::optional<QString> PickFileToOpen(const QString& filter) override;
    std::optional<QString> PickFileToSave(const QString& filter, const QString& defaultSuffix) override;

  private:
    static constexpr int kNoteMilliseconds = 8000; // long enough to read twice
    QWidget* parent_;
};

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
    std::optional<QString> PickFileToOpen(const QString& filter) override;
    std::optional<QString> PickFileToSave(const QString& filter, const QString& defaultSuffix) override;

  private:
    QWidget* parent_;
};

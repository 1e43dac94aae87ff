#pragma once

#include "UserDialogs.h"

// The program's one hourglass, shown while the object lives: for a long step that asks nothing.
class WaitCursor {
  public:
    WaitCursor() { Show(); }
    ~WaitCursor() { Hide(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    // For a computation that says itself when it begins and ends (the map engines).
    static void Show();
    static void Hide();
};

// The hourglass for a long computation on the window's thread, over the dialogs the computation may use:
// while one of them asks or tells something the normal cursor comes back, so a question never shows under
// an hourglass.
class BusyCursor : public UserDialogs {
  public:
    explicit BusyCursor(UserDialogs& dialogs);
    ~BusyCursor() override;
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    bool AskYesNo(const QString& text) override;
    bool AskRecover(const QString& text) override;
    SaveChangesAnswer AskSaveChanges(const QString& text) override;
    void Message(const QString& text) override;
    std::optional<QString> InputQuery(const QString& caption, const QString& prompt,
                                      const QString& value) override;
    void Beep() override;
    void Note(const QString& text) override;
    // The progress dialog shows over the hourglass, which stays: the work goes on while it shows.
    std::unique_ptr<Progress> StartProgress(const QString& text, CanCancel cancel) override;
    std::optional<QString> PickFileToOpen(const QString& filter) override;
    std::optional<QString> PickFileToSave(const QString& filter, const QString& defaultSuffix) override;

  private:
    template <typename F> auto withNormalCursor(F&& f);

    UserDialogs& dialogs_;
    WaitCursor hourglass_;
};

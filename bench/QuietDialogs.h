#pragma once

#include "UserDialogs.h"

// Answers Yes to every question and shows nothing, so a benchmark measures the work alone.
class QuietDialogs : public UserDialogs {
  public:
    std::optional<QString> answer; // what a one-line input is given; cancelled without one

    bool AskYesNo(const QString&) override { return true; }
    void Message(const QString&) override {}
    std::optional<QString> InputQuery(const QString&, const QString&, const QString&) override {
        return answer;
    }
    void Beep() override {}
    std::optional<QString> PickFileToOpen(const QString&) override { return {}; }
    std::optional<QString> PickFileToSave(const QString&, const QString&) override { return {}; }
};

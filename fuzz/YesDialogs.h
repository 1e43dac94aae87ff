#pragma once

#include "UserDialogs.h"

// The fuzz targets' dialogs: every question answered yes, every notice and input let go.
class YesDialogs : public UserDialogs {
  public:
    bool AskYesNo(const QString&) override { return true; }
    void Message(const QString&) override {}
    std::optional<QString> InputQuery(const QString&, const QString&, const QString&) override { return {}; }
    void Beep() override {}
    std::optional<QString> PickFileToOpen(const QString&) override { return {}; }
    std::optional<QString> PickFileToSave(const QString&, const QString&) override { return {}; }
};

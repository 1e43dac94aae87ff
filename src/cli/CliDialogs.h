#pragma once

#include "Console.h"
#include "UserDialogs.h"

#include <QStringList>

// The core's questions and notices on a terminal, where nobody answers: every question is answered Yes (a
// run discards adjustments, a damaged project opens without the sections that can be computed again), and
// every notice is a warning on the error stream. The file pickers are cancelled.
class CliDialogs : public UserDialogs {
  public:
    explicit CliDialogs(Console& console) : console_(console) {}

    bool AskYesNo(const QString& text) override;
    void Message(const QString& text) override;
    std::optional<QString> InputQuery(const QString& caption, const QString& prompt,
                                      const QString& value) override;
    void Beep() override {}
    std::optional<QString> PickFileToOpen(const QString&) override { return std::nullopt; }
    std::optional<QString> PickFileToSave(const QString&, const QString&) override { return std::nullopt; }

    // While held, notices are kept back: the caller either makes the last one its error or lets the others
    // through as warnings.
    class Holding {
      public:
        explicit Holding(CliDialogs& dialogs);
        ~Holding();
        Holding(const Holding&) = delete;
        Holding& operator=(const Holding&) = delete;
        // The last notice kept back, taken out; empty when there was none.
        QString TakeLast();

      private:
        CliDialogs& dialogs_;
    };

    // Every text shown so far, questions included.
    const QStringList& Shown() const { return shown_; }

  private:
    void show(const QString& text);

    Console& console_;
    QStringList shown_;
    QStringList held_;
    bool holding_ = false;
};

// A notice on one line: its lines trimmed and joined, blank ones dropped.
QString OneLine(const QString& text);

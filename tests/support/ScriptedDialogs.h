#pragma once

#include "UserDialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <memory>
#include <stdexcept>

// Answers the core's questions from a script and records every text shown, so tests can assert the exact
// wording. A question without a scripted answer fails the test.
class ScriptedDialogs : public UserDialogs {
  public:
    // A piece of work that reported its progress: what it told, and whether it was asked to stop.
    struct ProgressRecord {
        QString text;
        CanCancel cancel = CanCancel::No;
        QStringList stages;
        int advances = 0;
        bool stopped = false;
        bool finished = false; // the work let its report go
        QList<qint64> sizes;   // each stage's size, in the order of `stages`
        QList<qint64> done;    // every report's units done, in order
    };
    std::deque<ProgressRecord> progress;
    // The user asks to stop at this report (from 1, counted over all the work reported so far); 0: never.
    // Work that cannot be stopped goes on, as it would in the window.
    int stopAtAdvance = 0;
    int advances = 0;

    std::deque<bool> yesNoAnswers;
    std::deque<SaveChangesAnswer> saveAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<std::optional<QString>> fileAnswers;

    QStringList questions;
    QStringList messages;
    QStringList notes;
    int beeps = 0;

    bool AskYesNo(const QString& text) override {
        questions << text;
        if (yesNoAnswers.empty())
            throw std::logic_error("unexpected question: " + text.toStdString());
        const bool answer = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return answer;
    }
    SaveChangesAnswer AskSaveChanges(const QString& text) override {
        questions << text;
        if (saveAnswers.empty())
            throw std::logic_error("unexpected question: " + text.toStdString());
        const SaveChangesAnswer answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }
    void Message(const QString& text) override { messages << text; }
    std::optional<QString> InputQuery(const QString& caption, const QString& prompt,
                                      const QString&) override {
        questions << caption + u'|' + prompt;
        return next(inputAnswers, "input");
    }
    void Beep() override { ++beeps; }
    void Note(const QString& text) override { notes << text; }
    std::unique_ptr<Progress> StartProgress(const QString& text, CanCancel cancel) override {
        progress.push_back(ProgressRecord{text, cancel, {}, 0, false, false, {}, {}});
        return std::make_unique<Scripted>(*this, progress.back());
    }
    std::optional<QString> PickFileToOpen(const QString&) override {
        return next(fileAnswers, "open dialog");
    }
    std::optional<QString> PickFileToSave(const QString&, const QString&) override {
        return next(fileAnswers, "save dialog");
    }

  private:
    class Scripted : public Progress {
      public:
        Scripted(ScriptedDialogs& dialogs, ProgressRecord& record) : dialogs_(dialogs), record_(record) {}
        ~Scripted() override { record_.finished = true; }
        void Stage(const QString& text, qint64 size) override {
            record_.stages << text;
            record_.sizes << size;
        }
        bool Advance(qint64 done) override {
            ++record_.advances;
            record_.done << done;
            if (++dialogs_.advances == dialogs_.stopAtAdvance && record_.cancel == CanCancel::Yes)
                record_.stopped = true;
            return !record_.stopped;
        }

      private:
        ScriptedDialogs& dialogs_;
        ProgressRecord& record_; // a deque keeps its elements in place as it grows at the back
    };

    static std::optional<QString> next(std::deque<std::optional<QString>>& answers, const char* what) {
        if (answers.empty())
            throw std::logic_error(std::string("unexpected ") + what);
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

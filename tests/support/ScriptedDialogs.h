#pragma once

#include "UserDialogs.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <stdexcept>

// Answers the core's questions from a script and records every text shown, so tests can assert the exact
// wording. A question without a scripted answer fails the test.
class ScriptedDialogs : public UserDialogs {
  public:
    std::deque<bool> yesNoAnswers;
    std::deque<SaveChangesAnswer> saveAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    std::deque<std::optional<QString>> fileAnswers;

    QStringList questions;
    QStringList messages;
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
    std::optional<QString> PickFileToOpen(const QString&) override {
        return next(fileAnswers, "open dialog");
    }
    std::optional<QString> PickFileToSave(const QString&, const QString&) override {
        return next(fileAnswers, "save dialog");
    }

  private:
    static std::optional<QString> next(std::deque<std::optional<QString>>& answers, const char* what) {
        if (answers.empty())
            throw std::logic_error(std::string("unexpected ") + what);
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

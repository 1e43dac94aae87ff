#pragma once

#include "UserDialogs.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <random>
#include <vector>

// What a user types and answers, drawn from a seeded generator so that a run can be repeated exactly.
class RandomInput {
  public:
    explicit RandomInput(std::uint32_t seed) : rng_(seed) {}

    std::mt19937& Rng() { return rng_; }
    // 0 .. n - 1; n must be positive.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < p; }
    template <typename T> const T& Pick(const std::vector<T>& items) {
        return items[Below(int(items.size()))];
    }
    QString Pick(const QStringList& items) { return items[Below(int(items.size()))]; }

    // A few words, now and then with what a paste brings: line breaks, TABs, a leading "[", characters
    // Windows-1252 has and has not, control characters.
    QString Text(int minWords, int maxWords);
    // A one-line name: mostly a word and a serial number, so that most names are new.
    QString Name();
    // The same text as another user would type it again: other case, spaces around.
    QString Retyped(const QString& text);
    // What is typed into a rating cell: digits in and out of the range, letters, nothing.
    QString Rating(int minimum, int maximum);

    // The piles of a sort of `statements` statements, as typed or pasted into the piles box.
    struct Piles {
        QString text;
        bool valid = false;                  // every statement exactly once, no number that is no statement
        std::vector<std::vector<int>> piles; // the statement numbers of each pile, when valid
    };
    Piles Sort(int statements);

  private:
    QString special();

    std::mt19937 rng_;
    int serial_ = 0;
};

// Answers every question at random and keeps what was asked and told. The file pickers choose among a few
// project paths (one of them in a folder that does not exist) and a file that is not a project.
class RandomDialogs : public UserDialogs {
  public:
    RandomDialogs(RandomInput& input, QStringList projectPaths, QString notAProject)
        : input_(input), projectPaths_(std::move(projectPaths)), notAProject_(std::move(notAProject)) {}

    QStringList questions;
    QStringList messages;
    int beeps = 0;
    double yesRate = 0.75;

    bool AskYesNo(const QString& text) override;
    SaveChangesAnswer AskSaveChanges(const QString& text) override;
    void Message(const QString& text) override { messages << text; }
    std::optional<QString> InputQuery(const QString& caption, const QString& prompt,
                                      const QString& value) override;
    void Beep() override { ++beeps; }
    std::optional<QString> PickFileToOpen(const QString& filter) override;
    std::optional<QString> PickFileToSave(const QString& filter, const QString& defaultSuffix) override;

  private:
    RandomInput& input_;
    QStringList projectPaths_;
    QString notAProject_;
};

#pragma once

#include <QString>

#include <stdexcept>

// The two ways a command fails, and the exit status each gives.

// The command line itself is wrong: an unknown command or option, a missing argument. Exit status 2.
class UsageError : public std::runtime_error {
  public:
    explicit UsageError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

// The input is wrong: a project that cannot be read, a value out of range, a file that cannot be written.
// Exit status 1.
class InputError : public std::runtime_error {
  public:
    explicit InputError(const QString& text) : std::runtime_error(text.toStdString()) {}
};

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitInputError = 1;
inline constexpr int kExitUsageError = 2;

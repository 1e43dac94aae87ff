#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The arguments of one command: its options ("--name value", "--name=value" or a flag "--name") and its
// positional arguments. Anything else is a usage error.

struct OptionRule {
    QString name; // without the dashes
    bool takesValue = true;
    bool repeatable = false; // may be given several times, each value kept in order
};

class CliArguments {
  public:
    // Throws UsageError for an unknown option, an option without its value, an option given twice that is
    // not repeatable, or a positional count outside minPositional..maxPositional. "--help" is seen before
    // any of that.
    static CliArguments Parse(const QStringList& args, const std::vector<OptionRule>& options,
                              int minPositional, int maxPositional);

    bool HelpRequested() const { return help_; }
    const QStringList& Positional() const { return positional_; }
    bool Has(const QString& name) const { return values_.contains(name); }
    std::optional<QString> Value(const QString& name) const;
    // Every value of a repeatable option, in the order given; empty when it was not given.
    QStringList Values(const QString& name) const;
    // The value of an option that must be given; throws UsageError naming it otherwise.
    QString Required(const QString& name) const;

  private:
    bool help_ = false;
    QStringList positional_;
    QHash<QString, QStringList> values_; // a flag holds one empty text
};

// A whole number for option `name` within minimum..maximum; throws InputError naming the option otherwise.
int ParseIntegerOption(const QString& name, const QString& value, int minimum, int maximum);

/*
 * Parses one command's arguments against its list of OptionRule, then reads them back. Parse walks
 * the arguments once, sorting them into positionals and option values kept per name in the order
 * given, and throws UsageError at the first wrong one. The accessors read what Parse stored, and
 * ParseIntegerOption turns one value into a bounded int or throws InputError.
 */
#include "CliArguments.h"

#include "CliErrors.h"
#include "Numbers.h"

#include <algorithm>

CliArguments CliArguments::Parse(const QStringList& args, const std::vector<OptionRule>& options,
                                 int minPositional, int maxPositional) {
    CliArguments parsed;
    // Help is found anywhere in the list, even where it would be the value of another option. It
    // wins over every other check, so "--bogus --help" still prints help.
    if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
        parsed.help_ = true;
        return parsed;
    }
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // A lone "-" is a value (standard output), not an option.
        if (!arg.startsWith(u'-') || arg == u'-') {
            parsed.positional_.append(arg);
            continue;
        }
        // A single-dash option such as "-x" is refused; "-h" is the only one recognised, and it
        // was handled above.
        if (!arg.startsWith(QStringLiteral("--")))
            throw UsageError(QStringLiteral("unknown option %1").arg(arg));
        const qsizetype equals = arg.indexOf(u'=');
        // The name stops at the first "=": "--size=800x600" gives the name "size" and the value
        // "800x600". A bare "--" gives an empty name, which no rule matches.
        const QString name = arg.mid(2, equals < 0 ? -1 : equals - 2);
        const auto option = std::find_if(options.begin(), options.end(),
                                         [&name](const OptionRule& o) { return o.name == name; });
        if (option == options.end())
            throw UsageError(QStringLiteral("unknown option --%1").arg(name));
        // A non-repeatable option given twice is refused even when both values are the same.
        if (parsed.values_.contains(name) && !option->repeatable)
            throw UsageError(QStringLiteral("option --%1 given twice").arg(name));
        QString value;
        if (!option->takesValue) {
            if (equals >= 0)
                throw UsageError(QStringLiteral("option --%1 takes no value").arg(name));
        } else if (equals >= 0) {
            value = arg.mid(equals + 1);
        } else if (i + 1 < args.size()) {
            // The next argument is taken as the value even if it starts with dashes, so "--output
            // --grid" gives --output the value "--grid".
            value = args[++i];
        } else {
            throw UsageError(QStringLiteral("option --%1 needs a value").arg(name));
        }
        // A flag stores one empty text, so Has sees the flag and Value of a flag yields an empty
        // string.
        parsed.values_[name].append(value);
    }
    if (parsed.positional_.size() < minPositional)
        throw UsageError(minPositional == 1 ? QStringLiteral("missing project file")
                                            : QStringLiteral("missing arguments"));
    if (parsed.positional_.size() > maxPositional)
        throw UsageError(QStringLiteral("unexpected argument %1").arg(parsed.positional_[maxPositional]));
    return parsed;
}

std::optional<QString> CliArguments::Value(const QString& name) const {
    const auto it = values_.constFind(name);
    // For a repeatable option this returns the first value given.
    return it == values_.constEnd() || it->isEmpty() ? std::nullopt : std::optional<QString>(it->first());
}

QStringList CliArguments::Values(const QString& name) const {
    return values_.value(name);
}

QString CliArguments::Required(const QString& name) const {
    if (!values_.contains(name))
        throw UsageError(QStringLiteral("missing option --%1").arg(name));
    // A flag, or an empty "--name=", passes this check and returns an empty string.
    return values_.value(name).value(0);
}

int ParseIntegerOption(const QString& name, const QString& value, int minimum, int maximum) {
    // A malformed text and an out-of-range number both throw InputError rather than UsageError.
    const std::optional<int> number = ParseInteger(value);
    if (!number)
        throw InputError(QStringLiteral("--%1: \"%2\" is not a whole number").arg(name, value));
    if (*number < minimum || *number > maximum)
        throw InputError(
            QStringLiteral("--%1: %2 is outside %3..%4").arg(name).arg(*number).arg(minimum).arg(maximum));
    return *number;
}

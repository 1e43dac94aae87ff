/*
 * Stands in for the core's dialogs when nobody can answer. Questions are shown with " Oui." and
 * answered yes, input queries return the value offered, and every text is flattened by OneLine,
 * recorded in Shown and warned at once. While a Holding object lives, texts are held back instead.
 * Its destructor releases them as warnings, apart from the last one if TakeLast removed it to
 * become the caller's error.
 */
#include "CliDialogs.h"

#include <QRegularExpression>

bool CliDialogs::AskYesNo(const QString& text) {
    show(text + QStringLiteral(" Oui."));
    return true;
}

void CliDialogs::Message(const QString& text) {
    show(text);
}

std::optional<QString> CliDialogs::InputQuery(const QString&, const QString&, const QString& value) {
    return value;
}

void CliDialogs::show(const QString& text) {
    const QString line = OneLine(text);
    shown_.append(line);
    if (holding_)
        held_.append(line);
    else
        console_.Warn(line);
}

CliDialogs::Holding::Holding(CliDialogs& dialogs) : dialogs_(dialogs) {
    dialogs_.holding_ = true;
    // Clearing here means TakeLast only ever sees notices from this hold.
    dialogs_.held_.clear();
}

CliDialogs::Holding::~Holding() {
    dialogs_.holding_ = false;
    for (const QString& line : dialogs_.held_)
        dialogs_.console_.Warn(line);
    dialogs_.held_.clear();
}

QString CliDialogs::Holding::TakeLast() {
    return dialogs_.held_.isEmpty() ? QString() : dialogs_.held_.takeLast();
}

QString OneLine(const QString& text) {
    QString joined;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("[\\r\\n]+")))) {
        // Runs of spaces and tabs become one space; a no-break space (French typography) stays.
        static const QRegularExpression blanks(QStringLiteral("[ \\t\\f\\v]+"));
        const QString trimmed = QString(line).replace(blanks, QStringLiteral(" ")).trimmed();
        if (trimmed.isEmpty())
            continue;
        // A line that introduces a list runs on into it; separate lines (piles, say) stay apart.
        if (!joined.isEmpty())
            joined += joined.endsWith(u':') ? QStringLiteral(" ") : QStringLiteral(" | ");
        joined += trimmed;
    }
    return joined;
}

/*
 * Shows a stored header in the window's language through Qt's "TableHeader" translation context.
 */
#include "ShownHeader.h"

#include <QCoreApplication>

namespace {

// The headers the program itself writes; listed so that the translation tools collect them.
[[maybe_unused]] const char* const kProgramHeaders[] = {
    QT_TRANSLATE_NOOP("TableHeader", "No."),      QT_TRANSLATE_NOOP("TableHeader", "Nom"),
    QT_TRANSLATE_NOOP("TableHeader", "Groupe"),   QT_TRANSLATE_NOOP("TableHeader", "Énoncés"),
    QT_TRANSLATE_NOOP("TableHeader", "Énoncé"),   QT_TRANSLATE_NOOP("TableHeader", "Participant"),
    QT_TRANSLATE_NOOP("TableHeader", "Piles"),    QT_TRANSLATE_NOOP("TableHeader", "Priorite"),
    QT_TRANSLATE_NOOP("TableHeader", "Priorité"), QT_TRANSLATE_NOOP("TableHeader", "Spécificité"),
};

} // namespace

QString ShownHeader(const QString& stored) {
    // An empty header stays empty instead of going to the translator.
    if (stored.isEmpty())
        return stored;
    // A header with no translation comes back as stored, so names the user typed show as typed.
    return QCoreApplication::translate("TableHeader", stored.toUtf8().constData());
}

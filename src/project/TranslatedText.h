#pragma once

#include <QCoreApplication>
#include <QString>

// A text of the program kept as a constant: its French source, marked for the translation tools with
// QT_TRANSLATE_NOOP, is translated each time it is used as a QString, in the language the window speaks by
// then (a constant translated when the program starts would stay French, no translator being installed yet).
struct TranslatedText {
    const char* context;
    const char* source;

    QString Text() const { return QCoreApplication::translate(context, source); }
    operator QString() const { return Text(); }
};

#pragma once

#include <QByteArray>
#include <QGuiApplication>

// Printers and fonts need a QGuiApplication; the offscreen platform needs no display. It lives until the
// test program ends.
inline void EnsureGuiApplication() {
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "card_tests";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

/*
 * Wraps every event dispatch so that an exception escaping a handler becomes a critical message
 * box over the active window, and the event is then reported as not handled.
 */
#include "TessaroApplication.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <exception>

bool TessaroApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        QMessageBox::critical(activeWindow(), applicationDisplayName(), QString::fromUtf8(e.what()));
    } catch (...) {
        QMessageBox::critical(activeWindow(), applicationDisplayName(),
                              QCoreApplication::translate("TessaroApplication", "Erreur inattendue."));
    }
    return false;
}

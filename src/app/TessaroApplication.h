#pragma once

#include <QApplication>

// The application object. A run-time error inside any handler is shown in a message box and the program
// keeps running, with what the handler had done before the error.
class TessaroApplication : public QApplication {
  public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};

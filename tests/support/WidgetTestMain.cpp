/*
 * Runs the widget tests on Qt's offscreen platform with test-mode standard paths, while a
 * repeating timer closes any modal window left open and fails the current test.
 */
#include <QApplication>
#include <QDialog>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv) {
    // This must be set before the QApplication is built, since the platform plugin is chosen then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("TessaroTests"));
    QApplication::setApplicationName(QStringLiteral("TessaroTests"));

    // A real modal dialog would wait forever for a user: close it and fail the test instead of hanging.
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            std::fprintf(stderr, "An unexpected modal window was open (%s \"%s\"); it was closed.\n",
                         modal->metaObject()->className(), qPrintable(modal->windowTitle()));
            ADD_FAILURE() << "an unexpected modal window was open: " << modal->metaObject()->className();
            // Rejecting a dialog ends its exec() loop, so the blocked test code can go on.
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        }
    });
    // It fires every 2000 ms, including inside a modal window's own event loop.
    watchdog.start(2000);

    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

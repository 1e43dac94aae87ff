#pragma once

#include "ProjectFixture.h"
#include "TForm1.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTest>

#include <memory>

// A main window answering through the scripted dialogs, with settings of its own.
class WindowFixture : public ProjectFixture {
  protected:
    QSettings settings{dir.filePath("settings.ini"), QSettings::IniFormat};

    std::unique_ptr<TForm1> makeWindow(const QString& startupProject = {}) {
        TForm1::Options options;
        options.dialogs = &dialogs;
        options.settings = &settings;
        options.startupProject = startupProject;
        auto window = std::make_unique<TForm1>(options);
        window->show();
        QCoreApplication::processEvents(); // the first showing opens the startup project
        return window;
    }
};

// A new window, shown and active, so that keys and shortcuts reach it as they reach the user's.
class ActiveWindowFixture : public WindowFixture {
  protected:
    std::unique_ptr<TForm1> window;

    void SetUp() override {
        window = makeWindow();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
};

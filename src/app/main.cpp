/*
 * Starts the program. It sets the organization and application names that QSettings uses to find
 * its store, installs translations for the chosen language, then builds and shows the main window
 * and runs the event loop. The window receives the settings, a recovery folder under the app-data
 * location and, optionally, a project path from the command line.
 */
#include "Language.h"
#include "TForm1.h"
#include "TessaroApplication.h"

#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>

int main(int argc, char* argv[]) {
    TessaroApplication app(argc, argv);
    TessaroApplication::setOrganizationName(QStringLiteral("Tessaro"));
    TessaroApplication::setApplicationName(QStringLiteral("Tessaro"));
    TessaroApplication::setApplicationDisplayName(QStringLiteral("Tessaro"));
    TessaroApplication::setApplicationVersion(QStringLiteral(TESSARO_VERSION));
    TessaroApplication::setDesktopFileName(QStringLiteral("tessaro"));

    // The window speaks the language chosen in the file menu, or the system's; Qt's own dialogs follow.
    QSettings settings;
    // Declared before the window, so the translations stay installed until the event loop ends.
    const Translations translations(LanguageShown(StoredLanguageChoice(settings)));

    TForm1::Options options;
    options.settings = &settings;
    options.recoveryFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
    const QStringList args = TessaroApplication::arguments();
    // Only the first argument after the program name is used.
    if (args.size() > 1)
        options.startupProject = args.at(1);
    try {
        TForm1 window(options);
        window.show();
        return TessaroApplication::exec();
    } catch (const std::exception& e) {
        QMessageBox::critical(nullptr, QStringLiteral("Tessaro"), QString::fromUtf8(e.what()));
        return 1;
    }
}

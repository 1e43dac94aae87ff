#include "TForm1.h"
#include "TessaroApplication.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTranslator>

int main(int argc, char* argv[]) {
    TessaroApplication app(argc, argv);
    TessaroApplication::setOrganizationName(QStringLiteral("Tessaro"));
    TessaroApplication::setApplicationName(QStringLiteral("Tessaro"));
    TessaroApplication::setApplicationDisplayName(QStringLiteral("Tessaro"));
    TessaroApplication::setApplicationVersion(QStringLiteral(TESSARO_VERSION));
    TessaroApplication::setDesktopFileName(QStringLiteral("tessaro"));

    // The standard buttons (Oui, Non, Annuler) in French, like the rest of the window.
    QTranslator qtFrench;
    if (qtFrench.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        TessaroApplication::installTranslator(&qtFrench);

    TForm1::Options options;
    options.recoveryFolder =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/recovery");
    const QStringList args = TessaroApplication::arguments();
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

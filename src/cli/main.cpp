#include "CliCommands.h"
#include "Console.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

// Qt's own debug output and warnings (a missing runtime folder, a font substituted) are not the tool's: the
// error stream carries only the command's one line, and Qt's critical messages.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("TESSARO_CLI_QT_MESSAGES"))
        qInstallMessageHandler(QuietQtMessages);
    // Charts and cards draw text, which needs a GUI application; without a display the offscreen platform
    // serves, and a platform the user names is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setOrganizationName(QStringLiteral("Tessaro"));
    QGuiApplication::setApplicationName(QStringLiteral("tessaro-cli"));
    QGuiApplication::setApplicationVersion(QStringLiteral(TESSARO_VERSION));

    QFile out;
    QFile err;
    if (!out.open(stdout, QIODevice::WriteOnly, QFileDevice::DontCloseHandle) ||
        !err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
        return 1;
    Console console{out, err};
    const int status = RunCli(QGuiApplication::arguments().mid(1), console);
    out.flush();
    return status;
}

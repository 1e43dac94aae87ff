#include "CliProject.h"

#include "AnalysisLoadHooks.h"
#include "CliDialogs.h"
#include "CliErrors.h"
#include "MapComputation.h"
#include "ProjectFile.h"
#include "StatementRatings.h"

#include <QLocale>

CliProject::CliProject(const QString& path, CliDialogs& dialogs) {
    if (!temp_.IsValid())
        throw InputError(QStringLiteral("cannot create a temporary folder"));
    study.TempDir = temp_.Path();
    study.OptionsFile = temp_.OptionsFile();
    TellClassicalStartErrors(analysis->maps, dialogs);
    AnalysisLoadHooks hooks(*analysis, dialogs);
    CliDialogs::Holding holding(dialogs);
    if (!OpenProject(study, path, dialogs, hooks)) {
        const QString reason = holding.TakeLast();
        throw InputError(reason.isEmpty() ? QStringLiteral("cannot open %1").arg(path) : reason);
    }
    ReportRatingFaults(study, dialogs);
}

void UseLocale(const std::optional<QString>& name) {
    if (!name) {
        // Like any command-line tool: the locale the environment names (LC_ALL, LC_NUMERIC, LANG).
        QLocale::setDefault(QLocale::system());
        return;
    }
    const QLocale locale(*name);
    // Qt falls back on the C locale for a name it does not know.
    if (locale == QLocale::c() && *name != QLatin1String("C") && *name != QLatin1String("POSIX"))
        throw InputError(QStringLiteral("--locale: unknown locale \"%1\"").arg(*name));
    QLocale::setDefault(locale);
}

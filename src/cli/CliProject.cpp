#include "CliProject.h"

#include "AnalysisLoadHooks.h"
#include "CliDialogs.h"
#include "CliErrors.h"
#include "ProjectFile.h"
#include "StatementRatings.h"

#include <QLocale>

CliProject::CliProject(const QString& path, CliDialogs& dialogs) {
    if (!temp_.IsValid())
        throw InputError(QStringLiteral("cannot create a temporary folder"));
    study.TempDir = temp_.Path();
    study.OptionsFile = temp_.OptionsFile();
    AnalysisLoadHooks hooks(*analysis, dialogs);
    CliDialogs::Holding holding(dialogs);
    if (!OpenProject(study, path, dialogs, hooks)) {
        const QString reason = holding.TakeLast();
        throw InputError(reason.isEmpty() ? QStringLiteral("cannot open %1").arg(path) : reason);
    }
    ReportUnreadableRatings(study, dialogs);
}

void UseLocale(const std::optional<QString>& name) {
    if (!name) {
        QLocale::setDefault(QLocale::c());
        return;
    }
    const QLocale locale(*name);
    // Qt falls back on the C locale for a name it does not know.
    if (locale == QLocale::c() && *name != QLatin1String("C") && *name != QLatin1String("POSIX"))
        throw InputError(QStringLiteral("--locale: unknown locale \"%1\"").arg(*name));
    QLocale::setDefault(locale);
}

#include "TableOutput.h"

#include "ReplaceQuestion.h"
#include "TablePrinter.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

QString SaveTableToDisk(bool ask, const TableContent& table, ExportFileChooser& chooser, UserDialogs& dialogs,
                        ExportFormat& format, const std::function<void(const QString&)>& openFile) {
    if (!ask)
        return {};
    const std::optional<ExportChoice> choice = chooser.Choose(format);
    if (!choice)
        return {};
    format = choice->format; // the dialog keeps the format chosen in it, whatever extension was typed
    const ExportTarget target = ResolveExportName(choice->path, choice->format);
    if (!MayWriteInsteadOfChosen(choice->path, target.path, dialogs))
        return {};
    try {
        ExportTable(table, target);
    } catch (const std::exception& e) {
        dialogs.Message(QString::fromUtf8(e.what()));
        return {};
    }
    if (OffersToOpen(target.format) && dialogs.AskYesNo(QStringLiteral("Voulez-vous ouvrir le fichier?")))
        openFile(target.path);
    return target.path;
}

bool PrintTheGrid(const QString& proposedTitle, const TableContent& table, UserDialogs& dialogs,
                  const PrintJobRunner& runPrintJob) {
    const std::optional<QString> title =
        dialogs.InputQuery(QStringLiteral("Titre"), QStringLiteral("Titre"), proposedTitle);
    if (!title)
        return false;
    return runPrintJob([&](QPagedPaintDevice& device) { PrintTable(device, table, *title); });
}

#include "TableOutput.h"

#include "ReplaceQuestion.h"
#include "TablePrinter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <exception>
#include <memory>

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
        // Every format is made whole in memory before it is written: stopping leaves the file as it was.
        const std::unique_ptr<Progress> progress = dialogs.StartProgress(
            QCoreApplication::translate("TableOutput", "Exportation du tableau vers «\u00a0%1\u00a0»")
                .arg(QFileInfo(target.path).fileName()),
            CanCancel::Yes);
        ExportTable(table, target, *progress);
    } catch (const WorkCancelled&) {
        return {};
    } catch (const std::exception& e) {
        dialogs.Message(QString::fromUtf8(e.what()));
        return {};
    }
    if (OffersToOpen(target.format) &&
        dialogs.AskYesNo(QCoreApplication::translate("TableOutput", "Voulez-vous ouvrir le fichier\u00a0?")))
        openFile(target.path);
    return target.path;
}

bool PrintTheGrid(const QString& proposedTitle, const TableContent& table, UserDialogs& dialogs,
                  const PrintJobRunner& runPrintJob) {
    const std::optional<QString> title =
        dialogs.InputQuery(QCoreApplication::translate("TableOutput", "Titre"),
                           QCoreApplication::translate("TableOutput", "Titre"), proposedTitle);
    if (!title)
        return false;
    return runPrintJob([&](QPagedPaintDevice& device) {
        // Shown once the printer is chosen, without "Annuler": a printer keeps the pages it has received and
        // a PDF file is emptied as the printing starts, so stopping could not leave things as they were.
        const std::unique_ptr<Progress> progress = dialogs.StartProgress(
            QCoreApplication::translate("TableOutput", "Impression du tableau"), CanCancel::No);
        PrintTable(device, table, *title, *progress);
    });
}

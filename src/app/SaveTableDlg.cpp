/*
 * Asks for an export file and its format, and runs a print job through the print dialog using one
 * printer kept for the whole run.
 */
#include "SaveTableDlg.h"

#include <QFileDialog>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

std::optional<ExportChoice> SaveTableDlg::Choose(ExportFormat current) {
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(ExportFilters());
    // The current format's filter is preselected; this relies on ExportFilters being in the order
    // FilterOfFormat indexes.
    dialog.selectNameFilter(ExportFilters().at(FilterOfFormat(current)));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // The chosen filter's position is turned back into a format.
    const int filter = static_cast<int>(ExportFilters().indexOf(dialog.selectedNameFilter()));
    return ExportChoice{dialog.selectedFiles().first(), FormatOfFilter(filter)};
}

bool RunPrintJobWithDialog(QWidget* parent, const std::function<void(QPagedPaintDevice&)>& job) {
    // The printer is static, so the choices made in the dialog are kept for the next print.
    static QPrinter printer(QPrinter::HighResolution);
    const QPageLayout::Orientation orientation = printer.pageLayout().orientation();
    // Margins of half an inch all round.
    printer.setPageMargins(QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter);
    QPrintDialog dialog(&printer, parent);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    if (accepted)
        job(printer);
    // The orientation is restored, so an orientation chosen for one job does not carry over to the
    // next.
    printer.setPageOrientation(orientation);
    return accepted;
}

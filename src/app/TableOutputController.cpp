#include "TableOutputController.h"

#include "TableOutput.h"

#include <QDesktopServices>
#include <QUrl>

TableOutputController::TableOutputController(QWidget* window, UserDialogs& dialogs)
    : window_(window), dialogs_(dialogs), saveTableDlg_(window) {}

QString TableOutputController::Export(const Grid& grid, CellStyler style) {
    return SaveTableToDisk(true, TableContent::FromGrid(grid, std::move(style)), saveTableDlg_, dialogs_,
                           format_,
                           [](const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); });
}

void TableOutputController::Print(const Grid& grid, const QString& title, CellStyler style) {
    PrintTheGrid(title, TableContent::FromGrid(grid, std::move(style)), dialogs_,
                 [this](const auto& job) { return RunPrintJobWithDialog(window_, job); });
}

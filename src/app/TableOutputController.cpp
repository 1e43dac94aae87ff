/*
 * Routes the pages' export and print requests to SaveTableToDisk and PrintTheGrid, turning a page
 * grid into a TableContent first. The same SaveTableDlg and the last chosen format serve every
 * call.
 */
#include "TableOutputController.h"

#include "TableOutput.h"

#include <QDesktopServices>
#include <QUrl>

TableOutputController::TableOutputController(QWidget* window, UserDialogs& dialogs)
    : window_(window), dialogs_(dialogs), saveTableDlg_(window) {}

QString TableOutputController::Export(const Grid& grid, CellStyler style) {
    return Export(TableContent::FromGrid(grid, std::move(style)));
}

void TableOutputController::Print(const Grid& grid, const QString& title, CellStyler style) {
    Print(TableContent::FromGrid(grid, std::move(style)), title);
}

QString TableOutputController::Export(const TableContent& table) {
    // The callback opens a written file with the desktop's default application for its type.
    return SaveTableToDisk(true, table, saveTableDlg_, dialogs_, format_,
                           [](const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); });
}

void TableOutputController::Print(const TableContent& table, const QString& title) {
    // Printing goes through the printer dialog parented to the window.
    PrintTheGrid(title, table, dialogs_,
                 [this](const auto& job) { return RunPrintJobWithDialog(window_, job); });
}

#pragma once

#include "SaveTableDlg.h"
#include "TableContent.h"
#include "TableExport.h"

class UserDialogs;

// The export and print buttons of the pages: one export dialog for every table, whose format is kept
// from one export to the next while the program runs.
class TableOutputController {
  public:
    TableOutputController(QWidget* window, UserDialogs& dialogs);

    // SaveTableToDisk for a page's table; returns the file written, or empty.
    QString Export(const Grid& grid, CellStyler style = {});
    // PrintTheGrid: asks for the title, proposed `title`, then prints through the printer dialog.
    void Print(const Grid& grid, const QString& title, CellStyler style = {});
    // The same for a table that is no page's grid (the statement map's).
    QString Export(const TableContent& table);
    void Print(const TableContent& table, const QString& title);

  private:
    QWidget* window_;
    UserDialogs& dialogs_;
    SaveTableDlg saveTableDlg_;
    ExportFormat format_ = ExportFormat::Excel;
};

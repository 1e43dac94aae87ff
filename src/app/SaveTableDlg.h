#pragma once

#include "TableOutput.h"

class QWidget;

// The export dialog shared by every table: a save dialog with the seven formats, confirming before it
// replaces a file.
class SaveTableDlg : public ExportFileChooser {
  public:
    explicit SaveTableDlg(QWidget* parent) : parent_(parent) {}
    std::optional<ExportChoice> Choose(ExportFormat current) override;

  private:
    QWidget* parent_;
};

// Prints through the printer dialog; the printer's page orientation is put back afterwards.
bool RunPrintJobWithDialog(QWidget* parent, const std::function<void(QPagedPaintDevice&)>& job);

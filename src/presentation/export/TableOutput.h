#pragma once

#include "TableContent.h"
#include "TableExport.h"
#include "UserDialogs.h"

#include <QString>

#include <functional>
#include <optional>

class QPagedPaintDevice;

// The table buttons of the pages: exporting a table to a file, printing it with a title.

struct ExportChoice {
    QString path;
    ExportFormat format; // the dialog's format when the name was chosen
};

// The export dialog: a file name and one of the formats, starting on `current`. nullopt when cancelled.
class ExportFileChooser {
  public:
    virtual ~ExportFileChooser() = default;
    virtual std::optional<ExportChoice> Choose(ExportFormat current) = 0;
};

// Asks for the file and its format, writes the table, then offers to open the file (not for tab-delimited
// text). `format` is the dialog's format, kept for the next export. The writing shows its progress and the
// user may stop it, which leaves the file as it was. Returns the name written, or empty (cancelled, stopped,
// or the file could not be written: the user has been told why).
QString SaveTableToDisk(bool ask, const TableContent& table, ExportFileChooser& chooser, UserDialogs& dialogs,
                        ExportFormat& format, const std::function<void(const QString&)>& openFile);

// Runs a print job on the printer the user picks; false when the user cancels.
using PrintJobRunner = std::function<bool(const std::function<void(QPagedPaintDevice&)>& job)>;

// Asks for the title ("Titre", proposed `proposedTitle`), then prints the table. Cancelling the title prints
// nothing. The printing shows its progress page by page, without "Annuler". Returns true when something was
// printed.
bool PrintTheGrid(const QString& proposedTitle, const TableContent& table, UserDialogs& dialogs,
                  const PrintJobRunner& runPrintJob);

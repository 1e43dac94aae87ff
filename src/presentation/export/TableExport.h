#pragma once

#include "Progress.h"
#include "TableContent.h"

#include <QString>
#include <QStringList>

#include <optional>

// Exporting a table to a file in one of the formats of the export dialog.
enum class ExportFormat {
    Text = 1, // aligned columns
    Tab,      // tab-delimited
    Comma,    // comma-delimited
    Excel,    // Excel 97-2003
    Word,     // a table in a document Word opens (RTF)
    Html,
    Xml,
    Xlsx // Excel 2007 and later, when the name typed ends in .xlsx
};

// The dialog's filters, in the order of the formats above (Text to Xml).
QStringList ExportFilters();
ExportFormat FormatOfFilter(int index);
int FilterOfFormat(ExportFormat format);

struct ExportTarget {
    QString path;
    ExportFormat format;
};

// The format a typed extension names (".csv", ".XLSX", in any case), or nothing for another extension.
std::optional<ExportFormat> TypedExportFormat(const QString& name);

// The file actually written for the name chosen in the dialog: a known extension typed picks its format,
// any other keeps the dialog's; the extension becomes the format's own.
ExportTarget ResolveExportName(const QString& chosen, ExportFormat dialogFormat);

// Writes the table. Throws std::runtime_error with the user's message when the file cannot be written; an
// existing file is replaced only once the new one is complete. Tells `progress` of the rows set out, and
// throws WorkCancelled when the user stopped it: the file is then as it was.
void ExportTable(const TableContent& table, const ExportTarget& target,
                 Progress& progress = SilentProgress::Instance());

// Whether the user is offered to open the file afterwards (not for tab-delimited text).
bool OffersToOpen(ExportFormat format);

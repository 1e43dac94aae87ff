/*
 * Maps the export dialog's filters and typed extensions to formats, works out the path to write,
 * and sends the table to the writer for its format. kFormats lists the formats in filter order, so
 * a filter's index is its array index. Xlsx has no entry and so no filter; only a typed .xlsx
 * chooses it.
 */
#include "TableExport.h"

#include "TableWriters.h"
#include "XlsTableWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

struct FormatInfo {
    ExportFormat format;
    const char* filter;
    const char* extension; // written
    const char* typed;     // recognised when typed, upper case
};

// The filters are translated where they are listed.
const FormatInfo kFormats[] = {
    {ExportFormat::Text, QT_TRANSLATE_NOOP("TableExport", "Fichier texte ASCII (*.txt *.TXT)"), ".TXT",
     ".TXT"},
    {ExportFormat::Tab, QT_TRANSLATE_NOOP("TableExport", "Texte délimité par des tabulations (*.tab *.TAB)"),
     ".tab", ".TAB"},
    {ExportFormat::Comma, QT_TRANSLATE_NOOP("TableExport", "Texte délimité par des virgules (*.csv *.CSV)"),
     ".csv", ".CSV"},
    {ExportFormat::Excel, QT_TRANSLATE_NOOP("TableExport", "Excel 97-2003 (*.xls *.XLS)"), ".xls", ".XLS"},
    {ExportFormat::Word, QT_TRANSLATE_NOOP("TableExport", "MS Word (*.doc *.DOC)"), ".doc", ".DOC"},
    {ExportFormat::Html, QT_TRANSLATE_NOOP("TableExport", "Fichier HTML (*.htm *.html *.HTM *.HTML)"), ".htm",
     ".HTM"},
    {ExportFormat::Xml, QT_TRANSLATE_NOOP("TableExport", "Fichier XML (*.xml *.XML)"), ".xml", ".XML"},
};

} // namespace

QStringList ExportFilters() {
    QStringList filters;
    for (const auto& f : kFormats)
        filters.append(QCoreApplication::translate("TableExport", f.filter));
    return filters;
}

// An index outside the seven filters gives Excel.
ExportFormat FormatOfFilter(int index) {
    return index >= 0 && index < 7 ? kFormats[index].format : ExportFormat::Excel;
}

int FilterOfFormat(ExportFormat format) {
    for (int i = 0; i < 7; ++i)
        if (kFormats[i].format == format)
            return i;
    // Xlsx, which has no filter, comes back as 3, the Excel filter.
    return 3;
}

std::optional<ExportFormat> TypedExportFormat(const QString& name) {
    const QString suffix = QFileInfo(name).suffix();
    // This is the suffix after the last dot, upper-cased with its dot: "table.Csv" gives ".CSV"
    // and so Comma, while a name without a suffix gives an empty string that matches no format.
    const QString typed = suffix.isEmpty() ? QString() : u'.' + suffix.toUpper();
    for (const auto& f : kFormats)
        if (typed == QLatin1String(f.typed))
            return f.format;
    if (typed == QLatin1String(".XLSX"))
        return ExportFormat::Xlsx;
    return std::nullopt;
}

ExportTarget ResolveExportName(const QString& chosen, ExportFormat dialogFormat) {
    const QFileInfo info(chosen);
    // ".SAV" and every other extension keep the dialog's format.
    const ExportFormat format = TypedExportFormat(chosen).value_or(dialogFormat);

    // Xlsx is not in kFormats, so this default becomes its extension.
    QString extension = QStringLiteral(".xlsx");
    for (const auto& f : kFormats)
        if (f.format == format)
            extension = QString::fromLatin1(f.extension);
    // The chosen suffix is cut off along with its dot, and the format's own extension is added:
    // "report.sav" with the Excel filter gives "report.xls", and so does "report".
    const QString base =
        info.suffix().isEmpty() ? chosen : chosen.left(chosen.size() - info.suffix().size() - 1);
    QString path = base + extension;
    if (format == ExportFormat::Text)
        path = QFileInfo(path).absoluteFilePath();
    return {path, format};
}

void ExportTable(const TableContent& table, const ExportTarget& target, Progress& progress) {
    switch (target.format) {
    case ExportFormat::Text:
        WriteTextTable(table, target.path, progress);
        break;
    case ExportFormat::Tab:
        WriteDelimitedTable(table, target.path, u'\t', progress);
        break;
    case ExportFormat::Comma:
        WriteDelimitedTable(table, target.path, u',', progress);
        break;
    case ExportFormat::Excel:
        // The .xls writer gets the rows alone, so the cell styles are not kept in that format.
        WriteXlsTable(target.path, table.rows, QString(), progress);
        break;
    case ExportFormat::Word:
        WriteRtfTable(table, target.path, progress);
        break;
    case ExportFormat::Html:
        WriteHtmlTable(table, target.path, progress);
        break;
    case ExportFormat::Xml:
        WriteXmlTable(table, target.path, progress);
        break;
    case ExportFormat::Xlsx:
        WriteXlsxTable(table, target.path, progress);
        break;
    }
}

bool OffersToOpen(ExportFormat format) {
    return format != ExportFormat::Tab;
}

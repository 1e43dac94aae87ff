#include "XlsTableWriter.h"

#include "Biff8Records.h"
#include "SpreadsheetCellLimit.h"
#include "TableWriters.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

constexpr qsizetype kMaxRows = 65536;
constexpr qsizetype kMaxColumns = 256;
constexpr qsizetype kMaxSheetNameCharacters = 31;

// XF records: Excel expects the 15 style XFs of its default workbook before the first cell XF.
constexpr uint16_t kStyleXfCount = 15;
constexpr uint16_t kCellXf = 15;
// Cells of several lines get "wrap text", which Excel sets itself when a line break is typed in a cell.
constexpr uint16_t kWrappedCellXf = 16;

struct Cell {
    uint16_t row;
    uint16_t col;
    uint16_t xf;
    uint32_t string;
};

struct SheetContent {
    std::vector<Cell> cells;
    QStringList strings;
    uint32_t firstRow = 0, lastRow = 0; // lastRow and lastCol are one past the last used ones
    uint16_t firstCol = 0, lastCol = 0;
};

QString count(qsizetype n) {
    return QLocale(QLocale::French).toString(n);
}

std::runtime_error tooLarge(const QString& path, qsizetype has, qsizetype most, bool rows) {
    const QString text =
        rows ? QCoreApplication::translate(
                   "TableExport", "Le fichier «\u00a0%1\u00a0» n'a pas été écrit\u00a0: le tableau compte "
                                  "%2 lignes, alors qu'un classeur Excel 97-2003 en admet au plus %3. "
                                  "Enregistrez-le au format Excel 2007 (.xlsx).")
             : QCoreApplication::translate(
                   "TableExport", "Le fichier «\u00a0%1\u00a0» n'a pas été écrit\u00a0: le tableau compte "
                                  "%2 colonnes, alors qu'un classeur Excel 97-2003 en admet au plus %3. "
                                  "Enregistrez-le au format Excel 2007 (.xlsx).");
    return std::runtime_error(text.arg(path, count(has), count(most)).toStdString());
}

void checkSize(const QString& path, const QList<QStringList>& rows) {
    if (rows.size() > kMaxRows)
        throw tooLarge(path, rows.size(), kMaxRows, true);
    qsizetype widest = 0;
    for (const QStringList& row : rows)
        widest = std::max(widest, row.size());
    if (widest > kMaxColumns)
        throw tooLarge(path, widest, kMaxColumns, false);
}

// The text as Excel stores it in a cell.
QString cellText(const QString& given) {
    QString text = given;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

QString validSheetName(const QString& wanted) {
    QString name = wanted;
    for (QChar& c : name) {
        if (QStringView(u":\\/?*[]").contains(c))
            c = u'_';
    }
    if (name.size() > kMaxSheetNameCharacters)
        name.truncate(name[kMaxSheetNameCharacters - 1].isHighSurrogate() ? kMaxSheetNameCharacters - 1
                                                                          : kMaxSheetNameCharacters);
    if (name.startsWith(u'\''))
        name[0] = u'_';
    if (name.endsWith(u'\''))
        name[name.size() - 1] = u'_';
    return name.trimmed().isEmpty() ? QCoreApplication::translate("TableExport", "Feuil1") : name;
}

SheetContent sheetContent(const QList<QStringList>& rows, Progress& progress) {
    SheetContent sheet;
    QHash<QString, uint32_t> index;
    bool any = false;
    StartRows(progress, rows.size());
    for (qsizetype r = 0; r < rows.size(); ++r) {
        RowSetOut(progress, r);
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            if (rows[r][c].isEmpty())
                continue;
            const QString text = cellText(rows[r][c]);
            auto it = index.constFind(text);
            if (it == index.constEnd()) {
                it = index.insert(text, uint32_t(sheet.strings.size()));
                sheet.strings.append(text);
            }
            const uint16_t xf = text.contains(u'\n') ? kWrappedCellXf : kCellXf;
            sheet.cells.push_back({uint16_t(r), uint16_t(c), xf, it.value()});
            if (!any) {
                sheet.firstRow = uint32_t(r);
                sheet.firstCol = uint16_t(c);
                any = true;
            }
            sheet.firstCol = std::min(sheet.firstCol, uint16_t(c));
            sheet.lastRow = uint32_t(r + 1);
            sheet.lastCol = std::max(sheet.lastCol, uint16_t(c + 1));
        }
    }
    return sheet;
}

void writeBof(biff8::Stream& out, uint16_t substream) {
    out.BeginRecord(biff8::kBof);
    out.U16(0x0600); // BIFF8
    out.U16(substream);
    out.U16(0x0DBB); // build and year of Excel 97, which readers check against the version
    out.U16(0x07CC);
    out.U32(0);    // file history
    out.U32(0x06); // lowest version that can read all records
    out.EndRecord();
}

void writeFont(biff8::Stream& out) {
    out.BeginRecord(biff8::kFont);
    out.U16(200);    // 10 points, in twips
    out.U16(0);      // not bold, italic, struck out
    out.U16(0x7FFF); // the system's window text colour
    out.U16(400);    // normal weight
    out.U16(0);      // no superscript or subscript
    out.U8(0);       // no underline
    out.U8(0);       // family
    out.U8(0);       // ANSI character set
    out.U8(0);
    out.ShortString(QStringLiteral("Arial"));
    out.EndRecord();
}

void writeXf(biff8::Stream& out, bool style, bool wrap) {
    out.BeginRecord(biff8::kXf);
    out.U16(0); // font
    out.U16(0); // "General" number format
    // Locked; a style XF has no parent (0xFFF), a cell XF has the Normal style XF 0.
    out.U16(style ? 0xFFF5 : 0x0001);
    out.U8(wrap ? 0x28 : 0x20); // general alignment, bottom, wrapped or not
    out.U8(0);                  // no rotation
    out.U8(0);                  // no indent
    // Which attribute groups the XF sets itself: Excel's default style XFs leave all but the number format to
    // the Normal style; the wrapped cell XF sets its alignment.
    out.U8(style ? 0xF4 : (wrap ? 0x10 : 0x00));
    out.U32(0); // no borders
    out.U32(0);
    out.U16(0x20C0); // no fill, default pattern colours
    out.EndRecord();
}

void writeGlobals(biff8::Stream& out, const SheetContent& sheet, const QString& sheetName,
                  qsizetype& sheetPositionAt) {
    writeBof(out, 0x0005);

    out.BeginRecord(biff8::kCodepage);
    out.U16(1200); // UTF-16
    out.EndRecord();

    out.BeginRecord(biff8::kWindow1);
    out.U16(0x0168); // position and size of the window, in twips
    out.U16(0x001E);
    out.U16(0x4000);
    out.U16(0x2000);
    out.U16(0x0038); // scroll bars and sheet tabs shown
    out.U16(0);      // active sheet
    out.U16(0);      // first sheet tab shown
    out.U16(1);      // selected sheets
    out.U16(600);    // width of the tab bar, in thousandths of the window's
    out.EndRecord();

    // Font index 4 does not exist in BIFF: Excel expects the four first fonts and reads the fifth as index 5.
    for (int i = 0; i < 5; ++i)
        writeFont(out);

    for (uint16_t i = 0; i < kStyleXfCount; ++i)
        writeXf(out, true, false);
    writeXf(out, false, false);
    writeXf(out, false, true);

    out.BeginRecord(biff8::kStyle);
    out.U16(0x8000); // built-in style on XF 0
    out.U8(0);       // Normal
    out.U8(0xFF);
    out.EndRecord();

    out.BeginRecord(biff8::kBoundSheet);
    sheetPositionAt = out.Position();
    out.U32(0); // the sheet's BOF position, known once the globals are written
    out.U8(0);  // visible
    out.U8(0);  // worksheet
    out.ShortString(sheetName);
    out.EndRecord();

    biff8::WriteSharedStrings(out, sheet.strings, uint32_t(sheet.cells.size()));

    out.BeginRecord(biff8::kEof);
    out.EndRecord();
}

void writeSheet(biff8::Stream& out, const SheetContent& sheet) {
    writeBof(out, 0x0010);

    out.BeginRecord(biff8::kDimensions);
    out.U32(sheet.firstRow);
    out.U32(sheet.lastRow);
    out.U16(sheet.firstCol);
    out.U16(sheet.lastCol);
    out.U16(0);
    out.EndRecord();

    out.BeginRecord(biff8::kWindow2);
    // Grid lines, headers, zeros and outline symbols shown in the default colour; the sheet selected and
    // shown.
    out.U16(0x06B6);
    out.U16(0);    // first row shown
    out.U16(0);    // first column shown
    out.U16(0x40); // grid line colour: the default one
    out.U16(0);
    out.U16(0); // zoom of the page break preview: default
    out.U16(0); // zoom of the normal view: default
    out.U32(0);
    out.EndRecord();

    for (const Cell& cell : sheet.cells) {
        out.BeginRecord(biff8::kLabelSst);
        out.U16(cell.row);
        out.U16(cell.col);
        out.U16(cell.xf);
        out.U32(cell.string);
        out.EndRecord();
    }

    out.BeginRecord(biff8::kEof);
    out.EndRecord();
}

QByteArray workbookStream(const SheetContent& sheet, const QString& sheetName) {
    biff8::Stream out;
    qsizetype sheetPositionAt = 0;
    writeGlobals(out, sheet, sheetName, sheetPositionAt);
    out.PatchU32(sheetPositionAt, uint32_t(out.Position()));
    writeSheet(out, sheet);
    QByteArray bytes = out.TakeBytes();
    // Excel's own workbook streams are never under 4096 bytes, the size from which a compound document keeps
    // a stream out of its mini stream; a small one is padded to it. Readers stop at the sheet's EOF record.
    if (bytes.size() < 4096)
        bytes.append(4096 - bytes.size(), '\0');
    return bytes;
}

struct GObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <class T> using GsfPtr = std::unique_ptr<T, GObjectUnref>;

QString reasonOf(GsfOutput* output) {
    const GError* error = gsf_output_error(output);
    return error ? QString::fromUtf8(error->message)
                 : QCoreApplication::translate("TableExport", "erreur inconnue");
}

// The OLE2 compound document holding the workbook stream under the name Excel looks for.
QByteArray compoundDocument(const QString& path, const QByteArray& workbook) {
    static const bool gsfReady = [] {
        gsf_init();
        return true;
    }();
    (void)gsfReady;
    auto fail = [&](GsfOutput* output) {
        return std::runtime_error(
            QCoreApplication::translate(
                "TableExport", "Impossible de construire le classeur Excel «\u00a0%1\u00a0»\u00a0: %2")
                .arg(path, reasonOf(output))
                .toStdString());
    };
    GsfPtr<GsfOutput> memory(gsf_output_memory_new());
    {
        GsfPtr<GsfOutfile> ole(gsf_outfile_msole_new(memory.get()));
        GsfPtr<GsfOutput> stream(gsf_outfile_new_child(ole.get(), "Workbook", FALSE));
        if (!stream)
            throw fail(GSF_OUTPUT(ole.get()));
        if (!gsf_output_write(stream.get(), size_t(workbook.size()),
                              reinterpret_cast<const guint8*>(workbook.constData())) ||
            !gsf_output_close(stream.get()))
            throw fail(stream.get());
        if (!gsf_output_close(GSF_OUTPUT(ole.get())))
            throw fail(GSF_OUTPUT(ole.get()));
    }
    const auto* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()));
    return QByteArray(reinterpret_cast<const char*>(bytes), qsizetype(gsf_output_size(memory.get())));
}

} // namespace

void WriteXlsTable(const QString& path, const QList<QStringList>& rows, const QString& sheetName,
                   Progress& progress) {
    checkSize(path, rows);
    CheckSpreadsheetCells(path, rows);
    const QByteArray file =
        compoundDocument(path, workbookStream(sheetContent(rows, progress), validSheetName(sheetName)));
    WriteFileWhole(path, file);
}

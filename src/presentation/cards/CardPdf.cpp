/*
 * Prints the cards as PDF into a scratch directory, checks that the result is a whole document,
 * and only then writes it over the target in one atomic step. The printer's output file name is
 * changed only inside a block whose restorer puts it back on leaving, even when printing throws.
 */
#include "CardPdf.h"

#include "AtomicFile.h"
#include "TableWriters.h"

#include <QCoreApplication>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

[[noreturn]] void cannotWrite(const QString& path, const QString& reason) {
    throw std::runtime_error(CannotWriteMessage(path, reason).toStdString());
}

// A PDF document ends with its end-of-file marker, after an optional line end.
bool isWholePdf(const QByteArray& bytes) {
    // Only the last 16 bytes are trimmed and searched, room for the marker and a trailing line
    // end.
    return bytes.startsWith("%PDF") && bytes.right(16).trimmed().endsWith("%%EOF");
}

struct OutputFileRestorer {
    QPrinter& printer;
    // Captured when the restorer is built, before the printer is pointed at the scratch file.
    QString name = printer.outputFileName();
    ~OutputFileRestorer() { printer.setOutputFileName(name); }
};

} // namespace

int PrintCardsToPdf(QPrinter& printer, const QStringList& texts, const CardPrintOptions& options,
                    const QString& path, Progress& progress) {
    if (const QString reason = UnwritablePlaceReason(path); !reason.isEmpty())
        cannotWrite(path, reason);
    QTemporaryDir scratch;
    if (!scratch.isValid())
        cannotWrite(path, scratch.errorString());
    const QString printed = scratch.filePath(QStringLiteral("cartes.pdf"));
    int pages = 0;
    {
        const OutputFileRestorer restorer{printer};
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        CardPrintObj job(printer, texts, options, progress);
        job.Print();
        // Every copy is counted, because a PDF repeats its pages inside the one document.
        pages = job.PageCount() * options.copies;
    }
    QFile file(printed);
    if (!file.open(QIODevice::ReadOnly))
        cannotWrite(path, file.errorString());
    const QByteArray bytes = file.readAll();
    if (!isWholePdf(bytes))
        cannotWrite(path, QCoreApplication::translate("CardPrint", "le document PDF est incomplet"));
    try {
        WriteFileAtomically(path, bytes);
    } catch (const FileWriteError& e) {
        // File write errors leave as the same runtime_error with the user's message as every other
        // failure here.
        cannotWrite(path, e.Reason());
    }
    return pages;
}

#pragma once

#include "CardPrintObj.h"

#include <QString>
#include <QStringList>

class QPrinter;

// Prints the cards into the PDF file `path`, set up as `printer` says (page, resolution). The printer writes
// its file as it goes and does not say a failed write: it writes a private file, which is checked to be a
// whole document and only then takes the place of `path`, so a failure leaves the file that was there. The
// printer's own output file is left as it was. Returns the number of pages printed; throws std::runtime_error
// with the user's message otherwise.
// `progress` is told of the cards set and the pages printed, as CardPrintObj tells it.
int PrintCardsToPdf(QPrinter& printer, const QStringList& texts, const CardPrintOptions& options,
                    const QString& path, Progress& progress = SilentProgress::Instance());

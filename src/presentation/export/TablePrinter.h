#pragma once

#include "Progress.h"
#include "TableContent.h"

#include <QString>

class QPagedPaintDevice;

// Prints a table on the pages of a printer (or a PDF): the title in Arial 14 points bold at the top of every
// page, the table centred and scaled down to the page width when wider, the header row repeated on every
// page. Rows take the height of their wrapped text and are never split between pages; a row taller than a
// page is cut at the page's foot. A table with multi-line cells keeps its cell borders, any other gets a
// frame. Returns the number of pages printed.
//
// The printing reports one stage sized in pages and advances once each page is drawn. It cannot be stopped
// halfway: a printer keeps the pages it has received and a PDF file is emptied as the printing starts, so
// whoever shows the progress offers no "Annuler".
int PrintTable(QPagedPaintDevice& device, const TableContent& table, const QString& title,
               Progress& progress = SilentProgress::Instance());

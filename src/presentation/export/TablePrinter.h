#pragma once

#include "TableContent.h"

#include <QString>

class QPagedPaintDevice;

// Prints a table on the pages of a printer (or a PDF): the title in Arial 14 points bold at the top of every
// page, the table centred and scaled down to the page width when wider, the header row repeated on every
// page. Rows take the height of their wrapped text and are never split between pages; a row taller than a
// page is cut at the page's foot. A table with multi-line cells keeps its cell borders, any other gets a
// frame. Returns the number of pages printed.
int PrintTable(QPagedPaintDevice& device, const TableContent& table, const QString& title);

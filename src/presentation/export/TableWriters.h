#pragma once

#include "Progress.h"
#include "TableContent.h"

#include <QByteArray>
#include <QString>

// The writers of the table export, one per format. Each throws std::runtime_error with the user's message
// when the file cannot be written, and replaces an existing file only once the new one is complete. Each
// tells `progress` of the rows it has set out, and throws WorkCancelled when the user stopped it: the whole
// file is made in memory before it is written, so nothing has been written then.

// Columns padded with spaces to their widest line plus one; a cell of several lines goes on in its column.
void WriteTextTable(const TableContent& table, const QString& path,
                    Progress& progress = SilentProgress::Instance());
// UTF-8; a cell holding the delimiter, a quote or a line break is quoted, its quotes doubled.
void WriteDelimitedTable(const TableContent& table, const QString& path, QChar delimiter,
                         Progress& progress = SilentProgress::Instance());
// A document with the table, in RTF, which Word and LibreOffice open under the .doc name.
void WriteRtfTable(const TableContent& table, const QString& path,
                   Progress& progress = SilentProgress::Instance());
// A page holding the table with the cells' look (bold, colours), in UTF-8.
void WriteHtmlTable(const TableContent& table, const QString& path,
                    Progress& progress = SilentProgress::Instance());
// "Table" of "Row" elements, one element per non-empty cell named after its column's header.
void WriteXmlTable(const TableContent& table, const QString& path,
                   Progress& progress = SilentProgress::Instance());
// An Excel 2007+ workbook.
void WriteXlsxTable(const TableContent& table, const QString& path,
                    Progress& progress = SilentProgress::Instance());

// The element name of a column of the XML export, from its header and its 0-based index.
QString XmlElementName(const QString& header, int col);

// The stage of a writer that sets out `rows` rows, `passes` times over.
void StartRows(Progress& progress, qsizetype rows, int passes = 1);
// Unit `done` of that stage (a row of a pass) is set out: told every so many rows. Throws WorkCancelled once
// the user asked to stop.
void RowSetOut(Progress& progress, qsizetype done);

// Writes the bytes through a temporary file and a rename.
void WriteFileWhole(const QString& path, const QByteArray& bytes);
// The message of a file that could not be written.
QString CannotWriteMessage(const QString& path, const QString& reason);

#pragma once

#include "TableContent.h"

#include <QByteArray>
#include <QString>

// The writers of the table export, one per format. Each throws std::runtime_error with the user's message
// when the file cannot be written, and replaces an existing file only once the new one is complete.

// Columns padded with spaces to their widest line plus one; a cell of several lines goes on in its column.
void WriteTextTable(const TableContent& table, const QString& path);
// UTF-8; a cell holding the delimiter, a quote or a line break is quoted, its quotes doubled.
void WriteDelimitedTable(const TableContent& table, const QString& path, QChar delimiter);
// A document with the table, in RTF, which Word and LibreOffice open under the .doc name.
void WriteRtfTable(const TableContent& table, const QString& path);
// A page holding the table with the cells' look (bold, colours), in UTF-8.
void WriteHtmlTable(const TableContent& table, const QString& path);
// "Table" of "Row" elements, one element per non-empty cell named after its column's header.
void WriteXmlTable(const TableContent& table, const QString& path);
// An Excel 2007+ workbook.
void WriteXlsxTable(const TableContent& table, const QString& path);

// The element name of a column of the XML export, from its header and its 0-based index.
QString XmlElementName(const QString& header, int col);

// Writes the bytes through a temporary file and a rename.
void WriteFileWhole(const QString& path, const QByteArray& bytes);
// The message of a file that could not be written.
QString CannotWriteMessage(const QString& path, const QString& reason);

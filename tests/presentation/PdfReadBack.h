#pragma once

#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <vector>

// Reads a PDF back through poppler's command-line tools, in points with the origin at the paper's top left.

struct PdfWord {
    QString text;
    QRectF box;
};

struct PdfPage {
    QSizeF size;
    std::vector<PdfWord> words;
};

int PdfPageCount(const QString& pdf);                             // pdfinfo
std::vector<PdfPage> PdfWords(const QString& pdf);                // pdftotext -bbox
std::vector<QLineF> PdfDottedLines(const QString& pdf, int page); // pdftocairo -svg; pages from 1
QImage PdfPageImage(const QString& pdf, int page, int dpi);       // pdftoppm, grey levels

// Words grouped into lines from top to bottom, each line's words joined by one space.
struct PdfTextLine {
    QString text;
    QRectF box;
};
std::vector<PdfTextLine> PdfLines(std::vector<PdfWord> words);
// The words of a page whose boxes lie inside an area.
std::vector<PdfWord> PdfWordsIn(const PdfPage& page, const QRectF& area);

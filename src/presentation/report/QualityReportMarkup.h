#pragma once

#include "QualityReportCharts.h"

#include <QString>

#include <functional>
#include <vector>

struct QualityReportInput;
struct Study;

// The report as HTML in the subset QTextDocument reads, which a web browser reads as well: the window's
// document and the HTML file are one text, the charts' pictures being found where `source` says (a
// resource of the document, or the picture itself as data). Every number is in the user's locale
// (QLocale()), halves away from zero, « — » where a figure is none.

// The src of a chart's picture.
using ReportImageSource = std::function<QString(const ReportChart& chart)>;

QString QualityReportMarkup(const QualityReportInput& input, const ReportImageSource& source);

// « Qualité de l'étude — NAME »: the name of the study's file without its folder and extension, or
// « Projet sans nom ». The PDF's title.
QString QualityReportTitle(const Study& study);

// Statement numbers in increasing order as the report lists them: runs of three or more written
// "first–last" ("3–5, 8, 9").
QString StatementNumbersText(const std::vector<int>& statements);

// `value` with `decimals` decimals in the user's locale, the exact value rounded half away from zero as in
// the program's tables (0.0625 with three is "0.063"); « — » for none.
QString ReportDecimals(double value, int decimals);

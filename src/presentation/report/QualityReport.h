#pragma once

#include "ClusterSummary.h"
#include "StudyQuality.h"

#include <QString>

#include <memory>

class QTextDocument;
struct Study;

// The "Qualité de l'étude" report: the study's quality figures (StudyQuality) in tables and small charts,
// the same in the window, in an HTML file and in a PDF.
struct QualityReportInput {
    const Study& study;
    const StudyQuality& quality;
    ClusterSummaryList clusters; // the adjusted table's, to name the clusters the replay merges; may be empty
};

// The report as a document, its charts as image resources: the window shows and prints it. Its numbers are
// in the locale in effect (QLocale()), dated today.
std::unique_ptr<QTextDocument> QualityReportDocument(const QualityReportInput& input);

// The report as one self-contained HTML file, its charts inline as PNG data.
QString QualityReportHtml(const QualityReportInput& input);

// Writes the report to `path`: a PDF of A4 pages when the name ends in ".pdf" (in any case), HTML otherwise.
// The file is replaced only once all of it is written (AtomicFile); otherwise the file that was there stays
// as it was, and false comes with the reason in the user's words in `error`.
bool WriteQualityReport(const QualityReportInput& input, const QString& path, QString* error);

#pragma once

#include "ChartModel.h"
#include "ClusterCountGuide.h"
#include "SorterAgreement.h"

#include <QColor>
#include <QSize>
#include <QString>

#include <vector>

// The two small charts of the "Qualité de l'étude" report, as models of the program's chart renderer: they
// look like its other charts, and the report shows them as pictures.

struct ReportChart {
    QString name;        // the picture's name in the report ("accord.png")
    QString description; // what it shows, for a reader who cannot see it
    ChartModel model;
    QSize size; // in pixels of a 96-dpi screen, as the report shows it
};

// What the report marks: a sorter to be checked, and the best number of clusters.
inline const QColor kReportFlagColor(0xd9, 0x5f, 0x0e);
inline const QColor kReportBestColor(0x2e, 0x7d, 0x32);

// Each sorter's r as a bar, in the order of the sorts: those flagged in kReportFlagColor, a sorter without
// r keeps its row and has no bar; the threshold (mean − 2 SD) as a dashed line. The value axis runs to 1
// from 0, or from below the lowest r or threshold when one is negative. Taller with more sorters, within a
// page.
ReportChart SorterAgreementChart(const SorterAgreements& agreement);

// The mean silhouette width by number of clusters K, as points joined by lines, the widest in
// kReportBestColor.
ReportChart SilhouetteChart(const std::vector<ClusterCountStep>& guide);

// The step of `guide` with the widest mean silhouette (the fewer clusters on a tie); null for an empty guide.
const ClusterCountStep* WidestSilhouette(const std::vector<ClusterCountStep>& guide);

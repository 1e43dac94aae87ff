#pragma once

#include "BarChart.h"
#include "ChartModel.h"
#include "MapCharts.h"
#include "MapComputation.h"

struct AnalysisState;
struct Study;

// The three charts of "Visualiser" and what showing each of them does, without the page: the window's
// handlers and the command-line tool go through the same steps.

struct VisualiserCharts {
    ChartModel bar = InitialBarChart();
    ChartModel map2d = InitialChart2();
    ChartModel map3d = InitialChart3();
};

// The options file of the study ("Chart2", "Chart3" sections) applied to the two maps, as opening a project
// does; the bubble scales of the study follow it. An options file that cannot be read counts as empty.
void ApplyOptionsFile(VisualiserCharts& charts, Study& study);

// The bar chart's choice of variable `item` of ChartVariables(study), 0-based.
BarChartChoice BarChartChoiceOf(const Study& study, int item);

// "Fréquences" on variable `item`: the clusters read again off the adjusted table, sorted by it and drawn.
// Entering "Visualiser" does this with item 0; the maps computed next keep that order of clusters.
void ShowClusterBarchart(const Study& study, AnalysisState& analysis, ChartModel& bar, int item);

// Showing "Carte 2-D" or "Carte 3-D": the map is computed when it is out of date (its status line going to
// `infoPanel`), then drawn with the knob at 0 and bubbles sized by variable `item`; the 2-D map is fitted to
// its clusters.
void ShowMap2D(Study& study, AnalysisState& analysis, ChartModel& chart, int item,
               const InfoPanelText& infoPanel = {});
void ShowMap3D(Study& study, AnalysisState& analysis, ChartModel& chart, int item,
               const InfoPanelText& infoPanel = {});

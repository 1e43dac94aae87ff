/*
 * Runs the Visualiser steps on a study and its analysis state without a window: loading options,
 * drawing the bar chart, and drawing the two maps. Each map is recomputed only when the study
 * marks it out of date. It is then drawn from the engine and cluster list held in the analysis
 * state, with the knob at 0.
 */
#include "VisualiserCharts.h"

#include "AnalysisState.h"
#include "ChartOptionsFile.h"
#include "IniFile.h"
#include "NotebookRules.h"
#include "Study.h"

#include <exception>

void ApplyOptionsFile(VisualiserCharts& charts, Study& study) {
    IniFile ini;
    // A load that throws leaves the ini default-constructed, so both maps still get their options
    // applied.
    try {
        ini = IniFile::Load(study.OptionsFile);
    } catch (const std::exception&) {
        // The charts then take the values of an empty file, as in the window.
    }
    ApplyChartOptions(charts.map2d, QStringLiteral("Chart2"), study.BubbleScale2D, ini);
    ApplyChartOptions(charts.map3d, QStringLiteral("Chart3"), study.BubbleScale3D, ini);
}

BarChartChoice BarChartChoiceOf(const Study& study, int item) {
    const QStringList variables = ChartVariables(study);
    BarChartChoice choice;
    choice.item = item;
    // QStringList::value gives an empty string for an item out of range.
    choice.itemText = variables.value(item);
    // The last item is the statement count.
    choice.ratingVariable = item < variables.size() - 1;
    choice.ratingMinimum = study.RatingMinimum;
    return choice;
}

void ShowClusterBarchart(const Study& study, AnalysisState& analysis, ChartModel& bar, int item) {
    // The summary is rebuilt from CGrid2 before it is sorted and drawn, and the chosen item is
    // remembered.
    analysis.ClusterSummary = BuildClusterSummaryList(study.CGrid2);
    ShowBarchart(bar, analysis.ClusterSummary, BarChartChoiceOf(study, item));
    analysis.BarChartVariable = item;
}

void ShowMap2D(Study& study, AnalysisState& analysis, ChartModel& chart, int item,
               const InfoPanelText& infoPanel) {
    if (!study.Map2DCurrent)
        ComputeMDS2(study, analysis, infoPanel);
    const MapDrawing drawing{&analysis.maps.Map2DClusters, item, 0, study.BubbleScale2D,
                             ChartVariables(study).value(item)};
    const double fitRadius = DisplayMDS2(chart, analysis.maps.Map2DEngine, drawing);
    // DisplayMDS2 sets the axes back to automatic, so the fit has to come after it.
    FitMap2D(chart, fitRadius);
    ShowBubbles(chart, true);
}

void ShowMap3D(Study& study, AnalysisState& analysis, ChartModel& chart, int item,
               const InfoPanelText& infoPanel) {
    if (!study.Map3DCurrent)
        ComputeMDS3(study, analysis, infoPanel);
    const MapDrawing drawing{&analysis.maps.Map3DClusters, item, 0, study.BubbleScale3D,
                             ChartVariables(study).value(item)};
    DisplayMDS3(chart, analysis.maps.Map3DEngine, drawing);
    ShowBubbles(chart, true);
}

#pragma once

#include "ChartModel.h"
#include "ClusterSummary.h"

#include <QString>

// The bar chart of "Fréquences": one bar per cluster, the largest value at the top.

// The chart as the page starts with it: flat, light grid lines along the value axis, no minor ticks, titles
// in Verdana.
ChartModel InitialBarChart();

// The bar series a chart starts with: each bar in its cluster's colour (ClusterPalette.h), in a flat fill
// (a series whose pointer is set to shading is still drawn shaded), its value written at its end.
ChartSeries InitialBarSeries();

// Orders the clusters by their value `item`: larger first, then names by character code (so "B" before
// "b"). Clusters without a value on it come last, by name.
void SortClusterSummary(ClusterSummaryList& summary, int item);

// The value axis for a largest value `bmax` (at least 0): its maximum and the step between its labels.
// Halves of the rounded cases go to the even neighbour.
double BarAxisMaximum(double bmax);
double BarAxisIncrement(double bmax);

// What the chart shows of one variable.
struct BarChartChoice {
    int item = 0;               // index of the chosen variable; the last one is the statement count
    QString itemText;           // its name as the list shows it
    bool ratingVariable = true; // false for the statement count
    double ratingMinimum = 1.0; // the rating scale's minimum; for a rating the value axis starts below it
};

// Where the value axis starts, `lowest` the smallest value shown (NoValue() when none) and `increment` the
// step between its labels. Counts start at 0. A rating starts a step below the scale's minimum or the lowest
// mean, whichever is lower, on a multiple of the step: so every bar has a length of a step at least, and a
// mean at the scale's minimum is not hidden. Without any value, at 0.
double BarAxisMinimum(const BarChartChoice& choice, double lowest, double increment);

// Sorts `summary` by the chosen variable and redraws `chart` from it: the bars, the titles, the value axis.
// The bar series keeps its look (what the chart editor set: its colour, marks, fills) and gets new points,
// each in its cluster's colour unless the series is in one colour. A cluster with no value keeps its place
// and label but gets no bar. A cluster without a number (a list not read off a table) is numbered by its
// place in `summary` before the sorting.
void ShowBarchart(ChartModel& chart, ClusterSummaryList& summary, const BarChartChoice& choice);

#pragma once

#include "ChartModel.h"
#include "ClusterSummary.h"

#include <QString>

// The bar chart of "Fréquences": one bar per cluster, the largest value at the top.

// The chart as the page starts with it: flat, no grid lines or minor ticks, titles in Verdana.
ChartModel InitialBarChart();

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
    double ratingMinimum = 1.0; // the rating scale's minimum, the value axis starts there for a rating
};

// Sorts `summary` by the chosen variable and redraws `chart` from it: a new bar series, the titles, the
// value axis. A cluster with no value keeps its place and label but gets no bar.
void ShowBarchart(ChartModel& chart, ClusterSummaryList& summary, const BarChartChoice& choice);

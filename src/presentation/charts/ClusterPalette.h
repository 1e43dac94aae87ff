#pragma once

#include "ClusterSummary.h"

#include <QColor>

#include <cstddef>

// One colour per cluster on every chart, chosen by the cluster's number in the adjusted table ("Grappe #N"),
// never by where a chart draws it: the bar chart's sorting, the 3-D map's depth order, a flip or a turn of a
// map leave a cluster's colour alone, so a reader finds the same cluster in the same colour on all three.

// The colours before they repeat (three rounds of eight).
inline constexpr int kClusterColorCount = 24;

// The colour of cluster `number`, 1 for the first; every integer has one, repeating after
// kClusterColorCount.
QColor ClusterColor(int number);

// The number a chart colours a cluster by: its number in the adjusted table, or, in a list not read off a
// table, its place `index` in that list (from 1).
int ClusterNumberOf(const ClusterInfo& cluster, std::size_t index);

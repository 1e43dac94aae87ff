#pragma once

#include "GoZone.h"

#include <QFont>
#include <QString>

#include <optional>

// What the charts and tables of the comparisons (a pattern match's ladder graph, a go-zone) write alike.

// « r = 0,97 »: Pearson's r with two decimals in the user's locale, halves away from zero; « r = — » when
// there is none.
QString CorrelationText(const std::optional<double>& r);

// The name of a go-zone's quadrant: « Go » (both above their lines), « Importance seulement » (X only: the
// X side's name, its first words when it is long), the same for Y, « Ni l'un ni l'autre ». A side without a
// name is called X or Y.
QString GoZoneQuadrantName(GoZoneQuadrant quadrant, const QString& xName, const QString& yName);

// The comparison charts' type face at `pixels` pixels: the bar chart's.
QFont ComparisonChartFont(int pixels, bool bold);

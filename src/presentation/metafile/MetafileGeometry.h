#pragma once

#include "MetafileRecorder.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>

#include <vector>

// Shapes brought to the records' integer logical units and kept inside the coordinates a record holds.

// Rounded to whole units, without repeated points; a closed outline loses its closing point (the records
// close polygons themselves).
QPolygon RoundPolygon(const QPolygonF& polygon, bool dropClosingPoint);

LogicalBox RoundBox(const QRectF& rect);

// The parts of an open line inside `area` (Liang–Barsky on each segment).
std::vector<QPolygonF> ClipPolyline(const QPolygonF& line, const QRectF& area);

// The outlines of a path, cut to `area` when they reach beyond it. Open subpaths are closed, as a fill
// closes them.
std::vector<QPolygonF> FillOutlines(const QPainterPath& path, const QRectF& area);

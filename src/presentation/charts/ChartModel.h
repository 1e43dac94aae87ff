#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

#include <limits>
#include <vector>

// What a chart shows, with no pixels in it: the renderer draws it into any paint device (the window, an
// image, a printer, a metafile, a video frame), so all of them show the same chart. The windows keep one
// model per chart and change it; a redraw of data only replaces the series' points and keeps their look.

// The pointer shapes, numbered as the chart options store them.
enum class PointerStyle { Rectangle = 0, Circle, Triangle, DownTriangle, Hexagon, Donut, Arrow, SmallDot };

enum class SeriesKind {
    HorizontalBar, // one bar per point from 0 (or the value axis minimum) to x, in the category row y
    Point,         // a pointer of fixed pixel size at (x, y)
    Bubble,        // a pointer at (x, y) whose radius is `size` in units of the vertical axis
    Point3D,       // as Point, at (x, y, z)
    Bubble3D,      // as Bubble, at (x, y, z)
};

// A text drawn on the chart (title, axis title).
struct ChartText {
    bool visible = true;
    QString text; // several lines are drawn one under the other
    QFont font;   // its pixel or point size is honoured as set
    QColor color = Qt::black;
};

struct ChartAxis {
    bool visible = true;
    // Automatic: the range spans the data (and the bubbles' radii). Otherwise minimum..maximum as set.
    bool automatic = true;
    double minimum = 0.0;
    double maximum = 0.0;
    // The smallest step between two labelled ticks; 0 lets the renderer choose. Labels never overlap: the
    // renderer takes a multiple of the step when they would.
    double increment = 0.0;
    // Vertical axis inverted: its minimum at the top. Horizontal: minimum at the right.
    bool inverted = false;
    ChartText title;
    QFont labelFont;
    QColor labelColor = Qt::black;
    // The category axis of a bar chart shows the points' labels instead of numbers.
    bool pointLabels = false;
    bool grid = false;
    bool minorTicks = false;
};

// The labels drawn beside each point.
struct ChartMarks {
    bool visible = true;
    bool transparent = true;       // no background box
    QColor background = Qt::white; // the box when not transparent
    bool frameVisible = false;     // a thin frame around the box
    int gap = 0;                   // pixels between the pointer's top and the label
    QFont font;
    QColor color = Qt::black;
    // Clipped to the plot area (the 3-D walls' inside) rather than the whole chart.
    bool clipped = false;
};

struct ChartPointer {
    bool visible = true;
    PointerStyle style = PointerStyle::Rectangle;
    int width = 6; // pixels across a point's pointer (a bubble's size comes from its radius)
    int height = 6;
    bool dark3D = true;    // shaded as a lit solid rather than flat
    bool gradient = false; // a diagonal gradient from the point's colour to white
};

struct ChartPoint {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double size = 0.0; // a bubble's radius in axis units
    QString label;
    QColor color; // invalid: the series colour, or the point's cluster's or the palette's
    // The cluster the point stands for (its number, from 1; 0 for none): in a series that colours each point
    // it takes that cluster's colour (ClusterPalette.h), decided when it is drawn, so that switching the
    // series between one colour and a colour per point shows at once.
    int cluster = 0;
    bool null = false; // no value: the category keeps its label, nothing is drawn
    // What a bubble's area stands for (a cluster's value); NaN when it stands for nothing.
    double value = std::numeric_limits<double>::quiet_NaN();
};

struct ChartSeries {
    SeriesKind kind = SeriesKind::Point;
    QString title;
    bool active = true; // an inactive series is not drawn
    // Each point in its cluster's colour, or palette colour i for point i of no cluster, unless it has its
    // own colour; otherwise every point takes `color`.
    bool colorEachPoint = false;
    QColor color = QColor(0x1f, 0x6f, 0xb4);
    ChartPointer pointer;
    int transparency = 0; // per cent, 0 opaque .. 100 invisible
    int depth = 0;        // pixels of thickness of 3-D pointers and bars
    ChartMarks marks;
    // 3-D: a line from each point down to the floor of the chart box.
    bool baseLines = false;
    QColor baseLineColor = QColor(0x00, 0x00, 0xa0);
    std::vector<ChartPoint> points;
};

struct ChartWalls {
    bool visible = true; // drawn at all (3-D charts only)
    int size = 10;       // thickness in pixels; 0 draws them as flat panes
    bool clear = false;  // no brush: only their outline when the pen shows
    bool backPen = true; // the outline of the back wall
    bool dark3D = true;  // shaded sides
    QColor back = Qt::white;
    QColor left = QColor(0xe6, 0xe6, 0xe6);
    QColor bottom = QColor(0xc0, 0xc0, 0xc0);
};

// The viewing angles of a 3-D chart, in degrees as the options store them: 0..360, where 336 turns the box
// 24 degrees one way and 343 tilts it 17 degrees.
struct ChartView3D {
    bool enabled = false;
    int depthPercent = 100; // depth of the box against its width
    int rotation = 336;
    int elevation = 343;
    int perspective = 7; // per cent; 0 is a parallel projection
    int zoom = 73;       // per cent of the space the box may take
    int horizontalOffset = 0;
    int verticalOffset = 9; // pixels downward
    bool orthogonal = false;
};

// One reference bubble of a size legend: a value and the radius a bubble of that value has, in units of the
// vertical axis as ChartPoint::size.
struct SizeLegendEntry {
    double value = 0.0;
    double radius = 0.0;
    QString text; // the value as it is written under its bubble
};

// A small key that tells what a bubble's size means: two or three reference bubbles in a corner of the plot,
// drawn like the bubbles of `series`, with their values under them and a title over them. Shown only while
// that series is drawn.
struct ChartSizeLegend {
    bool visible = false;
    int series = -1;
    QString title;
    std::vector<SizeLegendEntry> entries; // from the smallest to the largest
    QFont font;
    QColor color = QColor(0xa6, 0xa6, 0xa6); // the reference bubbles' fill
};

// A group of points drawn as a light region under them (2-D charts only): the convex hull of its points, each
// grown by its radius and a few pixels, filled very lightly and outlined in its cluster's colour, its name
// placed beside it clear of the points' labels.
struct ChartRegion {
    std::vector<QPointF> points; // in axis units
    std::vector<double> radii;   // per point, in units of the vertical axis (a bubble's size); missing: 0
    int cluster = 0;             // its colour (ClusterPalette.h); 0: a neutral grey
    QString name;                // empty: no name drawn
};

// A straight line across a 2-D chart between two places in axis units (a go-zone's split lines), drawn over
// the regions and under the series, cut at the plot's edge. A coordinate at ±infinity reaches that edge.
struct ChartLine {
    QPointF from;
    QPointF to;
    QColor color = QColor(0x60, 0x60, 0x60);
    double width = 1.0; // in 96-dpi pixels
    Qt::PenStyle style = Qt::SolidLine;
};

// A part of a 2-D chart's plot, in axis units, filled under the grid and everything else (a go-zone's
// quadrants); a side at ±infinity reaches the plot's edge. Its name goes inside it, in the corner `corner`
// names unless a point is in the way there; no label of a point touches it.
struct ChartShade {
    double left = -std::numeric_limits<double>::infinity();
    double right = std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();
    double top = std::numeric_limits<double>::infinity();
    QColor color = QColor(0xf2, 0xf2, 0xf2);
    QString name; // empty: no name written
    Qt::Alignment corner = Qt::AlignTop | Qt::AlignRight;
    QColor nameColor = QColor(0x50, 0x50, 0x50);
};

// A ladder graph (2-D charts only; a pattern match): two vertical axes side by side, the first series' points
// on the left one and the second series' on the right one; point i of the first series is joined to point i
// of the second by a line in its colour, and each point's label is stacked beside its axis, outside, joined
// to its point. The points' x and the horizontal axis are not used. Both axes take the range of the vertical
// axis (set, or automatic over both series) unless each has its own, automatic over its series.
struct ChartLadder {
    bool enabled = false;
    bool sameScale = true;
    ChartText leftTitle; // over the left axis
    ChartText rightTitle;
};

struct ChartModel {
    QColor background = Qt::white;
    bool frameVisible = false; // a line around the whole chart
    // Space kept free at each side, in per cent of the chart's width or height.
    int marginLeft = 3;
    int marginTop = 4;
    int marginRight = 3;
    int marginBottom = 4;
    bool antialias = true;
    ChartText title;
    ChartAxis left;   // the vertical axis (y)
    ChartAxis bottom; // the horizontal axis (x)
    ChartAxis depth;  // the depth axis of a 3-D chart (z)
    bool axesVisible = true;
    ChartView3D view3D;
    ChartWalls walls;
    std::vector<ChartSeries> series;
    ChartSizeLegend sizeLegend;
    // 2-D: one unit as long across as up, for a map read for distances; the axis with room to spare then
    // reaches further each way than its range.
    bool equalScale = false;
    std::vector<ChartRegion> regions; // drawn under the series, in their order
    QFont regionFont;                 // the regions' names
    std::vector<ChartShade> shades;   // drawn first, in their order
    QFont shadeFont;                  // the shades' names
    std::vector<ChartLine> lines;     // drawn over the regions, in their order
    ChartLadder ladder;               // enabled: the chart is a ladder graph of its first two series
};

// Colour i of the chart palette, i >= 0 (it repeats after its end).
QColor PaletteColor(int i);

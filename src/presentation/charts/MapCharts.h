#pragma once

#include "ChartModel.h"
#include "ClusterSummary.h"

#include <vector>

class TMDS;
class T2dMatrix;

// The 2-D and 3-D cluster maps: one bubble (or point) per cluster at its scaled position, labelled with the
// cluster's name, its size following one of the cluster's values.

// Both map charts hold their point series first and their bubble series second.
inline constexpr int kPointSeries = 0;
inline constexpr int kBubbleSeries = 1;

ChartModel InitialChart2();
ChartModel InitialChart3();

// The bubble-size factor the maps start with: at it the largest bubble is kLargestBubbleShare of the plot's
// height across.
inline constexpr double kDefaultBubbleScale = 0.2;
inline constexpr double kLargestBubbleShare = 0.07;

// How far a map's axes reach each way from the origin when the farthest cluster is `fitRadius` from it.
double MapReach(double fitRadius);

// The radius, in axis units, of the largest bubble on a map whose axes reach `reach` each way, at the
// bubble-size factor `scale`.
double LargestBubbleRadius(double reach, double scale);

// The radius of each cluster's bubble for its value `item`: its area is proportional to the value, the
// largest value's bubble `largest` in radius. A value at or below 0, or none, has no area (radius 0: the
// cluster keeps its label). When no value is above 0 every bubble gets the largest size.
std::vector<double> BubbleRadii(const ClusterSummaryList& clusters, int item, double largest);

// The same rule over plain values, one radius per value (NaN for none): the statement map sizes its points
// as the maps size their clusters.
std::vector<double> AreaRadii(const std::vector<double>& values, double largest);

// The size legend of the bubbles of series `series` whose largest value `vmax` is drawn `largest` in
// radius: round values up to it, each at the size its bubble would have, under `title`. Hidden when no
// value is above 0.
void SetSizeLegend(ChartModel& chart, int series, const QString& title, double vmax, double largest);

// Two or three round reference values for a size legend whose largest value is `largest` (> 0), from the
// smallest up, none above `largest`.
std::vector<double> SizeLegendValues(double largest);

// The knob's turn, in degrees, applied to (x, y): clockwise.
struct TurnedPoint {
    double x;
    double y;
};
TurnedPoint TurnClockwise(double x, double y, int degrees);

// What a map redraw reads.
struct MapDrawing {
    const ClusterSummaryList* clusters = nullptr; // the clusters the configuration was computed for
    int item = 0;                                 // the chosen variable
    int knob = 0;                                 // the knob's position, in degrees
    double scale = kDefaultBubbleScale;           // the bubble-size factor
    QString valueName{};                          // what the values are, the size legend's title
};

// One cluster on a map: row `cluster` of the list, at (x, y, z) once turned by the knob.
struct MapPlace {
    int cluster = 0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// Fills both series of a map with the clusters at `places`, in that order (the drawing order), each in its
// cluster's colour (ClusterPalette.h), its bubble's area carrying its value on axes reaching `reach` each way
// (MapReach), and sets the size legend to match. The maps' displays below go through it.
void FillMapSeries(ChartModel& chart, const std::vector<MapPlace>& places, const MapDrawing& drawing,
                   double reach);

// Rebuilds both series of the 2-D map from the engine's configuration (rescaled first) and returns the fit
// radius: the largest distance of a cluster from the origin. Both axes go back to automatic. A series that
// colours each point shows every cluster in its colour (ClusterPalette.h).
double DisplayMDS2(ChartModel& chart, TMDS& engine, const MapDrawing& drawing);

// Shows −1.125 R .. 1.125 R on both axes; nothing when R is not above 0.
void FitMap2D(ChartModel& chart, double fitRadius);

// The order the 3-D map draws its clusters in (0-based rows): decreasing depth, the farthest first, by
// the depth rounded to hundredths.
std::vector<int> DrawingOrder3D(const T2dMatrix& configuration);

// Rebuilds both series of the 3-D map, the farthest cluster first, sets the vertical and horizontal axes to
// reach as far as the 2-D map's would (so the box keeps its scale while the knob turns), and the depth axis
// from the smallest depth to the largest plus a fifth of their range. Colours as on the 2-D map.
void DisplayMDS3(ChartModel& chart, TMDS& engine, const MapDrawing& drawing);

// Shows the bubble series or the point series of a map.
void ShowBubbles(ChartModel& chart, bool bubbles);

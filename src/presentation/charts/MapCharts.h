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

// The radius of each cluster's bubble for its value `item`, `scale` the bubble-size factor. Spread values
// (the smallest at most 30 % of the largest) are sized from −1, so the smallest still shows; close values
// from the smallest less one. When no value is above 0 every bubble gets the same size; a cluster without a
// value gets the smallest bubble.
std::vector<double> BubbleRadii(const ClusterSummaryList& clusters, int item, double scale);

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
    double scale = 0.2;                           // the bubble-size factor
};

// Rebuilds both series of the 2-D map from the engine's configuration (rescaled first) and returns the fit
// radius: the largest distance of a cluster from the origin. Both axes go back to automatic. A series that
// colours each point shows every cluster in its colour (ClusterPalette.h).
double DisplayMDS2(ChartModel& chart, TMDS& engine, const MapDrawing& drawing);

// Shows −1.125 R .. 1.125 R on both axes; nothing when R is not above 0.
void FitMap2D(ChartModel& chart, double fitRadius);

// The order the 3-D map draws its clusters in (0-based rows): decreasing depth, the farthest first, by
// the depth rounded to hundredths.
std::vector<int> DrawingOrder3D(const T2dMatrix& configuration);

// Rebuilds both series of the 3-D map, the farthest cluster first, and sets the depth axis from the
// smallest depth to the largest plus a fifth of their range. Colours as on the 2-D map.
void DisplayMDS3(ChartModel& chart, TMDS& engine, const MapDrawing& drawing);

// Shows the bubble series or the point series of a map.
void ShowBubbles(ChartModel& chart, bool bubbles);

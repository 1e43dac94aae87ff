#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

// Where the labels of a chart's points go: beside their bubbles, never on one another, inside the area they
// may be drawn in. Pure geometry in device pixels, no painter: the renderer measures the labels, asks for
// their places and draws them there, so a zoom, a flip or a turn of the 3-D box places them again.
//
// Each label is tried at positions around its bubble, nearest first: rings of growing distance from the
// bubble's edge, each ring trying above, below, right, left, then the four diagonals. A position that
// leaves the area is slid back inside it. A label takes the first position that neither touches a label
// already placed nor covers a bubble; when the first few rings have no such position it takes the one of
// them that covers the fewest bubbles; when they have no position clear of the other labels at all, the
// search goes on ring after ring until one is clear. A label with no room left anywhere is not shown:
// labels drawn over one another could not be read anyway.

struct LabelBubble {
    QPointF centre;
    double radius = 0.0; // in pixels; 0 for a bare point
    QSizeF label;        // the label's size in pixels; empty: the bubble has no label, it is only in the way
};

struct PlacedLabel {
    bool shown = false; // false: no label, its bubble is outside the area, or there was no room for it
    QRectF rect;
    // Placed beyond the nearest ring: a thin line joins the bubble's edge to the label's nearest point.
    bool leader = false;
    QLineF leaderLine;
};

struct LabelPlacementOptions {
    double gap = 0.0;     // pixels between a bubble's edge and the labels of its nearest ring
    double spacing = 2.0; // the least room between two labels
};

// The rings tried before a label may settle for a position that covers a bubble.
inline constexpr int kNearLabelRings = 5;

// Places the labels of `bubbles`, each in the order given: the earlier labels choose first. `taken` are
// rectangles already drawn that no label may touch (the labels of another series). Same input, same output.
std::vector<PlacedLabel> PlaceLabels(const QRectF& area, const std::vector<LabelBubble>& bubbles,
                                     const LabelPlacementOptions& options = {},
                                     const std::vector<QRectF>& taken = {});

// The pixels from one ring of a label to the next: its height and the spacing.
double LabelRingStep(const LabelBubble& bubble, const LabelPlacementOptions& options);

// The positions of the first kNearLabelRings rings in the order they are tried, slid inside `area` where
// they leave it (none when the label is larger than the area).
std::vector<QRectF> NearLabelPositions(const QRectF& area, const LabelBubble& bubble,
                                       const LabelPlacementOptions& options);

// Two labels closer than `spacing` to each other.
bool LabelsClash(const QRectF& a, const QRectF& b, double spacing);

// A label that covers part of a bubble (touching its edge does not count).
bool LabelCoversBubble(const QRectF& label, const QPointF& centre, double radius);

#pragma once

#include "ChartModel.h"

#include <QPointF>
#include <QRectF>

#include <optional>

class QPaintDevice;
class QPainter;

// The range an axis ends up with once automatic ranges are resolved.
struct AxisRange {
    double minimum = 0.0;
    double maximum = 1.0;
    double increment = 0.0; // the step between labelled ticks actually drawn
};

// Where everything of one chart goes inside a rectangle of a paint device: the plot area, the resolved axis
// ranges and the mapping between values and pixels. The renderer draws through it; the windows use it to
// turn a mouse position into values (zoom rectangle, dragging a point) and values into pixels.
class ChartLayout {
public:
    // `device` gives the resolution that text is measured at; null measures for the screen.
    ChartLayout(const ChartModel& model, const QRectF& bounds, const QPaintDevice* device = nullptr);

    QRectF Bounds() const { return bounds_; }
    // The inner rectangle of a 2-D chart (inside the axes), or the front face of a 3-D chart's box before
    // it is turned.
    QRectF PlotRect() const { return plot_; }
    AxisRange Left() const { return left_; }
    AxisRange Bottom() const { return bottom_; }
    AxisRange Depth() const { return depth_; }

    // 2-D: the pixel of the value (x, y) and back.
    QPointF ToPixel(double x, double y) const;
    QPointF ToValue(const QPointF& pixel) const;
    // Pixels per unit of the vertical axis (bubble radii are in its units).
    double VerticalScale() const;

    // 3-D: the pixel of (x, y, z) after turning, tilting, perspective and zoom, and the factor by which
    // sizes at that depth are drawn (1 at the front face's depth when there is no perspective).
    QPointF Project(double x, double y, double z) const;
    double DepthScale(double z) const;

private:
    struct Resolved;
    void resolveAxes(const ChartModel& model);
    void placeBoxes(const ChartModel& model, const QPaintDevice* device);

    QRectF bounds_;
    QRectF plot_;
    AxisRange left_;
    AxisRange bottom_;
    AxisRange depth_;
    bool leftInverted_ = false;
    bool bottomInverted_ = false;
    bool view3D_ = false;
    // The 3-D box: its depth in pixels and the projection's terms.
    double boxDepth_ = 0.0;
    double cosRotation_ = 1.0, sinRotation_ = 0.0, cosElevation_ = 1.0, sinElevation_ = 0.0;
    double focal_ = 0.0; // 0: parallel projection
    double zoom_ = 1.0;
    QPointF centre_;
    QPointF offset_;
};

// Draws the whole chart into `bounds` of the painter's device. Nothing outside `bounds` is touched. The
// same model and bounds always give the same pixels.
void RenderChart(const ChartModel& model, QPainter& painter, const QRectF& bounds);

// The point of a 2-D series whose pointer (or bubble) covers `pixel`, the one drawn last when several do.
std::optional<int> PointAt(const ChartModel& model, const ChartLayout& layout, int seriesIndex,
                           const QPointF& pixel);

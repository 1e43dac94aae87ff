#pragma once

#include "ChartAxisTicks.h"
#include "ChartMarkLabels.h"
#include "ChartModel.h"

#include <QPointF>
#include <QRectF>

#include <optional>
#include <vector>

class QPaintDevice;
class QPainter;
struct DataSpans;
struct ValueSpan;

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
    // The box's front face holds the depth axis minimum, its back the maximum.
    QPointF Project(double x, double y, double z) const;
    double DepthScale(double z) const;

    // Device pixels per pixel of a 96-dpi screen: pixel sizes of the model (pointers, gaps, walls, offsets)
    // and the lines are multiplied by it, so a printer page looks like the screen.
    double PixelScale() const { return pixel_; }
    bool Is3D() const { return view3D_; }
    // The title's lines, centred in this rectangle (empty when there is no title).
    QRectF TitleRect() const { return titleRect_; }
    const AxisPlacement& LeftAxis() const { return leftAxis_; }
    const AxisPlacement& BottomAxis() const { return bottomAxis_; }
    // Where horizontal bars start on the value axis: 0 for an automatic axis, else its minimum.
    double BarBase() const { return barBase_; }

    // 3-D: the box in pixels before it is turned (x rightward, y upward, z away from the viewer; the
    // front face is z = 0) and the projection of such a point.
    double BoxWidth() const { return plot_.width(); }
    double BoxHeight() const { return plot_.height(); }
    double BoxDepth() const { return boxDepth_; }
    QPointF ProjectBox(double bx, double by, double bz) const;
    // The bounding rectangle of the turned box on the device (without walls).
    QRectF BoxScreenRect() const { return boxScreen_; }

  private:
    void place2D(const ChartModel& model, const DataSpans& spans, const QRectF& area,
                 const QPaintDevice* device);
    void placeBox(const ChartModel& model, const DataSpans& spans, const QRectF& area);
    ValueSpan marginedSpan(const DataSpans& spans, bool depth, double lengthPixels) const;
    // A point of the box relative to its centre, turned and tilted: across, up and away from the viewer.
    struct Turned {
        double x, y, depth;
    };
    Turned turn(double bx, double by, double bz) const;
    double perspectiveAt(double depth) const;
    double toBoxX(double x) const;
    double toBoxY(double y) const;
    double toBoxZ(double z) const;

    QRectF bounds_;
    QRectF plot_;
    QRectF titleRect_;
    AxisRange left_;
    AxisRange bottom_;
    AxisRange depth_;
    AxisPlacement leftAxis_;
    AxisPlacement bottomAxis_;
    bool leftInverted_ = false;
    bool bottomInverted_ = false;
    bool depthInverted_ = false;
    bool view3D_ = false;
    double pixel_ = 1.0;
    double barBase_ = 0.0;
    // The 3-D box: its depth in pixels and the projection's terms.
    double boxDepth_ = 0.0;
    double cosRotation_ = 1.0, sinRotation_ = 0.0, cosElevation_ = 1.0, sinElevation_ = 0.0;
    bool oblique_ = false;      // the orthogonal view: depth drawn slanting, no turning
    double viewDistance_ = 0.0; // from the box's centre to the viewer; 0: parallel projection
    double frontDepth_ = 0.0;   // the depth of the front face's centre, where sizes are 1
    QPointF centre_;
    QRectF boxScreen_;
};

// Draws the whole chart into `bounds` of the painter's device. Nothing outside `bounds` is touched. The
// same model and bounds always give the same pixels. A 2-D chart draws its shades, its grid, its regions, its
// lines, the series in their order, the regions' and shades' names, then the axes; a 3-D chart its walls,
// then the point and bubble series in their order, each point in the order of the series' points (the caller
// puts the farthest first). A 3-D chart draws no axes and no bars. A ladder graph draws its own axes, lines
// and labels instead of the 2-D axes and series (ChartLadderPainter.h). The points' marks go beside their
// points where no two overlap (PlacedMarks).
void RenderChart(const ChartModel& model, QPainter& painter, const QRectF& bounds);

// The marks RenderChart draws for `model` in `bounds` of a device like `device` (null: the screen), the
// shades' and the regions' names first, then in the order of the series and their points (a ladder graph's
// labels, LadderPlace::marks): where each box goes and which have a leader line.
std::vector<PlacedMark> PlacedMarks(const ChartModel& model, const QRectF& bounds,
                                    const QPaintDevice* device = nullptr);

// The point of a 2-D series whose pointer (or bubble) covers `pixel`, the one drawn last when several do.
std::optional<int> PointAt(const ChartModel& model, const ChartLayout& layout, int seriesIndex,
                           const QPointF& pixel);

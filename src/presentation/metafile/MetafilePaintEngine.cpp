/*
 * Wraps each drawing call as a Shape and hands it to Draw, which checks the clip through Ready.
 * Draw then splits fill and stroke between vector records and raster patches. DrawVector writes
 * rectangles, ellipses and polylines, and through DrawOutline polygons; DrawRaster and the image
 * calls let QPainter render a patch that DrawPatch records as a bitmap. Painter state arrives
 * through updateState and is kept in device pixels, and ToUnits scales it into the recorder's
 * logical units. begin must come before any drawing: it makes a fresh recorder and device context
 * and resets all state, while end moves the finished bytes into data_ and drops both.
 */
#include "MetafilePaintEngine.h"

#include "EmfRecorder.h"
#include "MetafileDc.h"
#include "MetafileGeometry.h"
#include "MetafileRaster.h"
#include "MetafileText.h"
#include "WmfRecorder.h"

#include <QPainter>
#include <QPixmap>
#include <QTextItem>

#include <algorithm>
#include <cmath>

namespace {

// A solid brush with zero alpha is invisible, but a gradient or pattern still counts as visible
// whatever its colours.
bool Visible(const QBrush& brush) {
    return brush.style() != Qt::NoBrush && !(brush.style() == Qt::SolidPattern && brush.color().alpha() == 0);
}

// Only Qt's six hatch styles map to record hatches. Dense patterns, gradients and textures return
// nothing, so they never count as hatched.
std::optional<Hatch> HatchOf(Qt::BrushStyle style) {
    switch (style) {
    case Qt::HorPattern:
        return Hatch::Horizontal;
    case Qt::VerPattern:
        return Hatch::Vertical;
    case Qt::CrossPattern:
        return Hatch::Cross;
    case Qt::FDiagPattern:
        return Hatch::ForwardDiagonal;
    case Qt::BDiagPattern:
        return Hatch::BackwardDiagonal;
    case Qt::DiagCrossPattern:
        return Hatch::DiagonalCross;
    default:
        return std::nullopt;
    }
}

// An upright rectangle, if that is all the path is.
std::optional<QRectF> UprightRect(const QPainterPath& path) {
    const QList<QPolygonF> polygons = path.toSubpathPolygons();
    // A QPainterPath rectangle has one subpath; fewer than four points cannot enclose an area.
    if (polygons.size() != 1 || polygons.front().size() < 4)
        return std::nullopt;
    const QPolygonF& p = polygons.front();
    double twiceArea = 0.0;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QPointF& a = p[i];
        const QPointF& b = p[(i + 1) % p.size()];
        // Every edge, including the one from the last point back to the first, must be horizontal
        // or vertical.
        if (a.x() != b.x() && a.y() != b.y())
            return std::nullopt;
        // The shoelace sum gives twice the enclosed area. It must equal the bounding box's area,
        // which rules out outlines such as an L inside a 2×2 box (area 3 against 4). The tolerance
        // grows with the area.
        twiceArea += a.x() * b.y() - b.x() * a.y();
    }
    const QRectF bounds = p.boundingRect();
    if (std::fabs(std::fabs(twiceArea) / 2 - bounds.width() * bounds.height()) >
        1e-9 * (1 + bounds.width() * bounds.height()))
        return std::nullopt;
    return bounds;
}

} // namespace

// Lines become separate open subpaths. An open polygon stays unclosed so that a pen does not draw
// its closing edge.
QPainterPath MetafilePaintEngine::Shape::AsPath() const {
    QPainterPath p;
    switch (kind) {
    case Rect:
        p.addRect(rect);
        break;
    case Ellipse:
        p.addEllipse(rect);
        break;
    case Polygon:
        p.addPolygon(polygon);
        if (!open)
            p.closeSubpath();
        p.setFillRule(winding ? Qt::WindingFill : Qt::OddEvenFill);
        break;
    case Path:
        p = path;
        break;
    case Lines:
        for (const QLineF& line : lines) {
            p.moveTo(line.p1());
            p.lineTo(line.p2());
        }
        break;
    }
    return p;
}

MetafilePaintEngine::MetafilePaintEngine(MetafileFormat format, QSize size)
    : QPaintEngine(QPaintEngine::AllFeatures), format_(format), size_(size.expandedTo(QSize(0, 0))) {}

MetafilePaintEngine::~MetafilePaintEngine() = default;

QPaintEngine::Type MetafilePaintEngine::type() const {
    return QPaintEngine::User;
}

bool MetafilePaintEngine::begin(QPaintDevice* device) {
    device_ = device;
    // The recorder gets at least a 1×1 picture even for an empty device, while size_ stays as
    // given for clip and raster bounds.
    const QSize picture = size_.expandedTo(QSize(1, 1));
    if (format_ == MetafileFormat::Emf)
        recorder_ = std::make_unique<EmfRecorder>(picture);
    else
        recorder_ = std::make_unique<WmfRecorder>(picture);
    // dc_ refers to *recorder_, so it must be destroyed before the recorder, which end does first.
    dc_ = std::make_unique<MetafileDc>(*recorder_);
    transform_ = QTransform();
    pen_ = QPen();
    brush_ = QBrush();
    brushOrigin_ = QPointF();
    opacity_ = 1.0;
    clipEnabled_ = false;
    clip_.reset();
    // Forces Ready to rebuild the logical clip before the first draw of this painter.
    clipChanged_ = true;
    return true;
}

bool MetafilePaintEngine::end() {
    // end without a matching begin returns false and leaves the previous file's bytes in place.
    if (!recorder_)
        return false;
    dc_.reset();
    data_ = recorder_->Finish();
    recorder_.reset();
    return true;
}

void MetafilePaintEngine::updateState(const QPaintEngineState& state) {
    const DirtyFlags flags = state.state();
    // The transform is read first, so clip paths in the same update are mapped with the new
    // transform.
    if (flags & DirtyTransform)
        transform_ = state.transform();
    if (flags & DirtyPen)
        pen_ = state.pen();
    if (flags & DirtyBrush)
        brush_ = state.brush();
    if (flags & DirtyBrushOrigin)
        brushOrigin_ = state.brushOrigin();
    if (flags & DirtyOpacity)
        opacity_ = std::clamp(state.opacity(), 0.0, 1.0);
    if (flags & DirtyClipPath) {
        // The clip is stored in device pixels. rect is set only if the mapped path is still an
        // upright rectangle.
        Clip clip{transform_.map(state.clipPath()), std::nullopt};
        clip.rect = UprightRect(clip.path);
        Combine(state.clipOperation(), clip);
    }
    if (flags & DirtyClipRegion) {
        const QRegion region = state.clipRegion();
        Clip clip;
        // A single rectangle under at most scaling and translation keeps its exact bounds. Rotated
        // clips or regions of several rectangles go through a path instead.
        if (region.rectCount() == 1 && transform_.type() <= QTransform::TxScale) {
            clip.rect = transform_.mapRect(QRectF(region.boundingRect()));
            clip.path.addRect(*clip.rect);
        } else {
            QPainterPath path;
            path.addRegion(region);
            clip.path = transform_.map(path);
            clip.rect = UprightRect(clip.path);
        }
        Combine(state.clipOperation(), clip);
    }
    if (flags & DirtyClipEnabled) {
        clipEnabled_ = state.isClipEnabled();
        // Toggling clipping keeps clip_, so turning it back on restores the same clip.
        clipChanged_ = true;
    }
}

void MetafilePaintEngine::Combine(Qt::ClipOperation operation, Clip clip) {
    clipChanged_ = true;
    if (operation == Qt::NoClip) {
        clip_.reset();
        return;
    }
    // With no clip yet, an intersect simply takes the new clip.
    if (operation == Qt::ReplaceClip || !clip_) {
        clip_ = std::move(clip);
        return;
    }
    // Two rectangles intersect exactly without path arithmetic. For example, (0,0,10,10) and
    // (5,5,10,10) give (5,5,5,5). Disjoint rectangles leave an empty rectangle, which later makes
    // Ready refuse to draw.
    if (clip_->rect && clip.rect) {
        const QRectF both = clip_->rect->intersected(*clip.rect);
        clip_->rect = both;
        clip_->path = QPainterPath();
        clip_->path.addRect(both);
        return;
    }
    clip_->path = clip_->path.intersected(clip.path);
    // A general intersection can still come out as a rectangle, so it is tested again.
    clip_->rect = UprightRect(clip_->path);
}

// The clip in device pixels that raster patches are confined to; nothing when clipping is off.
std::optional<QPainterPath> MetafilePaintEngine::DeviceClip() const {
    if (!clipEnabled_ || !clip_)
        return std::nullopt;
    return clip_->path;
}

void MetafilePaintEngine::UpdateLogicalClip() {
    if (!clipEnabled_ || !clip_) {
        logicalClip_.reset();
        return;
    }
    // The picture rectangle in logical units. For example, at 15 units per pixel a 200×100 device
    // gives 3000×1500.
    const double s = UnitsPerPixel();
    const QRect picture(0, 0, static_cast<int>(std::lround(size_.width() * s)),
                        static_cast<int>(std::lround(size_.height() * s)));
    if (clip_->rect) {
        const LogicalBox b = RoundBox(QTransform::fromScale(s, s).mapRect(*clip_->rect));
        // A QRect built from two points includes both corners, so the right and bottom edges move
        // in by one to keep RoundBox's exclusive edge. A box from 10 to 20 stays 10 units wide.
        logicalClip_ =
            QRegion(QRect(QPoint(b.left, b.top), QPoint(b.right - 1, b.bottom - 1)).intersected(picture));
        return;
    }
    const QPainterPath units = QTransform::fromScale(s, s).map(clip_->path);
    // Other clips are flattened, rounded to whole units with the path's fill rule, and trimmed to
    // the picture.
    logicalClip_ = QRegion(units.toFillPolygon().toPolygon(), clip_->path.fillRule()).intersected(picture);
}

bool MetafilePaintEngine::Ready() {
    if (!dc_)
        return false;
    // The logical clip is rebuilt lazily, once after each clip change, not on every draw.
    if (clipChanged_) {
        UpdateLogicalClip();
        clipChanged_ = false;
    }
    // An empty region means nothing can show, so every drawing call stops here. No region at all
    // means unclipped.
    if (logicalClip_ && logicalClip_->isEmpty())
        return false;
    dc_->UseClip(logicalClip_);
    return true;
}

double MetafilePaintEngine::UnitsPerPixel() const {
    // Before begin or after end, device pixels and logical units are the same.
    return recorder_ ? recorder_->UnitsPerPixel() : 1.0;
}

QTransform MetafilePaintEngine::ToUnits() const {
    // The painter transform comes first, then the uniform scale into logical units.
    return transform_ * QTransform::fromScale(UnitsPerPixel(), UnitsPerPixel());
}

QRectF MetafilePaintEngine::SafeArea() const {
    // Without a recorder the limit is 0 and the safe area collapses to an empty rectangle at the
    // origin.
    const double limit = recorder_ ? recorder_->CoordinateLimit() : 0;
    return QRectF(-limit, -limit, 2 * limit, 2 * limit);
}

int MetafilePaintEngine::Oversampling() const {
    // Enhanced metafiles blend their images; a Windows metafile's images are masked a pixel at a time, and
    // finer pixels would only be dropped when it is shown.
    return format_ == MetafileFormat::Emf ? 2 : 1;
}

QRgb MetafilePaintEngine::OverWhite(const QColor& color) const {
    // Opacity multiplies the colour's alpha, and each channel is then mixed with white.
    // Half-transparent pure red becomes (255,128,128), since 0·0.5 + 255·0.5 = 127.5 rounds to
    // 128.
    const double a = color.alphaF() * opacity_;
    const auto mix = [a](int c) { return static_cast<int>(std::lround(c * a + 255 * (1 - a))); };
    return qRgb(mix(color.red()), mix(color.green()), mix(color.blue()));
}

bool MetafilePaintEngine::BrushIsVector() const {
    // A vector fill is only used when fully opaque. Painter opacity, brush alpha or a perspective
    // transform all send the fill to a raster patch.
    if (transform_.type() == QTransform::TxProject || opacity_ < 1.0 || brush_.color().alpha() != 255)
        return false;
    if (brush_.style() == Qt::SolidPattern)
        return true;
    // A hatch keeps its spacing on the playing device: only for upright, unscaled shapes.
    return HatchOf(brush_.style()) && transform_.type() <= QTransform::TxTranslate;
}

bool MetafilePaintEngine::PenIsVector() const {
    // The pen's alpha is not checked here because OverWhite lays its colour over white. Only a
    // non-solid pen brush or perspective forces raster.
    return transform_.type() != QTransform::TxProject && pen_.brush().style() == Qt::SolidPattern;
}

MetafilePen MetafilePaintEngine::PenSpec() const {
    MetafilePen pen;
    switch (pen_.style()) {
    case Qt::DashLine:
    // Custom dash patterns are recorded as the plain dash style; their lengths are not kept.
    case Qt::CustomDashLine:
        pen.line = PenLine::Dash;
        break;
    case Qt::DotLine:
        pen.line = PenLine::Dot;
        break;
    case Qt::DashDotLine:
        pen.line = PenLine::DashDot;
        break;
    case Qt::DashDotDotLine:
        pen.line = PenLine::DashDotDot;
        break;
    default:
        pen.line = PenLine::Solid;
        break;
    }
    // Any cap other than flat or square maps to round, and any join other than bevel or round maps
    // to miter.
    pen.cap = pen_.capStyle() == Qt::FlatCap     ? PenCap::Flat
              : pen_.capStyle() == Qt::SquareCap ? PenCap::Square
                                                 : PenCap::Round;
    pen.join = pen_.joinStyle() == Qt::BevelJoin   ? PenJoin::Bevel
               : pen_.joinStyle() == Qt::RoundJoin ? PenJoin::Round
                                                   : PenJoin::Miter;
    double width = pen_.widthF();
    if (!pen_.isCosmetic())
        width *= std::sqrt(std::fabs(transform_.determinant()));
    // Any positive width is at least one unit. A zero width stays 0.
    pen.width = width > 0 ? std::max(1, static_cast<int>(std::lround(width * UnitsPerPixel()))) : 0;
    pen.color = OverWhite(pen_.color());
    return pen;
}

MetafileBrush MetafilePaintEngine::BrushSpec() const {
    MetafileBrush brush;
    // With the opacity BrushIsVector requires, the over-white mix leaves the colour unchanged.
    brush.color = OverWhite(brush_.color());
    if (const std::optional<Hatch> hatch = HatchOf(brush_.style())) {
        brush.kind = BrushKind::Hatched;
        brush.hatch = *hatch;
    } else {
        brush.kind = BrushKind::Solid;
    }
    return brush;
}

void MetafilePaintEngine::Draw(const Shape& shape) {
    if (!Ready())
        return;
    // Fill and stroke are decided separately, and zero opacity drops both.
    const bool fill = shape.Fillable() && opacity_ > 0 && Visible(brush_);
    const bool stroke = pen_.style() != Qt::NoPen && opacity_ > 0 && Visible(pen_.brush());
    if (!fill && !stroke)
        return;
    const bool fillVector = !fill || BrushIsVector();
    const bool strokeVector = !stroke || PenIsVector();
    // When neither part can be a record, one patch holds both, so QPainter composites the stroke
    // over the fill.
    if (!fillVector && !strokeVector) {
        DrawRaster(shape, pen_, brush_);
        return;
    }
    // In mixed cases the raster fill comes first, then the vector parts, then the raster stroke,
    // so the stroke always lands above the fill.
    if (!fillVector)
        DrawRaster(shape, QPen(Qt::NoPen), brush_);
    if ((fill && fillVector) || (stroke && strokeVector))
        DrawVector(shape, fill && fillVector, stroke && strokeVector);
    if (!strokeVector)
        DrawRaster(shape, pen_, QBrush());
}

void MetafilePaintEngine::DrawVector(const Shape& shape, bool fill, bool stroke) {
    const QTransform units = ToUnits();
    const QRectF safe = SafeArea();
    // Rectangle and ellipse records are used only when the transform keeps axes upright and the
    // box fits the safe area. Anything else is drawn as its outline.
    if ((shape.kind == Shape::Rect || shape.kind == Shape::Ellipse) && units.type() <= QTransform::TxScale) {
        // mapRect returns the bounding box, so a negative scale still yields a normalised box.
        const QRectF box = units.mapRect(shape.rect);
        if (safe.contains(box)) {
            dc_->UsePen(stroke ? PenSpec() : MetafilePen{});
            dc_->UseBrush(fill ? BrushSpec() : MetafileBrush{});
            if (shape.kind == Shape::Rect)
                recorder_->Rectangle(RoundBox(box));
            else
                recorder_->Ellipse(RoundBox(box));
            return;
        }
    }
    // Lines and open polylines are stroke only. Each is clipped to the safe area, and pieces that
    // round to a single point are dropped.
    if (!shape.Fillable()) {
        std::vector<QPolygonF> lines;
        if (shape.kind == Shape::Lines) {
            for (const QLineF& line : shape.lines)
                lines.push_back(units.map(QPolygonF({line.p1(), line.p2()})));
        } else {
            lines.push_back(units.map(shape.polygon));
        }
        std::vector<QPolygon> rounded;
        for (const QPolygonF& line : lines) {
            for (const QPolygonF& piece : ClipPolyline(line, safe)) {
                QPolygon q = RoundPolygon(piece, false);
                if (q.size() > 1)
                    rounded.push_back(std::move(q));
            }
        }
        // When nothing lies inside the safe area, no pen is selected and no record is written.
        if (rounded.empty())
            return;
        dc_->UsePen(PenSpec());
        recorder_->Polylines(rounded);
        return;
    }
    // Ellipses and curves reaching here are flattened into polygons by DrawOutline.
    DrawOutline(units.map(shape.AsPath()), fill, stroke);
}

void MetafilePaintEngine::DrawOutline(const QPainterPath& units, bool fill, bool stroke) {
    const QList<QPolygonF> subpaths = units.toSubpathPolygons();
    const bool allClosed =
        std::all_of(subpaths.begin(), subpaths.end(), [](const QPolygonF& p) { return p.isClosed(); });
    // The fill pass closes every subpath and the stroke pass leaves open ones open, so mixed
    // outlines take two passes.
    if (fill && stroke && !allClosed) {
        // A fill closes every subpath, a pen only the closed ones.
        DrawOutline(units, true, false);
        DrawOutline(units, false, true);
        return;
    }
    const QRectF safe = SafeArea();
    std::vector<QPolygon> closed;
    std::vector<QPolygon> open;
    if (fill) {
        // A fill is cut to the safe area, and outlines with fewer than three distinct rounded
        // points are dropped.
        for (const QPolygonF& p : FillOutlines(units, safe)) {
            QPolygon q = RoundPolygon(p, true);
            if (q.size() > 2)
                closed.push_back(std::move(q));
        }
    } else {
        for (const QPolygonF& p : subpaths) {
            // A closed subpath fully inside the safe area is stroked as a closed polygon and may
            // have as few as two points. One that crosses the limit is clipped into open pieces.
            if (p.isClosed() && safe.contains(p.boundingRect())) {
                QPolygon q = RoundPolygon(p, true);
                if (q.size() > 1)
                    closed.push_back(std::move(q));
                continue;
            }
            for (const QPolygonF& piece : ClipPolyline(p, safe)) {
                QPolygon q = RoundPolygon(piece, false);
                if (q.size() > 1)
                    open.push_back(std::move(q));
            }
        }
    }
    if (closed.empty() && open.empty())
        return;
    dc_->UsePen(stroke ? PenSpec() : MetafilePen{});
    dc_->UseBrush(fill ? BrushSpec() : MetafileBrush{});
    if (!closed.empty()) {
        // The fill mode matters only for fills: winding when the path uses Qt::WindingFill.
        if (fill)
            dc_->UseFillMode(units.fillRule() == Qt::WindingFill);
        // Several outlines go into one PolyPolygon so the fill rule can cut holes across subpaths.
        if (closed.size() == 1)
            recorder_->Polygon(closed.front());
        else
            recorder_->PolyPolygon(closed);
    }
    if (!open.empty())
        recorder_->Polylines(open);
}

void MetafilePaintEngine::DrawRaster(const Shape& shape, const QPen& pen, const QBrush& brush) {
    // The reach in device pixels is the shape's control-point bounds plus one pixel. A pen adds
    // its width times the miter limit (at least 1) so that joins and caps fit. For example, width
    // 2 with miter limit 2 gives a margin of 5.
    QRectF reach = transform_.map(shape.AsPath()).controlPointRect();
    double margin = 1.0;
    if (pen.style() != Qt::NoPen) {
        const double width = pen.isCosmetic() ? std::max(1.0, pen.widthF())
                                              : pen.widthF() * std::sqrt(std::fabs(transform_.determinant()));
        margin += width * std::max(1.0, pen.miterLimit());
    }
    reach.adjust(-margin, -margin, margin, margin);
    // The shape is drawn again by QPainter under the painter's transform, opacity and brush
    // origin, limited to the device area and clip. A null result records nothing.
    DrawPatch(RasterizePatch(
        reach, QRect(QPoint(0, 0), size_), DeviceClip(), Oversampling(), [&](QPainter& p, int oversampling) {
            p.setTransform(transform_, true);
            p.setOpacity(opacity_);
            p.setBrushOrigin(brushOrigin_);
            p.setPen(PenForImage(pen, oversampling));
            p.setBrush(brush);
            switch (shape.kind) {
            case Shape::Rect:
                p.drawRect(shape.rect);
                break;
            case Shape::Ellipse:
                p.drawEllipse(shape.rect);
                break;
            case Shape::Polygon:
                if (shape.open)
                    p.drawPolyline(shape.polygon);
                else
                    p.drawPolygon(shape.polygon, shape.winding ? Qt::WindingFill : Qt::OddEvenFill);
                break;
            case Shape::Path:
                p.drawPath(shape.path);
                break;
            case Shape::Lines:
                p.drawLines(shape.lines.data(), static_cast<int>(shape.lines.size()));
                break;
            }
        }));
}

void MetafilePaintEngine::DrawPatch(const std::optional<RasterPatch>& patch) {
    if (!patch)
        return;
    const double s = UnitsPerPixel();
    // The patch's pixel rectangle is scaled into logical units to give the bitmap's box.
    recorder_->Bitmap(RoundBox(QTransform::fromScale(s, s).mapRect(QRectF(patch->pixels))), patch->image);
}

void MetafilePaintEngine::drawRects(const QRect* rects, int count) {
    for (int i = 0; i < count; ++i)
        Draw(Shape{Shape::Rect, QRectF(rects[i]), {}, false, false, {}, {}});
}

void MetafilePaintEngine::drawRects(const QRectF* rects, int count) {
    for (int i = 0; i < count; ++i)
        Draw(Shape{Shape::Rect, rects[i], {}, false, false, {}, {}});
}

void MetafilePaintEngine::drawLines(const QLine* lines, int count) {
    Shape shape{Shape::Lines, {}, {}, false, true, {}, {}};
    for (int i = 0; i < count; ++i)
        shape.lines.emplace_back(lines[i]);
    Draw(shape);
}

void MetafilePaintEngine::drawLines(const QLineF* lines, int count) {
    Draw(Shape{Shape::Lines, {}, {}, false, true, {}, std::vector<QLineF>(lines, lines + count)});
}

void MetafilePaintEngine::drawEllipse(const QRect& rect) {
    drawEllipse(QRectF(rect));
}

void MetafilePaintEngine::drawEllipse(const QRectF& rect) {
    Draw(Shape{Shape::Ellipse, rect, {}, false, false, {}, {}});
}

void MetafilePaintEngine::drawPath(const QPainterPath& path) {
    if (!path.isEmpty())
        Draw(Shape{Shape::Path, {}, {}, false, false, path, {}});
}

void MetafilePaintEngine::drawPoints(const QPoint* points, int count) {
    // Integer points are converted so that one implementation serves both overloads.
    std::vector<QPointF> converted(points, points + count);
    drawPoints(converted.data(), count);
}

void MetafilePaintEngine::drawPoints(const QPointF* points, int count) {
    if (pen_.style() == Qt::NoPen || count <= 0)
        return;
    // A point is a dot as wide as the pen: a square, or a disc under a round cap.
    double width = std::max(pen_.widthF(), 0.0);
    if (pen_.isCosmetic()) {
        const double scale = std::sqrt(std::fabs(transform_.determinant()));
        // A cosmetic pen's width is in device pixels, so it is divided by the transform's scale
        // and keeps that size after mapping. A zero-width hairline becomes 1 pixel, and a singular
        // transform divides by 1.
        width = std::max(1.0, width) / (scale > 0 ? scale : 1.0);
    }
    QPainterPath dots;
    for (int i = 0; i < count; ++i) {
        const QRectF dot(points[i] - QPointF(width / 2, width / 2), QSizeF(width, width));
        if (pen_.capStyle() == Qt::RoundCap)
            dots.addEllipse(dot);
        else
            dots.addRect(dot);
    }
    // Winding keeps overlapping dots from cancelling each other out.
    dots.setFillRule(Qt::WindingFill);
    const QPen pen = pen_;
    const QBrush brush = brush_;
    // The dots are filled with the pen's brush and no pen. The saved pen and brush are restored
    // afterwards, so later calls see the painter's state.
    brush_ = pen.brush();
    pen_ = QPen(Qt::NoPen);
    Draw(Shape{Shape::Path, {}, {}, false, false, dots, {}});
    pen_ = pen;
    brush_ = brush;
}

void MetafilePaintEngine::drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) {
    std::vector<QPointF> converted(points, points + count);
    drawPolygon(converted.data(), count, mode);
}

void MetafilePaintEngine::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) {
    // Fewer than two points draw nothing.
    if (count < 2)
        return;
    Shape shape{Shape::Polygon,
                {},
                QPolygonF(QList<QPointF>(points, points + count)),
                mode == WindingMode,
                mode == PolylineMode,
                {},
                {}};
    Draw(shape);
}

void MetafilePaintEngine::drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) {
    // Pixmaps are converted to images and take the same path.
    drawImage(rect, pixmap.toImage(), source);
}

void MetafilePaintEngine::drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                                    Qt::ImageConversionFlags) {
    if (image.isNull() || !Ready())
        return;
    const QTransform units = ToUnits();
    const QRectF box = units.mapRect(rect);
    // The image goes in as a bitmap directly only if it is unrotated, unflipped (both scales
    // positive), fully opaque and inside the safe area. Otherwise QPainter renders it into a
    // patch.
    if (units.type() <= QTransform::TxScale && units.m11() > 0 && units.m22() > 0 && opacity_ >= 1.0 &&
        SafeArea().contains(box)) {
        // Upright and unscaled in its own pixels: the image itself, not a copy drawn by the painter.
        const QRect part = source.toAlignedRect().intersected(image.rect());
        if (!part.isEmpty())
            recorder_->Bitmap(RoundBox(box),
                              image.copy(part).convertToFormat(QImage::Format_ARGB32_Premultiplied));
        return;
    }
    // The patch is bounded by the mapped target rectangle alone, with no pen margin.
    DrawPatch(RasterizePatch(transform_.mapRect(rect), QRect(QPoint(0, 0), size_), DeviceClip(),
                             Oversampling(), [&](QPainter& p, int) {
                                 p.setTransform(transform_, true);
                                 p.setOpacity(opacity_);
                                 p.drawImage(rect, image, source);
                             }));
}

void MetafilePaintEngine::drawTiledPixmap(const QRectF& rect, const QPixmap& pixmap, const QPointF& offset) {
    if (pixmap.isNull() || !Ready())
        return;
    DrawPatch(RasterizePatch(transform_.mapRect(rect), QRect(QPoint(0, 0), size_), DeviceClip(),
                             Oversampling(), [&](QPainter& p, int) {
                                 p.setTransform(transform_, true);
                                 p.setOpacity(opacity_);
                                 p.drawTiledPixmap(rect, pixmap, offset);
                             }));
}

void MetafilePaintEngine::drawTextItem(const QPointF& origin, const QTextItem& item) {
    const QString text = item.text();
    if (text.isEmpty() || pen_.style() == Qt::NoPen || !Visible(pen_.brush()) || !Ready())
        return;
    const QFont font = item.font();
    // A charset is returned only when the recorder's format has a code page that holds the text.
    const std::optional<std::uint8_t> charset = recorder_->TextCharset(text);
    // Text records need a solid pen brush and no perspective, and PlaceText may still refuse the
    // transform. Any refusal falls through to glyph outlines.
    if (charset && PenIsVector()) {
        if (std::optional<TextPlacement> placed = PlaceText(text, font, origin, ToUnits(), device_)) {
            placed->font.charset = *charset;
            dc_->UseFont(placed->font);
            dc_->UseTextColor(OverWhite(pen_.color()));
            recorder_->Text(placed->origin, text, placed->advances, *charset);
            return;
        }
    }
    // Text no record can hold (characters of no code page the format has, a slanted or mirrored
    // transform, a gradient) goes in as the outlines of its glyphs, filled with the pen's brush.
    QPainterPath glyphs;
    glyphs.setFillRule(Qt::WindingFill);
    // The glyphs are placed in painter coordinates, and Draw applies the transform. As with
    // points, they are filled with the pen's brush and no pen, and the pen and brush are restored
    // afterwards.
    glyphs.addText(origin, font, text);
    const QPen pen = pen_;
    const QBrush brush = brush_;
    brush_ = pen.brush();
    pen_ = QPen(Qt::NoPen);
    Draw(Shape{Shape::Path, {}, {}, false, false, glyphs, {}});
    pen_ = pen;
    brush_ = brush;
}

#pragma once

#include "MetafileFormat.h"

#include <QBrush>
#include <QByteArray>
#include <QFont>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QRegion>
#include <QSize>
#include <QTransform>

#include <memory>
#include <optional>
#include <vector>

class MetafileDc;
class MetafileRecorder;
struct MetafileBrush;
struct MetafilePen;
struct RasterPatch;

// Turns QPainter calls into metafile records. Shapes in opaque solid or hatched brushes and solid-coloured
// pens become vector records (rectangles, ellipses, polygons, lines) and text becomes text records in
// its font, turned with the painter; coordinates are transformed here, so neither format's transform is
// used. Whatever a record cannot say - gradients, translucent fills, images, patterns - is drawn by
// QPainter into an image of the area it covers and goes in as a bitmap; a translucent pen or text colour
// is laid over white instead. Clips are kept as the rectangles of a region.
class MetafilePaintEngine final : public QPaintEngine {
  public:
    MetafilePaintEngine(MetafileFormat format, QSize size);
    ~MetafilePaintEngine() override;

    bool begin(QPaintDevice* device) override;
    bool end() override;
    void updateState(const QPaintEngineState& state) override;

    void drawRects(const QRect* rects, int count) override;
    void drawRects(const QRectF* rects, int count) override;
    void drawLines(const QLine* lines, int count) override;
    void drawLines(const QLineF* lines, int count) override;
    void drawEllipse(const QRect& rect) override;
    void drawEllipse(const QRectF& rect) override;
    void drawPath(const QPainterPath& path) override;
    void drawPoints(const QPoint* points, int count) override;
    void drawPoints(const QPointF* points, int count) override;
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
    void drawPixmap(const QRectF& rect, const QPixmap& pixmap, const QRectF& source) override;
    void drawImage(const QRectF& rect, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags = Qt::AutoColor) override;
    void drawTiledPixmap(const QRectF& rect, const QPixmap& pixmap, const QPointF& offset) override;
    void drawTextItem(const QPointF& origin, const QTextItem& item) override;
    Type type() const override;

    // The file the last painter on the device wrote when it ended; empty before.
    const QByteArray& Data() const { return data_; }

  private:
    struct Shape {
        enum Kind { Rect, Ellipse, Polygon, Path, Lines } kind;
        QRectF rect;
        QPolygonF polygon;
        bool winding = false;
        bool open = false; // a polygon drawn as a polyline, never filled
        QPainterPath path;
        std::vector<QLineF> lines;

        bool Fillable() const { return kind != Lines && !(kind == Polygon && open); }
        QPainterPath AsPath() const;
    };

    // The clip in device pixels; `rect` when it is an upright rectangle.
    struct Clip {
        QPainterPath path;
        std::optional<QRectF> rect;
    };

    bool Ready();
    void Draw(const Shape& shape);
    void DrawVector(const Shape& shape, bool fill, bool stroke);
    void DrawOutline(const QPainterPath& units, bool fill, bool stroke);
    void DrawRaster(const Shape& shape, const QPen& pen, const QBrush& brush);
    void DrawPatch(const std::optional<RasterPatch>& patch);
    void Combine(Qt::ClipOperation operation, Clip clip);
    void UpdateLogicalClip();

    bool BrushIsVector() const;
    bool PenIsVector() const;
    MetafilePen PenSpec() const;
    MetafileBrush BrushSpec() const;
    QRgb OverWhite(const QColor& color) const;
    double UnitsPerPixel() const;
    QTransform ToUnits() const;
    QRectF SafeArea() const;
    std::optional<QPainterPath> DeviceClip() const;
    int Oversampling() const;

    MetafileFormat format_;
    QSize size_;
    std::unique_ptr<MetafileRecorder> recorder_;
    std::unique_ptr<MetafileDc> dc_;
    QPaintDevice* device_ = nullptr;
    QByteArray data_;

    QTransform transform_;
    QPen pen_;
    QBrush brush_;
    QPointF brushOrigin_;
    double opacity_ = 1.0;
    bool clipEnabled_ = false;
    std::optional<Clip> clip_;
    bool clipChanged_ = true;
    std::optional<QRegion> logicalClip_;
};

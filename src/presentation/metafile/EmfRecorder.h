#pragma once

#include "MetafileBytes.h"
#include "MetafileRecorder.h"

#include <QSize>

// Enhanced metafile records (EMR_*). The picture's logical units are a sixteenth of a pixel, mapped onto
// a 96-dpi reference device by the window and viewport extents; coordinates are 32-bit, the smaller
// 16-bit records are used where the points allow.
class EmfRecorder final : public MetafileRecorder {
  public:
    // `pixels`: the picture's size on a 96-dpi screen, at least 1 by 1.
    explicit EmfRecorder(QSize pixels);

    double UnitsPerPixel() const override;
    int CoordinateLimit() const override;
    std::optional<std::uint8_t> TextCharset(const QString& text) const override;

    int CreatePen(const MetafilePen& pen) override;
    int CreateBrush(const MetafileBrush& brush) override;
    int CreateFont(const MetafileFont& font) override;
    void SelectObject(int index) override;
    void DeleteObject(int index) override;

    void SetTextColor(QRgb color) override;
    void SetPolyFillMode(bool winding) override;
    void SaveDc() override;
    void RestoreDc() override;
    void IntersectClipRect(const LogicalBox& box) override;
    void ExcludeClipRect(const LogicalBox& box) override;

    void Rectangle(const LogicalBox& box) override;
    void Ellipse(const LogicalBox& box) override;
    void Polygon(const QPolygon& polygon) override;
    void PolyPolygon(const std::vector<QPolygon>& polygons) override;
    void Polylines(const std::vector<QPolygon>& lines) override;
    void Text(const QPoint& origin, const QString& text, const std::vector<int>& advances,
              std::uint8_t charset) override;
    void Bitmap(const LogicalBox& box, const QImage& image) override;

    QByteArray Finish() override;

  private:
    void Begin(std::uint32_t type);
    void End();
    void Record(std::uint32_t type, std::initializer_list<std::uint32_t> values);
    void Rect(const LogicalBox& box);
    // Several point lists in one record of `type16` or, when a point does not fit 16 bits, `type32`.
    void PointLists(std::uint32_t type16, std::uint32_t type32, const std::vector<QPolygon>& lists,
                    bool counts);

    LittleEndianBytes out_;
    qsizetype recordStart_ = 0;
    std::uint32_t records_ = 0;
    ObjectSlots slots_{1}; // index 0 stands for the metafile itself
    QSize pixels_;
};

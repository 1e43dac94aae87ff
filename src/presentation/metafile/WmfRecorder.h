#pragma once

#include "MetafileBytes.h"
#include "MetafileRecorder.h"

#include <QSize>

// Windows metafile records (META_*) behind an Aldus placeable header. Coordinates are 16-bit, so the
// logical units per pixel are chosen to keep the whole picture, and as much again around it, inside
// ±16 000; the placeable header's units per inch say how large a unit is. Text is 8-bit: Windows-1252.
class WmfRecorder final : public MetafileRecorder {
  public:
    // `pixels`: the picture's size on a 96-dpi screen, at least 1 by 1.
    explicit WmfRecorder(QSize pixels);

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
    void Begin(std::uint16_t function);
    void End();
    void Record(std::uint16_t function, std::initializer_list<std::int16_t> values);
    // Boxes are written bottom, right, top, left.
    void BoxRecord(std::uint16_t function, const LogicalBox& box);
    void Points(const QPolygon& points);
    void StretchDib(const LogicalBox& box, QSize source, const QByteArray& info, const QByteArray& bits,
                    std::uint32_t rasterOperation);

    LittleEndianBytes out_;
    qsizetype recordStart_ = 0;
    std::uint32_t largestRecord_ = 0; // in 16-bit words
    ObjectSlots slots_{0};
    QSize pixels_;
    int unitsPerInch_ = 96;
};

#pragma once

#include <QByteArray>
#include <QImage>
#include <QPolygon>
#include <QRgb>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// What the metafile paint engine asks of a file format: graphics objects, device-context settings and
// drawing records, all in the picture's logical units (integers, y downward). One implementation per
// format writes the records; none of them remembers what is selected, the caller does.

// A rectangle as the records hold it: right and bottom are the far edges, not the last pixels inside.
struct LogicalBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const LogicalBox&) const = default;
};

enum class PenLine : std::uint8_t { Solid, Dash, Dot, DashDot, DashDotDot, None };
enum class PenCap : std::uint8_t { Round, Square, Flat };
enum class PenJoin : std::uint8_t { Round, Bevel, Miter };

struct MetafilePen {
    PenLine line = PenLine::None;
    PenCap cap = PenCap::Round;
    PenJoin join = PenJoin::Round;
    int width = 0;  // logical units; 0 is the thinnest line the playing device draws
    QRgb color = 0; // opaque: alpha is not stored
    bool operator==(const MetafilePen&) const = default;
};

enum class BrushKind : std::uint8_t { Null, Solid, Hatched };

// The hatch styles, numbered as both formats number them.
enum class Hatch : std::uint8_t {
    Horizontal = 0,
    Vertical,
    ForwardDiagonal,
    BackwardDiagonal,
    Cross,
    DiagonalCross
};

struct MetafileBrush {
    BrushKind kind = BrushKind::Null;
    QRgb color = 0;
    Hatch hatch = Hatch::Horizontal;
    bool operator==(const MetafileBrush&) const = default;
};

// Character sets of a font, as both formats number them.
inline constexpr std::uint8_t kAnsiCharset = 0;    // Windows-1252
inline constexpr std::uint8_t kDefaultCharset = 1; // any; the text is UTF-16

struct MetafileFont {
    QString face;
    int height = 0;     // logical units; negative: the em height, as Qt's pixel size
    int escapement = 0; // tenths of a degree, counter-clockwise: the angle of the baseline
    int weight = 400;   // 100..900, 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::uint8_t charset = kDefaultCharset;
    std::uint8_t pitchAndFamily = 0;
    bool operator==(const MetafileFont&) const = default;
};

class MetafileRecorder {
  public:
    virtual ~MetafileRecorder() = default;

    // Logical units per device pixel, and the largest coordinate (either sign) a record can hold.
    virtual double UnitsPerPixel() const = 0;
    virtual int CoordinateLimit() const = 0;
    // The character set the text can be written in, nullopt when it has characters the format cannot
    // write (they are then drawn as outlines).
    virtual std::optional<std::uint8_t> TextCharset(const QString& text) const = 0;

    // Objects take the lowest free index of the file's object table.
    virtual int CreatePen(const MetafilePen& pen) = 0;
    virtual int CreateBrush(const MetafileBrush& brush) = 0;
    virtual int CreateFont(const MetafileFont& font) = 0;
    virtual void SelectObject(int index) = 0;
    virtual void DeleteObject(int index) = 0;

    virtual void SetTextColor(QRgb color) = 0;
    virtual void SetPolyFillMode(bool winding) = 0;
    // The clip is cut down by these and only restored by RestoreDc to what it was at SaveDc.
    virtual void SaveDc() = 0;
    virtual void RestoreDc() = 0;
    virtual void IntersectClipRect(const LogicalBox& box) = 0;
    virtual void ExcludeClipRect(const LogicalBox& box) = 0;

    virtual void Rectangle(const LogicalBox& box) = 0;
    virtual void Ellipse(const LogicalBox& box) = 0;
    virtual void Polygon(const QPolygon& polygon) = 0;
    virtual void PolyPolygon(const std::vector<QPolygon>& polygons) = 0;
    virtual void Polylines(const std::vector<QPolygon>& lines) = 0;
    // The text from its baseline's left end; `advances` holds each UTF-16 unit's advance along the
    // baseline; `charset` is the one TextCharset gave, which the selected font was made with.
    virtual void Text(const QPoint& origin, const QString& text, const std::vector<int>& advances,
                      std::uint8_t charset) = 0;
    // A premultiplied ARGB image stretched over `box`; transparent pixels leave the picture under it.
    virtual void Bitmap(const LogicalBox& box, const QImage& image) = 0;

    // The complete file: header, records, end record. The recorder is finished afterwards.
    virtual QByteArray Finish() = 0;
};

// The index table of a metafile's objects: a deleted object's index is reused by the next one created.
class ObjectSlots {
  public:
    explicit ObjectSlots(int first) : first_(first) {}
    int Take() {
        for (std::size_t i = 0; i < used_.size(); ++i) {
            if (!used_[i]) {
                used_[i] = true;
                return first_ + static_cast<int>(i);
            }
        }
        used_.push_back(true);
        return first_ + static_cast<int>(used_.size()) - 1;
    }
    void Free(int index) {
        const int i = index - first_;
        if (i >= 0 && i < static_cast<int>(used_.size()))
            used_[static_cast<std::size_t>(i)] = false;
    }
    // The number of indexes ever used: the table size a player needs.
    int Peak() const { return static_cast<int>(used_.size()); }

  private:
    int first_;
    std::vector<bool> used_;
};

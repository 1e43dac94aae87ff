/*
 * Keeps track of what is selected in the playback context, so the recorder gets a record only when
 * a pen, brush, font, text colour, fill mode or clip actually changes. Pens, brushes and fonts
 * come from per-kind caches of at most 16, evicted least recently used. The base pen, brush and
 * font made in the constructor are never deleted; they stand in for null pens and brushes and are
 * selected around each clip's save. Callers set what they need through the Use methods before each
 * drawing record.
 */
#include "MetafileDc.h"

#include <algorithm>

namespace {

// Objects of each kind kept alive at once: a chart uses a handful of pens and fonts, but a map may give
// every point its own colour.
constexpr std::size_t kCachedObjects = 16;

// Right and bottom are exclusive: QRect(10, 10, 5, 5) gives {10, 10, 15, 15}, where QRect::right()
// would be 14.
LogicalBox BoxOf(const QRect& r) {
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

} // namespace

MetafileDc::MetafileDc(MetafileRecorder& recorder) : recorder_(recorder) {
    basePen_ = recorder_.CreatePen(MetafilePen{});
    baseBrush_ = recorder_.CreateBrush(MetafileBrush{});
    MetafileFont font;
    font.face = QStringLiteral("Arial");
    // Twelve pixels at 16 units each gives -192.
    font.height = -static_cast<int>(12 * recorder_.UnitsPerPixel());
    baseFont_ = recorder_.CreateFont(font);
    // Selections start at -1, so these three always write select records.
    Select(current_.pen, basePen_);
    Select(current_.brush, baseBrush_);
    Select(current_.font, baseFont_);
}

template <typename Look, typename Create>
int MetafileDc::Obtain(Cache<Look>& cache, const Look& look, Create create) {
    // Each lookup raises the counter, so the entry found or made last has the highest stamp.
    ++uses_;
    for (auto& entry : cache.entries) {
        if (entry.look == look) {
            entry.lastUse = uses_;
            return entry.index;
        }
    }
    if (cache.entries.size() >= kCachedObjects) {
        // The least recently used one: never the selected object, which was used last of its kind.
        auto oldest = std::min_element(cache.entries.begin(), cache.entries.end(),
                                       [](const auto& a, const auto& b) { return a.lastUse < b.lastUse; });
        // The delete record comes before the create, so the freed slot can be reused at once.
        recorder_.DeleteObject(oldest->index);
        cache.entries.erase(oldest);
    }
    const int index = create(look);
    cache.entries.push_back({look, index, uses_});
    return index;
}

void MetafileDc::Select(int& selected, int index) {
    if (selected == index)
        return;
    recorder_.SelectObject(index);
    selected = index;
}

void MetafileDc::UsePen(const MetafilePen& pen) {
    // Pens without a line always use the base pen and never enter the cache; brushes of kind Null
    // do the same below.
    const int index = pen.line == PenLine::None ? basePen_ : Obtain(pens_, pen, [this](const MetafilePen& p) {
        return recorder_.CreatePen(p);
    });
    Select(current_.pen, index);
}

void MetafileDc::UseBrush(const MetafileBrush& brush) {
    const int index =
        brush.kind == BrushKind::Null
            ? baseBrush_
            : Obtain(brushes_, brush, [this](const MetafileBrush& b) { return recorder_.CreateBrush(b); });
    Select(current_.brush, index);
}

void MetafileDc::UseFont(const MetafileFont& font) {
    Select(current_.font,
           Obtain(fonts_, font, [this](const MetafileFont& f) { return recorder_.CreateFont(f); }));
}

void MetafileDc::UseTextColor(QRgb color) {
    // Alpha is dropped, so colours that differ only in alpha write no new record.
    color = qRgb(qRed(color), qGreen(color), qBlue(color));
    if (current_.textColor == color)
        return;
    recorder_.SetTextColor(color);
    current_.textColor = color;
}

void MetafileDc::UseFillMode(bool winding) {
    if (current_.winding == winding)
        return;
    recorder_.SetPolyFillMode(winding);
    current_.winding = winding;
}

void MetafileDc::UseClip(const std::optional<QRegion>& clip) {
    if (clip == clip_)
        return;
    if (contextSaved_) {
        recorder_.RestoreDc();
        // The restored context holds what was selected at the save, which is the base objects and
        // the settings of that moment.
        current_ = saved_;
        contextSaved_ = false;
    }
    if (clip) {
        // The base objects are selected before saving, so a restore never brings back an object
        // the cache has since deleted.
        Select(current_.pen, basePen_);
        Select(current_.brush, baseBrush_);
        Select(current_.font, baseFont_);
        recorder_.SaveDc();
        saved_ = current_;
        contextSaved_ = true;
        const QRect bounds = clip->boundingRect();
        // The region is built from rectangles: the clip is cut to the bounding box, then each
        // rectangle of the box outside the region is excluded. An L shape becomes its box minus
        // one corner rectangle.
        recorder_.IntersectClipRect(BoxOf(bounds));
        for (const QRect& r : QRegion(bounds).subtracted(*clip))
            recorder_.ExcludeClipRect(BoxOf(r));
    }
    clip_ = clip;
}

#include "ChartModel.h"

#include <array>

namespace {

// Strong, well-separated hues first; later ones lighter or duller, still apart from their neighbours.
constexpr std::array<QRgb, 18> kPalette{
    0x2f6fd0, // blue
    0xd8433e, // red
    0x2e9d4e, // green
    0xf08a24, // orange
    0x8a4fb5, // purple
    0x1ba3c0, // cyan
    0xc2185b, // raspberry
    0x8c6240, // brown
    0x86b735, // lime
    0xe8b920, // gold
    0x4b5bb8, // indigo
    0xee7fa6, // pink
    0x00796b, // dark teal
    0x607d8b, // slate
    0xff7f5e, // coral
    0x5db8f0, // sky
    0x8f8a1e, // olive
    0xb39ddb, // lavender
};

} // namespace

QColor PaletteColor(int i) {
    const int n = static_cast<int>(kPalette.size());
    const int index = ((i % n) + n) % n;
    return QColor::fromRgb(kPalette[static_cast<std::size_t>(index)]);
}

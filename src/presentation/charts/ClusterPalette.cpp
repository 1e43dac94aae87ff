#include "ClusterPalette.h"

#include <array>

namespace {

// The eight colours of Okabe and Ito's palette, told apart with every common colour-vision deficiency,
// strongest first; their black is a dark grey here, so that the shading of a lit bubble still shows on it.
constexpr std::array<QRgb, 8> kFirstRound{
    0x0072b2, // blue
    0xe69f00, // orange
    0x009e73, // bluish green
    0xd55e00, // vermillion
    0x56b4e9, // sky blue
    0xcc79a7, // reddish purple
    0xf0e442, // yellow
    0x404040, // dark grey
};

// Beyond eight clusters the same hues come again, 40 % darker (clusters 9 to 16), then 40 % lighter
// (17 to 24): neighbours in a round still differ in hue, rounds in lightness. A fixed rule rather than
// more hues: past eight, no set of hues stays apart for every reader, and lightness is what they all see.
int Toward(int channel, int target) {
    return (channel * 6 + target * 4 + 5) / 10;
}

} // namespace

QColor ClusterColor(int number) {
    const int index = ((number - 1) % kClusterColorCount + kClusterColorCount) % kClusterColorCount;
    const QColor base = QColor::fromRgb(kFirstRound[static_cast<std::size_t>(index % 8)]);
    const int round = index / 8;
    if (round == 0)
        return base;
    const int target = round == 1 ? 0 : 255;
    return QColor(Toward(base.red(), target), Toward(base.green(), target), Toward(base.blue(), target));
}

int ClusterNumberOf(const ClusterInfo& cluster, std::size_t index) {
    return cluster.Number > 0 ? cluster.Number : static_cast<int>(index) + 1;
}

#include "ChartModel.h"
#include "ClusterPalette.h"

// One palette for every chart: a series that colours each point without colours of its own shows point i
// as cluster i + 1 would be shown.
QColor PaletteColor(int i) {
    return ClusterColor(i + 1);
}

/*
 * Provides a paint device of fixed pixel size whose engine is made once with the device and
 * records into the chosen format. Its metrics describe a 96-dpi screen, so fonts and physical
 * sizes come out as they would on such a screen.
 */
#include "MetafilePaintDevice.h"

#include "MetafilePaintEngine.h"

#include <climits>
#include <cmath>

namespace {

constexpr int kDpi = 96;

} // namespace

MetafilePaintDevice::MetafilePaintDevice(QSize size, MetafileFormat format)
    : size_(size.expandedTo(QSize(0, 0))), format_(format),
      engine_(std::make_unique<MetafilePaintEngine>(format, size_)) {}

MetafilePaintDevice::~MetafilePaintDevice() = default;

QPaintEngine* MetafilePaintDevice::paintEngine() const {
    return engine_.get();
}

QByteArray MetafilePaintDevice::Data() const {
    return engine_->Data();
}

int MetafilePaintDevice::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return size_.width();
    case PdmHeight:
        return size_.height();
    case PdmWidthMM:
        // Millimetres come from pixels at 96 per inch: 960 pixels give 254 mm.
        return static_cast<int>(std::lround(size_.width() * 25.4 / kDpi));
    case PdmHeightMM:
        return static_cast<int>(std::lround(size_.height() * 25.4 / kDpi));
    case PdmNumColors:
        // Reports no palette limit, matching the 32-bit depth below.
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return kDpi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}

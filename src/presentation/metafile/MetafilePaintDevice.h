#pragma once

#include "MetafileFormat.h"

#include <QByteArray>
#include <QPaintDevice>
#include <QSize>

#include <memory>

class MetafilePaintEngine;

// A picture of `size` pixels on a 96-dpi screen that records what a QPainter draws as a Windows metafile
// or an enhanced metafile. Paint on it, end the painter, then take Data(). Painting again starts a new
// file.
class MetafilePaintDevice final : public QPaintDevice {
  public:
    MetafilePaintDevice(QSize size, MetafileFormat format);
    ~MetafilePaintDevice() override;

    QPaintEngine* paintEngine() const override;

    QSize Size() const { return size_; }
    MetafileFormat Format() const { return format_; }
    // The whole file as the last painter left it when it ended; empty before.
    QByteArray Data() const;

  protected:
    int metric(PaintDeviceMetric metric) const override;

  private:
    QSize size_;
    MetafileFormat format_;
    std::unique_ptr<MetafilePaintEngine> engine_;
};

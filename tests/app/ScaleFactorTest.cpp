#include "ChartRenderer.h"
#include "ColorSelector.h"
#include "PageScreens.h"
#include "WindowFixture.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The window of this program runs at a scale factor of 2, as on a screen of twice the usual density. Qt reads
// the variable when the application starts (in main), which comes after the program's static objects are
// made: this one sets it first.
[[maybe_unused]] const bool kScaleFactorTwo = [] {
    qputenv("QT_SCALE_FACTOR", "2");
    return true;
}();

// The chart drawn by the renderer into an image of `size` logical pixels at `ratio` device pixels each.
QImage rendered(const ChartModel& model, QSize size, qreal ratio) {
    QImage image((QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    RenderChart(model, painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// The pixels whose colour differs at all between two pictures of the same size.
qint64 differingPixels(const QImage& a, const QImage& b) {
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    if (first.size() != second.size())
        return qint64(first.width()) * first.height();
    qint64 differing = 0;
    for (int y = 0; y < first.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(first.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(second.constScanLine(y));
        for (int x = 0; x < first.width(); ++x)
            differing += (p[x] & 0xffffff) != (q[x] & 0xffffff);
    }
    return differing;
}

class ScaleFactorTest : public WindowFixture {
  protected:
    std::unique_ptr<TForm1> window;

    // The example study opened, grouped ("Exécuter"), adjusted (" Initialiser") and shown on "Carte 2-D".
    void openExampleOnTheMap() {
        const QString example = dir.filePath(QStringLiteral("centre-de-sante.tsp"));
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(TEST_DATA_DIR "/../../examples/centre-de-sante.tsp"), example));
        window = makeWindow(example);
        ASSERT_EQ(window->study().SGrid.RowCount(), 61) << "the example's 60 statements";
        ASSERT_TRUE(window->ShowPage(TForm1::Clusters));
        On<ClusterPage>(*window).RunCluster->click();
        ASSERT_TRUE(window->ShowPage(TForm1::Adjust));
        On<AdjustPage>(*window).ImportCluster->click();
        ASSERT_TRUE(window->ShowPage(TForm1::Display));
        On<DisplayPage>(*window).Notebook2->setCurrentIndex(DisplayPage::kMap2D);
        QCoreApplication::processEvents();
    }
};

// At a scale factor of 2 the map is drawn at the screen's full resolution: what the window shows is, pixel
// for pixel, the chart the renderer draws into a picture of twice the size, not a chart of the usual size
// blown up.
//
// The tolerance: the window and the picture go through the same renderer, the same raster engine and the same
// scaling of 2, so their pixels are the same; a margin of one pixel in 2,000 is left for the rounding of the
// smoothing into the window's pixel format (no alpha) and the picture's (premultiplied alpha). A chart drawn
// at the usual size and blown up differs from the picture at every edge of its letters, bubbles and slanting
// lines: on this map at about 780 by 560 in 1.7 % of the pixels when blown up smoothly and 0.9 % in blocks
// (its straight lines and fills come out the same). So that the measure is seen to tell them apart, each
// blown-up chart must differ in more than 0.2 %, and the window in ten times fewer pixels than either.
// (Text is drawn in grey levels here, as fontconfig does by default. A system set up for coloured sub-pixel
// text would smooth the window's letters in colour and the picture's in grey: this test would then show
// their edges.)
TEST_F(ScaleFactorTest, TheMapIsDrawnAtTheFullResolutionOfTheScreen) {
    openExampleOnTheMap();
    EXPECT_EQ(qApp->devicePixelRatio(), 2.0);
    ChartView* chart = On<DisplayPage>(*window).Chart2;
    ASSERT_TRUE(chart->isVisible());
    ASSERT_FALSE(chart->model.series.empty());
    EXPECT_EQ(window->devicePixelRatioF(), 2.0);
    EXPECT_EQ(chart->devicePixelRatioF(), 2.0);

    const QSize size = chart->size();
    ASSERT_GT(size.width(), 200);
    ASSERT_GT(size.height(), 150);
    const QPixmap grabbed = chart->grab();
    EXPECT_EQ(grabbed.size(), size * 2);
    EXPECT_EQ(grabbed.devicePixelRatio(), 2.0);

    const QImage sharp = rendered(chart->model, size, 2.0);
    const QImage usual = rendered(chart->model, size, 1.0);
    const qint64 all = qint64(sharp.width()) * sharp.height();
    const qint64 fromWindow = differingPixels(grabbed.toImage(), sharp);
    const qint64 blownUpSmoothly =
        differingPixels(usual.scaled(size * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation), sharp);
    const qint64 blownUpInBlocks =
        differingPixels(usual.scaled(size * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation), sharp);
    EXPECT_GT(blownUpSmoothly * 500, all) << blownUpSmoothly << " of " << all;
    EXPECT_GT(blownUpInBlocks * 500, all) << blownUpInBlocks << " of " << all;
    EXPECT_LE(fromWindow * 2000, all) << fromWindow << " of " << all << " pixels differ";
    EXPECT_LT(fromWindow * 10, std::min(blownUpSmoothly, blownUpInBlocks))
        << fromWindow << " pixels differ, " << blownUpSmoothly << " and " << blownUpInBlocks
        << " for the chart blown up";
}

// The colour buttons of the map options draw their swatches for the screen: twice as many pixels, with a
// frame of one screen pixel (two of the picture's) around the colour.
TEST_F(ScaleFactorTest, TheColourButtonsShowTheirSwatchesAtTheFullResolutionOfTheScreen) {
    window = makeWindow();
    const QList<ColorSelector*> selectors = window->findChildren<ColorSelector*>();
    ASSERT_FALSE(selectors.isEmpty());
    const QColor frame(128, 128, 128);
    for (ColorSelector* selector : selectors) {
        const std::string name = selector->objectName().toStdString();
        selector->setColor(QColor(200, 30, 40));
        const QSize size = selector->iconSize();
        const QPixmap swatch = selector->icon().pixmap(size, 2.0);
        EXPECT_EQ(swatch.size(), size * 2) << name;
        EXPECT_EQ(swatch.devicePixelRatio(), 2.0) << name;
        const QImage image = swatch.toImage();
        const int middle = image.height() / 2;
        EXPECT_EQ(image.pixelColor(0, middle), frame) << name;
        EXPECT_EQ(image.pixelColor(1, middle), frame) << name;
        EXPECT_EQ(image.pixelColor(2, middle), QColor(200, 30, 40)) << name;
        EXPECT_EQ(image.pixelColor(image.width() - 2, middle), frame) << name;

        // The 40 colours of its menu too.
        const auto* cell = selector->Menu()->findChild<QToolButton*>(QStringLiteral("Color0"));
        ASSERT_NE(cell, nullptr) << name;
        EXPECT_EQ(cell->icon().pixmap(QSize(16, 16), 2.0).size(), QSize(32, 32)) << name;
    }
}

} // namespace

#include "ChartLayoutReport.h"
#include "ChartTestSupport.h"
#include "ClusterPalette.h"
#include "GeneratedMaps.h"
#include "MapCharts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <string>

namespace {

const QSize kSize(800, 600);

ChartModel Map(bool threeD, int clusters) {
    return GeneratedMap(threeD, clusters, 11);
}

// The bubbles of a map in flat, opaque circles: the pixel at a bubble's centre is its colour.
void FlatBubbles(ChartModel& m) {
    ChartSeries& bubbles = m.series[kBubbleSeries];
    bubbles.pointer.style = PointerStyle::Circle;
    bubbles.pointer.dark3D = false;
    bubbles.pointer.gradient = false;
    bubbles.transparency = 0;
}

struct ChartCase {
    const char* name;
    ChartModel (*make)();
    bool bars; // a bar chart: bars, no bubbles
};

const ChartCase kCharts[] = {
    {"Map2D", [] { return Map(false, 20); }, false},
    {"Map2DCrowded", [] { return Map(false, 40); }, false},
    {"Map2DWithAxesAndTitle",
     [] {
         ChartModel m = Map(false, 25);
         m.axesVisible = true;
         m.title.visible = true;
         return m;
     },
     false},
    {"Map2DFlat",
     [] {
         ChartModel m = Map(false, 25);
         FlatBubbles(m);
         return m;
     },
     false},
    {"Map3D", [] { return Map(true, 20); }, false},
    {"Map3DCrowded", [] { return Map(true, 40); }, false},
    {"Map3DFlatWithTitle",
     [] {
         ChartModel m = Map(true, 25);
         FlatBubbles(m);
         m.title.visible = true;
         return m;
     },
     false},
    {"Bar", [] { return SampleBarChart(); }, true},
    {"BarWithTitle",
     [] {
         ChartModel m = SampleBarChart();
         m.title.visible = true;
         m.title.text = QStringLiteral("Priorité");
         return m;
     },
     true},
};

void PrintTo(const ChartCase& c, std::ostream* os) {
    *os << c.name;
}

bool Inside(const QRectF& outer, const QRectF& inner) {
    // A hundredth of a pixel for the rounding of the scaled coordinates.
    return outer.adjusted(-0.01, -0.01, 0.01, 0.01).contains(inner);
}

QRectF Disc(const PlacementBubble& b) {
    return QRectF(b.centre - QPointF(b.radius, b.radius), QSizeF(2 * b.radius, 2 * b.radius));
}

class Placement : public ::testing::TestWithParam<ChartCase> {
  protected:
    const ChartModel model = GetParam().make();
    const ChartPlacement placement = PlaceChart(model, kSize);
    const QRectF canvas{QPointF(0, 0), QSizeF(kSize)};
};

TEST_P(Placement, NoTwoLabelsOverlapAndEverythingStaysOnTheCanvas) {
    EXPECT_EQ(placement.canvas, kSize);
    EXPECT_FALSE(placement.legend);
    ASSERT_FALSE(placement.labels.empty());
    for (std::size_t i = 0; i < placement.labels.size(); ++i) {
        const PlacementLabel& label = placement.labels[i];
        SCOPED_TRACE(label.text.toStdString());
        EXPECT_FALSE(label.text.isEmpty());
        EXPECT_TRUE(Inside(canvas, label.rect));
        if (placement.title) {
            EXPECT_FALSE(label.rect.intersects(*placement.title));
        }
        for (std::size_t j = i + 1; j < placement.labels.size(); ++j)
            EXPECT_FALSE(label.rect.intersects(placement.labels[j].rect))
                << placement.labels[j].text.toStdString();
    }
    for (const PlacementBubble& bubble : placement.bubbles) {
        SCOPED_TRACE(bubble.cluster.toStdString());
        EXPECT_GT(bubble.radius, 0.0);
        EXPECT_TRUE(Inside(canvas, Disc(bubble)));
    }
    for (const PlacementBar& bar : placement.bars) {
        SCOPED_TRACE(bar.cluster.toStdString());
        EXPECT_FALSE(bar.rect.isEmpty());
        EXPECT_TRUE(Inside(placement.plot, bar.rect));
    }
    EXPECT_TRUE(Inside(canvas, placement.plot));
    if (placement.title) {
        EXPECT_TRUE(Inside(canvas, *placement.title));
    }
}

TEST_P(Placement, EveryClusterIsPlacedOnceWithItsValueAndATitleOnlyWhenShown) {
    const ChartSeries& series = model.series[GetParam().bars ? 0 : kBubbleSeries];
    ASSERT_TRUE(series.active);
    EXPECT_EQ(placement.title.has_value(), model.title.visible && !model.title.text.isEmpty());
    if (GetParam().bars) {
        EXPECT_TRUE(placement.bubbles.empty());
        ASSERT_EQ(placement.bars.size(), series.points.size());
        // Each bar has its value written at its end.
        EXPECT_EQ(placement.labels.size(), series.points.size());
        for (std::size_t i = 0; i < series.points.size(); ++i) {
            EXPECT_EQ(placement.bars[i].cluster, series.points[i].label);
            EXPECT_EQ(placement.bars[i].value, series.points[i].x);
        }
        return;
    }
    EXPECT_TRUE(placement.bars.empty());
    ASSERT_EQ(placement.bubbles.size(), series.points.size());
    for (std::size_t i = 0; i < series.points.size(); ++i) {
        EXPECT_EQ(placement.bubbles[i].cluster, series.points[i].label);
        EXPECT_EQ(placement.bubbles[i].value, series.points[i].size);
        EXPECT_EQ(placement.bubbles[i].colour, QColor(series.points[i].color.rgb()));
    }
}

TEST_P(Placement, ThePlacementIsTheOneTheRendererDraws) {
    const QImage image = RenderToImage(model, kSize);
    const std::vector<PlacedMark> marks = PlacedMarks(model, canvas, &image);
    for (const PlacedMark& mark : marks) {
        const auto same = [&](const PlacementLabel& l) { return l.text == mark.text && l.rect == mark.box; };
        EXPECT_TRUE(std::any_of(placement.labels.begin(), placement.labels.end(), same))
            << mark.text.toStdString();
    }
    // A bar is its colour at its middle.
    for (const PlacementBar& bar : placement.bars)
        EXPECT_EQ(QColor(PixelAt(image, bar.rect.center())), bar.colour) << bar.cluster.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Charts, Placement, ::testing::ValuesIn(kCharts),
                         [](const auto& info) { return std::string(info.param.name); });

// Flat, opaque bubbles are their colour at their centre, unless something may cover it: another bubble or a
// label.
TEST(PlacementColours, EachBubbleIsPaintedInItsColourAtItsCentre) {
    for (const bool threeD : {false, true}) {
        SCOPED_TRACE(threeD ? "3-D" : "2-D");
        ChartModel model = Map(threeD, 25);
        FlatBubbles(model);
        const ChartPlacement placement = PlaceChart(model, kSize);
        const QImage image = RenderToImage(model, kSize);
        int checked = 0;
        for (std::size_t i = 0; i < placement.bubbles.size(); ++i) {
            const PlacementBubble& bubble = placement.bubbles[i];
            const QPointF centre = bubble.centre;
            bool covered = bubble.radius < 3.0;
            // The 3-D map draws its bubbles from the back: any bubble over the centre may be drawn later.
            for (std::size_t j = 0; j < placement.bubbles.size(); ++j) {
                if (j == i)
                    continue;
                const PlacementBubble& later = placement.bubbles[j];
                covered = covered || std::hypot(centre.x() - later.centre.x(),
                                                centre.y() - later.centre.y()) <= later.radius + 2.0;
            }
            for (const PlacementLabel& label : placement.labels)
                covered = covered || label.rect.adjusted(-2, -2, 2, 2).contains(centre);
            if (covered)
                continue;
            ++checked;
            // At the centre or a pixel or two beside it: another label's 1-px leader line may cross the
            // centre.
            bool found = false;
            for (int dy = -2; dy <= 2 && !found; ++dy)
                for (int dx = -2; dx <= 2 && !found; ++dx)
                    found = QColor(PixelAt(image, centre + QPointF(dx, dy))) == bubble.colour;
            EXPECT_TRUE(found) << bubble.cluster.toStdString() << " is "
                               << QColor(PixelAt(image, centre)).name().toStdString() << ", not "
                               << bubble.colour.name().toStdString();
        }
        EXPECT_GE(checked, 10);
    }
}

// A picture magnified for a higher resolution is the same chart scaled.
TEST(PlacementScale, AMagnifiedPictureScalesEveryPlace) {
    const ChartModel model = Map(false, 15);
    const ChartPlacement screen = PlaceChart(model, kSize);
    const ChartPlacement magnified = PlaceChart(model, kSize, 2.5);
    EXPECT_EQ(magnified.canvas, QSize(2000, 1500));
    EXPECT_EQ(magnified.plot, QRectF(screen.plot.topLeft() * 2.5, screen.plot.size() * 2.5));
    ASSERT_EQ(magnified.bubbles.size(), screen.bubbles.size());
    for (std::size_t i = 0; i < screen.bubbles.size(); ++i) {
        EXPECT_DOUBLE_EQ(magnified.bubbles[i].centre.x(), screen.bubbles[i].centre.x() * 2.5);
        EXPECT_DOUBLE_EQ(magnified.bubbles[i].radius, screen.bubbles[i].radius * 2.5);
    }
    ASSERT_EQ(magnified.labels.size(), screen.labels.size());
}

} // namespace

/*
 * Checks the ChartPlacement that PlaceChart reports (plot, title, size legend, labels, bubbles and
 * bars) across a table of bubble maps and bar charts. It compares the placement with geometric
 * rules and with what the renderer draws. A parameterised suite runs each entry of kCharts through
 * three tests. The other tests check bubble colours in a rendered image, bubble areas against
 * their values, where the size legend is drawn, and scaling by a magnification factor.
 */
#include "ChartLayoutReport.h"
#include "ChartData.h"
#include "ChartRenderer.h"
#include "ChartSizeLegend.h"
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

// The canvas size every case is placed and rendered on.
const QSize kSize(800, 600);

QRectF canvasOf(QSize size) {
    return QRectF(QPointF(0, 0), QSizeF(size));
}

ChartModel Map(bool threeD, int clusters) {
    return GeneratedMap(threeD, clusters, 11);
}

// The bubbles of a map in flat, opaque circles: the pixel at a bubble's centre is its colour.
void FlatBubbles(ChartModel& m) {
    ChartSeries& bubbles = m.series[kBubbleSeries];
    bubbles.pointer.style = PointerStyle::Circle;
    bubbles.pointer.dark3D = false;
    bubbles.pointer.gradient = false;
    // With zero transparency the bubble is opaque, so its centre pixel is exactly its colour.
    bubbles.transparency = 0;
}

// One case of the parameterised suite: make builds its model, and bars selects the bar-chart rules
// in place of the map rules.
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

// gtest uses this overload to print a case by its name in failure messages.
void PrintTo(const ChartCase& c, std::ostream* os) {
    *os << c.name;
}

bool Inside(const QRectF& outer, const QRectF& inner) {
    // A hundredth of a pixel for the rounding of the scaled coordinates.
    return outer.adjusted(-0.01, -0.01, 0.01, 0.01).contains(inner);
}

// The square bounding a bubble's disc, used to check that the whole bubble is on the canvas.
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
    // The maps carry a size legend in a corner of the plot, clear of every label; the bar chart none.
    ASSERT_EQ(placement.legend.has_value(), !GetParam().bars);
    if (placement.legend) {
        EXPECT_TRUE(Inside(canvas, *placement.legend));
        // In 3-D the legend only has to stay on the canvas; the plot rectangle is not required to
        // hold it.
        if (!model.view3D.enabled) {
            EXPECT_TRUE(Inside(placement.plot, *placement.legend));
        }
        for (const PlacementLabel& label : placement.labels)
            EXPECT_FALSE(label.rect.intersects(*placement.legend)) << label.text.toStdString();
    }
    ASSERT_FALSE(placement.labels.empty());
    for (std::size_t i = 0; i < placement.labels.size(); ++i) {
        const PlacementLabel& label = placement.labels[i];
        SCOPED_TRACE(label.text.toStdString());
        EXPECT_FALSE(label.text.isEmpty());
        EXPECT_TRUE(Inside(canvas, label.rect));
        if (placement.title) {
            EXPECT_FALSE(label.rect.intersects(*placement.title));
        }
        // Each pair of labels is compared once, with j starting after i.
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
    // A bar chart keeps its bars in series 0; a map keeps its bubbles in kBubbleSeries.
    const ChartSeries& series = model.series[GetParam().bars ? 0 : kBubbleSeries];
    ASSERT_TRUE(series.active);
    // A title is placed only when it is visible and its text is not empty.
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
        EXPECT_EQ(placement.bubbles[i].value, series.points[i].value) << "the cluster's value, not a size";
        // The colour is compared through rgb(), which makes it opaque, so the series' alpha is
        // ignored.
        EXPECT_EQ(placement.bubbles[i].colour, QColor(PointColor(series, static_cast<int>(i)).rgb()));
    }
}

// Each mark the renderer reports through PlacedMarks must appear in the placement with the same
// text and exactly the same box, so the report matches the drawing.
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

// Each instance is named after its case's name.
INSTANTIATE_TEST_SUITE_P(Charts, Placement, ::testing::ValuesIn(kCharts),
                         [](const auto& info) { return std::string(info.param.name); });

// Flat, opaque bubbles are their colour at their centre, unless something may cover it: another bubble or a
// label.
TEST(PlacementColours, EachBubbleIsPaintedInItsColourAtItsCentre) {
    // A flat bubble is checked only if nothing may cover its centre. Bubbles with a radius under 3
    // px count as covered, as does any centre within another bubble's radius plus 2 px or inside a
    // label box grown by 2 px. At least ten of the 25 bubbles must be checked, for both 2-D and
    // 3-D.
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
            // Searches the 5 by 5 pixel square around the centre for the bubble's exact colour.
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

// Each bubble's area is its value's share of the largest value's, to a pixel of radius, on maps of 2 to 40
// clusters in 2-D and 3-D, turned by the knob, flipped and with the 3-D box turned; the largest bubble is
// about 7 % of the plot's height across; the legend's reference bubbles are the size a bubble of their value
// has.
TEST(PlacementBubbles, EachBubbleAreaIsProportionalToItsValue) {
    // knob and item are passed to GeneratedMap as its fourth and fifth arguments; change edits the
    // model after it is generated.
    struct Variant {
        const char* name;
        bool threeD;
        int knob;
        void (*change)(ChartModel&);
    };
    const Variant variants[] = {
        {"2-D", false, 0, [](ChartModel&) {}},
        {"2-D turned by the knob", false, 130, [](ChartModel&) {}},
        {"2-D flipped", false, 0,
         [](ChartModel& m) {
             m.left.inverted = true;
             m.bottom.inverted = true;
         }},
        {"3-D", true, 0, [](ChartModel&) {}},
        {"3-D turned by the knob", true, 250, [](ChartModel&) {}},
        {"3-D box turned", true, 0,
         [](ChartModel& m) {
             m.view3D.rotation = 40;
             m.view3D.elevation = 320;
             m.view3D.perspective = 30;
         }},
    };
    for (const Variant& v : variants) {
        for (const int clusters : {2, 3, 8, 20, 40}) {
            for (const int item : {0, 1}) {
                SCOPED_TRACE(testing::Message() << v.name << ", " << clusters << " clusters, item " << item);
                ChartModel model =
                    GeneratedMap(v.threeD, clusters, 5u + static_cast<unsigned>(clusters), v.knob, item);
                v.change(model);
                const ChartPlacement placement = PlaceChart(model, kSize);
                ASSERT_EQ(placement.bubbles.size(), static_cast<std::size_t>(clusters));
                // The bubble with the largest value sets the reference radius rmax.
                const auto largest = std::max_element(
                    placement.bubbles.begin(), placement.bubbles.end(),
                    [](const PlacementBubble& a, const PlacementBubble& b) { return a.value < b.value; });
                const double rmax = largest->radius;
                for (const PlacementBubble& b : placement.bubbles) {
                    ASSERT_GT(b.value, 0.0);
                    // Area proportional to value means radius proportional to the value's square
                    // root: a bubble of a quarter of the largest value has half of rmax, within
                    // 0.5 px.
                    EXPECT_NEAR(b.radius, rmax * std::sqrt(b.value / largest->value), 0.5)
                        << b.cluster.toStdString();
                }
                // The share of the plot: the 2-D plot, or the front face of the 3-D box before it is turned.
                const QImage device(1, 1, QImage::Format_RGB32);
                const ChartLayout layout(model, canvasOf(kSize), &device);
                // The largest bubble is 7 % of the plot's height across, within a pixel: 28 px for
                // a 400 px plot.
                EXPECT_NEAR(2 * rmax, 0.07 * layout.PlotRect().height(), 1.0);

                const SizeLegendPlace legend = PlaceSizeLegend(model, layout, &device);
                ASSERT_FALSE(legend.box.isEmpty());
                ASSERT_GE(legend.keys.size(), 2u);
                ASSERT_LE(legend.keys.size(), 3u);
                for (std::size_t k = 0; k < legend.keys.size(); ++k) {
                    // The legend's keys line up, by index, with the entries of model.sizeLegend,
                    // which must rise in value and never exceed the largest bubble's value.
                    const SizeLegendEntry& entry = model.sizeLegend.entries[k];
                    EXPECT_LE(entry.value, largest->value);
                    // Each reference bubble follows the same square-root rule as the map's own
                    // bubbles.
                    EXPECT_NEAR(legend.keys[k].bubble.width() / 2,
                                rmax * std::sqrt(entry.value / largest->value), 0.5)
                        << entry.value;
                    EXPECT_TRUE(legend.box.contains(legend.keys[k].bubble));
                    EXPECT_TRUE(legend.box.contains(legend.keys[k].textRect));
                    if (k > 0) {
                        EXPECT_GT(entry.value, model.sizeLegend.entries[k - 1].value);
                        EXPECT_FALSE(legend.keys[k].textRect.intersects(legend.keys[k - 1].textRect));
                    }
                }
            }
        }
    }
}

// The legend is drawn: its reference bubbles in the legend's colour at their centres, its frame around them.
TEST(PlacementBubbles, TheSizeLegendIsDrawnWhereItIsPlaced) {
    for (const bool threeD : {false, true}) {
        SCOPED_TRACE(threeD ? "3-D" : "2-D");
        ChartModel model = Map(threeD, 12);
        FlatBubbles(model);
        const QImage image = RenderToImage(model, kSize);
        const ChartLayout layout(model, canvasOf(kSize), &image);
        const SizeLegendPlace legend = PlaceSizeLegend(model, layout, &image);
        ASSERT_FALSE(legend.box.isEmpty());
        for (const SizeLegendPlace::Key& key : legend.keys) {
            // Keys narrower than 6 px are not sampled.
            if (key.bubble.width() < 6)
                continue;
            EXPECT_EQ(QColor(PixelAt(image, key.bubble.center())), model.sizeLegend.color)
                << key.text.toStdString();
        }
        // Hiding the bubbles hides their legend.
        ShowBubbles(model, false);
        EXPECT_TRUE(PlaceSizeLegend(model, layout, &image).box.isEmpty());
        EXPECT_FALSE(PlaceChart(model, kSize).legend);
    }
}

// A picture magnified for a higher resolution is the same chart scaled.
TEST(PlacementScale, AMagnifiedPictureScalesEveryPlace) {
    // A factor of 2.5 turns the 800 by 600 canvas into 2000 by 1500. The plot and every bubble's
    // centre x and radius scale exactly; for labels only their count is compared.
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

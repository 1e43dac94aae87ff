/*
 * Tests how horizontal bar charts are laid out and drawn. A fixture builds a five-row bar model,
 * renders it to an image and lays it out on an 800 by 600 canvas, so each test can compare pixel
 * colours at positions mapped through ChartLayout::ToPixel. Other tests change one model setting
 * at a time (the bar base, per-point colours, marks, long names, many rows) and check the layout
 * or the pixels that result. A text-recording paint device and a locale guard let the last tests
 * check which value texts the window's bar chart draws, where it draws them, and in which number
 * notation.
 */
#include "ChartTestSupport.h"
#include "ClusterPalette.h"

#include <QLocale>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The single colour of every bar unless colorEachPoint is set; the tests compare pixels against
// its rgb().
const QColor kBarColor(0x2a, 0x5c, 0xaa);

// One row of the chart: the bar's length, and whether its point is null, which draws no bar but
// keeps the row and its label.
struct BarCase {
    double value;
    bool null;
};

// Row 2 is the null row; every value stays inside the manual axis range 0..5.5 that BarChart sets.
const BarCase kBars[] = {{5.0, false}, {3.0, false}, {0.0, true}, {1.5, false}, {0.25, false}};

// The bar chart of the window: values on a manual axis 0..5.5, the rows from the top down.
ChartModel BarChart() {
    ChartModel model = PlainChart();
    // A manual range fixes the value-to-pixel mapping, so the tests do not depend on an automatic
    // range chosen from the data.
    SetManual(model.bottom, 0, 5.5);
    model.bottom.increment = 0.5;
    // Inverting the category axis puts row 0 at the top, as
    // RowsRunFromTheTopOnAnInvertedCategoryAxis checks.
    model.left.inverted = true;
    model.left.pointLabels = true;
    ChartSeries bars = FlatSeries(SeriesKind::HorizontalBar, kBarColor);
    for (std::size_t i = 0; i < std::size(kBars); ++i) {
        // At(value, row): x is the bar's length and y its row index.
        ChartPoint p = At(kBars[i].value, static_cast<double>(i));
        p.null = kBars[i].null;
        // The rows are labelled "groupe 1" to "groupe 5"; the label tests rebuild these strings to
        // compare them.
        p.label = QStringLiteral("groupe %1").arg(i + 1);
        bars.points.push_back(p);
    }
    model.series.push_back(bars);
    return model;
}

// The members are initialised in declaration order, so the image is rendered before the layout
// receives its address.
class BarChartTest : public ::testing::Test {
  protected:
    const ChartModel model = BarChart();
    const QImage image = RenderToImage(model);
    const ChartLayout layout{model, QRectF(0, 0, 800, 600), &image};
};

TEST_F(BarChartTest, RowsRunFromTheTopOnAnInvertedCategoryAxis) {
    // The category axis reaches half a row past the first and last row indices, from -0.5 to 4.5
    // for five rows, so each row is centred in a band one unit tall.
    EXPECT_DOUBLE_EQ(layout.Left().minimum, -0.5);
    EXPECT_DOUBLE_EQ(layout.Left().maximum, std::size(kBars) - 0.5);
    // On the inverted axis each row lies lower on screen, with a greater y, than the row before
    // it.
    for (std::size_t row = 1; row < std::size(kBars); ++row)
        EXPECT_LT(layout.ToPixel(0, row - 1.0).y(), layout.ToPixel(0, double(row)).y());
    // VerticalScale is pixels per row unit, so row 0's centre lies half a row below the plot's top
    // edge.
    EXPECT_NEAR(layout.ToPixel(0, 0).y() - layout.PlotRect().top(), layout.VerticalScale() / 2, 1e-9);
}

// For each row, four points are sampled: the middle of the bar, 2 px inside each end (both bar
// colour), and 2 px past its end (background).
TEST_F(BarChartTest, EachBarRunsFromZeroToItsValue) {
    for (std::size_t row = 0; row < std::size(kBars); ++row) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        const BarCase& bar = kBars[row];
        const QPointF start = layout.ToPixel(0, double(row));
        const QPointF end = layout.ToPixel(bar.value, double(row));
        // The null row draws nothing: even at value 0.5, inside every drawn bar's length, its row
        // shows background.
        if (bar.null) {
            EXPECT_EQ(PixelAt(image, layout.ToPixel(0.5, double(row))), kChartBackground.rgb());
            continue;
        }
        EXPECT_EQ(PixelAt(image, (start + end) / 2), kBarColor.rgb());
        EXPECT_EQ(PixelAt(image, start + QPointF(2, 0)), kBarColor.rgb());
        EXPECT_EQ(PixelAt(image, end - QPointF(2, 0)), kBarColor.rgb());
        EXPECT_EQ(PixelAt(image, end + QPointF(2, 0)), kChartBackground.rgb());
    }
}

// Row 0 is 5.0 long, so value 2.5 lies inside its bar. A bar 0.7 of a row tall reaches 0.35 row
// above and below its centre, so 0.3 row away is bar and 0.4 row away is background.
TEST_F(BarChartTest, ABarTakesSevenTenthsOfItsRow) {
    const double row = layout.VerticalScale();
    const QPointF middle = layout.ToPixel(2.5, 0);
    EXPECT_EQ(PixelAt(image, middle + QPointF(0, 0.3 * row)), kBarColor.rgb());
    EXPECT_EQ(PixelAt(image, middle - QPointF(0, 0.3 * row)), kBarColor.rgb());
    EXPECT_EQ(PixelAt(image, middle + QPointF(0, 0.4 * row)), kChartBackground.rgb());
    EXPECT_EQ(PixelAt(image, middle - QPointF(0, 0.4 * row)), kChartBackground.rgb());
}

TEST_F(BarChartTest, EveryRowKeepsItsLabelEvenWithoutABar) {
    const AxisPlacement& axis = layout.LeftAxis();
    ASSERT_TRUE(axis.categories);
    // There is one tick per row, including the null row, in row order.
    ASSERT_EQ(axis.ticks.size(), std::size(kBars));
    for (std::size_t row = 0; row < std::size(kBars); ++row) {
        EXPECT_EQ(axis.ticks[row].value, double(row));
        EXPECT_EQ(axis.ticks[row].label, QStringLiteral("groupe %1").arg(row + 1));
    }
    // The null row's label is drawn left of the plot at its height.
    const double y = layout.ToPixel(0, 2).y();
    bool text = false;
    // Scans left to right across the label margin, stopping 2 px short of the plot, for any pixel
    // that is not background at that row's height.
    for (double x = 0; x < layout.PlotRect().left() - 2 && !text; ++x)
        text = PixelAt(image, QPointF(x, y)) != kChartBackground.rgb();
    EXPECT_TRUE(text);
}

// Only the ends of the tick run and the increment are checked: ticks from 0.0 to 5.5 with
// increment 0.5.
TEST_F(BarChartTest, TheValueAxisStepsByTheIncrementSet) {
    const AxisPlacement& axis = layout.BottomAxis();
    ASSERT_FALSE(axis.ticks.empty());
    EXPECT_DOUBLE_EQ(layout.Bottom().increment, 0.5);
    EXPECT_DOUBLE_EQ(axis.ticks.front().value, 0.0);
    EXPECT_DOUBLE_EQ(axis.ticks.back().value, 5.5);
}

// On a manual axis, bars start at its minimum (1.0 here). Once the axis is automatic, its range
// comes from the data, 0 up to the largest value 5.0, and the bars start at 0.
TEST(BarBase, BarsStartAtAManualMinimumOrAtZero) {
    ChartModel model = BarChart();
    model.bottom.minimum = 1.0;
    EXPECT_DOUBLE_EQ(ChartLayout(model, QRectF(0, 0, 800, 600)).BarBase(), 1.0);
    model.bottom.automatic = true;
    const ChartLayout automatic(model, QRectF(0, 0, 800, 600));
    EXPECT_DOUBLE_EQ(automatic.BarBase(), 0.0);
    EXPECT_DOUBLE_EQ(automatic.Bottom().minimum, 0.0);
    EXPECT_DOUBLE_EQ(automatic.Bottom().maximum, 5.0);
}

// With colorEachPoint, row i is drawn in PaletteColor(i). Sampling at value 0.1 stays inside even
// the shortest bar (0.25), and row 2 is skipped because it is null.
TEST(BarColours, EachBarInItsPaletteColourWhenAskedTo) {
    ChartModel model = BarChart();
    model.series[0].colorEachPoint = true;
    const QImage image = RenderToImage(model);
    const ChartLayout layout(model, QRectF(0, 0, 800, 600));
    EXPECT_EQ(PixelAt(image, layout.ToPixel(0.1, 0)), PaletteColor(0).rgb());
    EXPECT_EQ(PixelAt(image, layout.ToPixel(0.1, 1)), PaletteColor(1).rgb());
    EXPECT_EQ(PixelAt(image, layout.ToPixel(0.1, 3)), PaletteColor(3).rgb());
}

// Searches a window 3 to 59 px right of the end of row 3's bar (value 1.5), within 5 px above and
// below it, for any pixel of the mark's text.
TEST(BarMarks, SitBeyondTheBarsEnd) {
    ChartModel model = BarChart();
    model.series[0].marks.visible = true;
    model.series[0].marks.font.setPixelSize(14);
    const QImage image = RenderToImage(model);
    const ChartLayout layout(model, QRectF(0, 0, 800, 600));
    const QPointF end = layout.ToPixel(1.5, 3);
    bool text = false;
    for (int dx = 3; dx < 60 && !text; ++dx)
        for (int dy = -5; dy <= 5 && !text; ++dy)
            text = PixelAt(image, end + QPointF(dx, dy)) != kChartBackground.rgb();
    EXPECT_TRUE(text);
}

// --- Category labels
// -------------------------------------------------------------------------------------------

TEST(CategoryLabels, ALongNameIsCutToPartOfTheChart) {
    // A 300-character name in row 1: the label width stays within 0.4 of the 800 px width (plus a
    // pixel), that label ends with the cut mark, row 0's label is untouched, and the plot keeps
    // more than 0.45 of the width.
    ChartModel model = BarChart();
    model.series[0].points[1].label = QString(300, QLatin1Char('W'));
    const ChartLayout layout(model, QRectF(0, 0, 800, 600));
    const AxisPlacement& axis = layout.LeftAxis();
    EXPECT_LE(axis.labelWidth, 0.4 * 800 + 1);
    EXPECT_TRUE(axis.ticks[1].label.endsWith(QChar(0x2026)));
    EXPECT_EQ(axis.ticks[0].label, QStringLiteral("groupe 1"));
    EXPECT_GT(layout.PlotRect().width(), 0.45 * 800);
}

// Two charts differ only in row 0's name. The plot's left edge follows the widest label: it stays
// under 0.2 of the width for the short names and moves more than 50 px right for the long one.
TEST(CategoryLabels, ShortNamesTakeOnlyTheRoomTheyNeed) {
    ChartModel narrow = BarChart();
    ChartModel wide = BarChart();
    wide.series[0].points[0].label = QStringLiteral("un nom de groupe nettement plus long");
    const double narrowLeft = ChartLayout(narrow, QRectF(0, 0, 800, 600)).PlotRect().left();
    const double wideLeft = ChartLayout(wide, QRectF(0, 0, 800, 600)).PlotRect().left();
    EXPECT_LT(narrowLeft, 0.2 * 800);
    EXPECT_GT(wideLeft, narrowLeft + 50);
}

// With 30, 120 and 300 rows on a 600 px canvas, the labels are thinned to every nth row. The first
// shown label is always row 0, and shown labels are at least labelHeight apart.
TEST(CategoryLabels, ManyRowsShowEveryNthLabelWithoutOverlap) {
    for (const int rows : {30, 120, 300}) {
        SCOPED_TRACE(testing::Message() << rows << " rows");
        ChartModel model = BarChart();
        ChartSeries& bars = model.series[0];
        bars.points.clear();
        for (int i = 0; i < rows; ++i) {
            bars.points.push_back(At(1 + i % 4, i));
            bars.points.back().label = QStringLiteral("groupe %1").arg(i + 1);
        }
        const ChartLayout layout(model, QRectF(0, 0, 800, 600));
        const AxisPlacement& axis = layout.LeftAxis();
        ASSERT_GE(axis.ticks.size(), 2u);
        EXPECT_EQ(axis.ticks.front().value, 0.0);
        for (std::size_t i = 1; i < axis.ticks.size(); ++i) {
            const double apart =
                layout.ToPixel(0, axis.ticks[i].value).y() - layout.ToPixel(0, axis.ticks[i - 1].value).y();
            EXPECT_GE(apart, axis.labelHeight);
        }
        // Not thinned more than needed: twice as many labels would overlap.
        const double every = axis.ticks[1].value - axis.ticks[0].value;
        if (every > 1) {
            EXPECT_LT((every - 1) * layout.VerticalScale(), axis.labelHeight * 1.05);
        }
    }
}

// --- The bar chart of the window
// -------------------------------------------------------------------------------------------

// A paint device that keeps the texts drawn on it, each with the start of its baseline, and draws nothing.
class TextRecorder : public QPaintDevice {
  public:
    // A drawn text and the start of its baseline, in device pixels.
    struct Text {
        QString text;
        QPointF at;
    };
    std::vector<Text> texts;

    // The engine keeps a pointer back to this device so that it can append to texts.
    explicit TextRecorder(QSize size) : size_(size), engine_(std::make_unique<Engine>(this)) {}
    QPaintEngine* paintEngine() const override { return engine_.get(); }

  protected:
    // Reports a 96 dpi, 32-bit device of the given size. The millimetre sizes are pixels / 96 *
    // 25.4, in integer arithmetic: 800 px gives 203200 / 960 = 211 mm.
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmWidthMM:
            return size_.width() * 254 / 960;
        case PdmHeightMM:
            return size_.height() * 254 / 960;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 1 << 24;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // With a device pixel ratio of 1, the scaled ratio is the scale factor itself.
            return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

  private:
    // The paint engine drops all drawing except text items, which it passes to the device.
    class Engine : public QPaintEngine {
      public:
        // The engine claims every paint engine feature, so QPainter passes text to drawTextItem as
        // text items.
        explicit Engine(TextRecorder* device) : QPaintEngine(QPaintEngine::AllFeatures), device_(device) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPath(const QPainterPath&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            // combinedTransform maps the item's position through the painter's world and view
            // transforms, so the recorded points can be compared with ChartLayout::ToPixel.
            device_->texts.push_back({item.text(), painter()->combinedTransform().map(p)});
        }
        Type type() const override { return QPaintEngine::User; }

      private:
        TextRecorder* device_;
    };
    QSize size_;
    std::unique_ptr<Engine> engine_;
};

// The locale the user runs the program under, for the length of a test.
class DefaultLocale {
  public:
    // before_ is default-constructed, from the current default locale, before the constructor body
    // runs, so the destructor restores that previous default.
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(before_); }

  private:
    QLocale before_;
};

// The window's bar chart on a 1..5 scale: three clusters in table order, the last rated at the scale's
// minimum, and a fourth nobody rated.
ChartModel WindowBarChart() {
    ChartModel chart = InitialBarChart();
    ClusterSummaryList summary;
    for (const auto& [name, value] :
         {std::pair{"Formation", 4.5}, {"Accès", 3.25}, {"Qualité", 1.0}, {"Coûts", NoValue()}}) {
        ClusterInfo info;
        info.Values = {value, 3};
        summary.emplace_back(QString::fromUtf8(name), info);
    }
    ShowBarchart(chart, summary, {0, QStringLiteral("Priorité"), true, 1.0});
    return chart;
}

class WindowBarChartTest : public ::testing::Test {
  protected:
    const ChartModel model = WindowBarChart();
    const QImage image = RenderToImage(model);
    const ChartLayout layout{model, QRectF(0, 0, 800, 600), &image};
};

// Qualité is rated 1.0, the scale's minimum. Its bar, measured from BarBase, must still be at
// least one axis increment long (less 0.5 px), an increment must span more than 10 px, and the bar
// must be in ClusterColor(3).
TEST_F(WindowBarChartTest, AMeanAtTheScalesMinimumHasABarOfAStep) {
    const ChartPoint& lowest = model.series[0].points[2];
    ASSERT_EQ(lowest.label, QStringLiteral("Qualité"));
    ASSERT_EQ(lowest.x, 1.0);
    const QPointF start = layout.ToPixel(layout.BarBase(), 2);
    const QPointF end = layout.ToPixel(lowest.x, 2);
    // step is the pixel width of one axis increment in row 2.
    const double step = layout.ToPixel(model.bottom.increment, 2).x() - layout.ToPixel(0, 2).x();
    EXPECT_GE(end.x() - start.x(), step - 0.5);
    EXPECT_GT(step, 10.0);
    EXPECT_EQ(PixelAt(image, (start + end) / 2), ClusterColor(3).rgb()) << "the third cluster of the table";
}

// For each of the three rated rows, mid-bar points at the row's centre and 0.3 row above and below
// must all be ClusterColor(r + 1), so the fill is flat.
TEST_F(WindowBarChartTest, BarsAreFlatInTheirClustersColours) {
    const double row = layout.VerticalScale();
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(testing::Message() << "row " << r);
        const QRgb colour = ClusterColor(r + 1).rgb(); // the rows are in table order here
        const QPointF middle =
            (layout.ToPixel(layout.BarBase(), r) + layout.ToPixel(model.series[0].points[r].x, r)) / 2;
        for (const double across : {-0.3, 0.0, 0.3})
            EXPECT_EQ(PixelAt(image, middle + QPointF(0, across * row)), colour) << across;
    }
}

// At each inner tick, the pixel between rows 0 and 1 must be a grid line: not background, yet
// light (lightness above 190). Midway between ticks 1 and 2 there is only background.
TEST_F(WindowBarChartTest, LightLinesRunFromTheValueLabels) {
    const AxisPlacement& axis = layout.BottomAxis();
    ASSERT_GE(axis.ticks.size(), 4u);
    const double between = layout.ToPixel(0, 0.5).y(); // between the first two bars
    // The loop skips the first and the last tick.
    for (std::size_t i = 1; i + 1 < axis.ticks.size(); ++i) {
        const QColor line =
            QColor::fromRgb(PixelAt(image, QPointF(layout.ToPixel(axis.ticks[i].value, 0).x(), between)));
        EXPECT_NE(line.rgb(), kChartBackground.rgb()) << axis.ticks[i].value;
        EXPECT_GT(line.lightness(), 190) << axis.ticks[i].value;
    }
    const double halfway = (axis.ticks[1].value + axis.ticks[2].value) / 2;
    EXPECT_EQ(PixelAt(image, QPointF(layout.ToPixel(halfway, 0).x(), between)), kChartBackground.rgb());
}

// The chart is drawn under French and US English locales into a TextRecorder, which keeps every
// text that is a two-decimal number with either separator. The nth such text belongs to row n and
// must start past that bar's end, within 12 px of it, with its baseline less than half a row from
// the row's centre.
TEST(WindowBarChart, EveryBarsValueIsWrittenAtItsEndInTheUsersNotation) {
    const struct {
        QLocale locale;
        QStringList values;
    } cases[] = {
        {QLocale(QLocale::French, QLocale::France), {"4,50", "3,25", "1,00"}},
        {QLocale(QLocale::English, QLocale::UnitedStates), {"4.50", "3.25", "1.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        // The locale is set before the model is built and drawn, and is restored at the end of
        // each loop pass.
        const DefaultLocale locale(c.locale);
        const ChartModel model = WindowBarChart();
        TextRecorder device(QSize(800, 600));
        {
            QPainter painter(&device);
            RenderChart(model, painter, QRectF(0, 0, 800, 600));
        }
        // The layout measures with the same device the chart was drawn on.
        const ChartLayout layout(model, QRectF(0, 0, 800, 600), &device);
        const QRegularExpression twoDecimals(QStringLiteral("^-?\\d+[.,]\\d\\d$"));
        QStringList written;
        for (const TextRecorder::Text& t : device.texts) {
            if (!twoDecimals.match(t.text).hasMatch())
                continue;
            written.append(t.text);
            const int row = static_cast<int>(written.size()) - 1;
            // At most three texts may match: the rated clusters have values, the unrated fourth
            // has none.
            ASSERT_LT(row, 3) << "no value for the cluster nobody rated";
            const QPointF end = layout.ToPixel(model.series[0].points[row].x, row);
            EXPECT_GT(t.at.x(), end.x()) << t.text.toStdString() << ": after the bar's end";
            EXPECT_LT(t.at.x(), end.x() + 12) << t.text.toStdString();
            EXPECT_LT(std::fabs(t.at.y() - end.y()), layout.VerticalScale() / 2) << t.text.toStdString();
        }
        EXPECT_EQ(written, c.values);
    }
}

TEST(WindowBarChart, AColourTheUserPickedForTheBarsShows) {
    ChartModel model = WindowBarChart();
    const QColor picked(0x60, 0x30, 0x90);
    // Per-point colour is turned off and a colour set before ShowBarchart rebuilds the chart from
    // a one-cluster summary; the picked colour must remain.
    model.series[0].colorEachPoint = false;
    model.series[0].color = picked;
    ClusterSummaryList summary{{QStringLiteral("Seule"), ClusterInfo{{2.0, 1}, {}, 4}}};
    ShowBarchart(model, summary, {1, QStringLiteral("Nb énoncés"), false, 1.0});
    const QImage image = RenderToImage(model);
    const ChartLayout layout(model, QRectF(0, 0, 800, 600), &image);
    // Value 0.5 of row 0 lies inside that cluster's 2.0 bar.
    EXPECT_EQ(PixelAt(image, layout.ToPixel(0.5, 0)), picked.rgb());
}

} // namespace

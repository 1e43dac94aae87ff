/*
 * Records frames with AviRecorder through Start, AddFrame and Stop, then reads the AVI file back
 * with ProbeVideo and DecodeFrames to check its stream data, frame order, colours and frame size.
 * Helpers draw frames that are easy to check: a 3-D map turned step by step, four flat quadrants,
 * and numbered frames whose background colour and black square tell which frame they are.
 * VideoFiles gives each test its own temporary directory, and RecordedVideo skips a test unless
 * HaveVideoTools finds ffprobe and ffmpeg. The other tests check that a refused Start throws, that
 * calls made outside a recording change nothing, that a destroyed or restarted recorder still
 * finishes its file, and that writes to /dev/full end with LastError naming the file.
 */
#include "AviRecorder.h"
#include "ChartRenderer.h"
#include "MapCharts.h"
#include "VideoReadBack.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace {

// JPEG and 4:2:0 chroma move flat colours by a few levels; a swapped channel or a wrong range moves them by
// far more.
constexpr int kColourTolerance = 12;

::testing::AssertionResult ColourNear(const QImage& image, QPoint at, QColor expected) {
    // Each channel is compared on its own against the tolerance, so one channel that is far off
    // fails the check even when the other two match; the failure message gives the point and both
    // colours.
    const QColor actual = image.pixelColor(at);
    const bool near = std::abs(actual.red() - expected.red()) <= kColourTolerance &&
                      std::abs(actual.green() - expected.green()) <= kColourTolerance &&
                      std::abs(actual.blue() - expected.blue()) <= kColourTolerance;
    if (near)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "at (" << at.x() << ", " << at.y() << ") " << qPrintable(actual.name()) << " instead of "
           << qPrintable(expected.name());
}

// The 3-D map with four labelled clusters, turned by `turn` degrees from its initial view.
QImage TurnedMap(int turn, QSize size) {
    // Starts from the initial 3-D chart with bubbles shown, then appends the four clusters to the
    // bubble series, each with its position, radius, label and colour.
    ChartModel chart = InitialChart3();
    ShowBubbles(chart, true);
    const struct {
        double x, y, z, radius;
        const char* name;
        QColor colour;
    } clusters[] = {{-1, -0.5, 0.8, 0.3, "accès", Qt::red},
                    {0.8, 0.7, 0.2, 0.25, "qualité", Qt::darkGreen},
                    {0.2, -0.9, -0.6, 0.2, "suivi", Qt::blue},
                    {-0.4, 0.6, -0.2, 0.35, "prévention", QColor(0xff, 0x80, 0x00)}};
    for (const auto& c : clusters) {
        ChartPoint point;
        point.x = c.x;
        point.y = c.y;
        point.z = c.z;
        point.size = c.radius;
        point.label = QString::fromUtf8(c.name);
        point.color = c.colour;
        chart.series[kBubbleSeries].points.push_back(point);
    }
    // The rotation wraps at 360 degrees: a rotation of 350 turned by 20 gives 10.
    chart.view3D.rotation = (chart.view3D.rotation + turn) % 360;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // The white fill comes before rendering, so any area the chart leaves unpainted is white
    // rather than the transparent black of a new premultiplied image.
    image.fill(Qt::white);
    QPainter painter(&image);
    RenderChart(chart, painter, QRectF(QPointF(0, 0), size));
    return image;
}

// Four quadrants of flat colours, so that a picture cropped, shifted or scaled the wrong way shows.
const QColor kTopLeft = Qt::red, kTopRight = Qt::green, kBottomLeft = Qt::blue, kBottomRight = Qt::yellow;

QImage Quadrants(QSize size, QImage::Format format) {
    // The picture is always painted in RGB32 and converted at the end, so every size case gets the
    // same picture in its own pixel layout.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const int w = size.width(), h = size.height();
    painter.fillRect(0, 0, w / 2, h / 2, kTopLeft);
    // The right and bottom quadrants take w - w / 2 and h - h / 2 so that odd sides leave no
    // unpainted line: at a width of 641 the left half is 320 columns and the right half is 321.
    painter.fillRect(w / 2, 0, w - w / 2, h / 2, kTopRight);
    painter.fillRect(0, h / 2, w / 2, h - h / 2, kBottomLeft);
    painter.fillRect(w / 2, h / 2, w - w / 2, h - h / 2, kBottomRight);
    painter.end();
    return image.convertToFormat(format);
}

// Frame n of a 160 × 120 video: a background of its own colour and a black square in cell n of a 5 × 3 grid.
const QColor kBackgrounds[] = {Qt::white,
                               Qt::red,
                               Qt::green,
                               Qt::blue,
                               Qt::yellow,
                               Qt::magenta,
                               Qt::cyan,
                               QColor(128, 128, 128),
                               QColor(255, 128, 0),
                               QColor(0, 0, 128),
                               QColor(255, 160, 200),
                               QColor(128, 128, 0)};
// There are 12 frames and the 5 × 3 grid has 15 cells, so each frame's square has a cell of its
// own.
constexpr int kNumbered = std::size(kBackgrounds);
const QSize kCellGrid(5, 3);
const QSize kSmall(160, 120);

QPoint CellCentre(int n) {
    // Cells are 32 × 40 pixels here. For n = 7: column 7 % 5 = 2 and row 7 / 5 = 1 give the centre
    // (2 · 32 + 16, 1 · 40 + 20) = (80, 60).
    const int w = kSmall.width() / kCellGrid.width(), h = kSmall.height() / kCellGrid.height();
    return QPoint((n % kCellGrid.width()) * w + w / 2, (n / kCellGrid.width()) * h + h / 2);
}

QImage NumberedFrame(int n) {
    QImage image(kSmall, QImage::Format_RGB32);
    image.fill(kBackgrounds[n]);
    QPainter painter(&image);
    // The 20 × 20 square centred in a 32 × 40 cell stays inside that cell, so squares from
    // different frames never overlap.
    painter.fillRect(QRect(CellCentre(n) - QPoint(10, 10), QSize(20, 20)), Qt::black);
    return image;
}

class VideoFiles : public ::testing::Test {
  protected:
    // Each fixture has its own QTemporaryDir, so every test writes to fresh paths and its files
    // are removed along with the directory.
    QString File(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

// Tests that read the file back with ffprobe and ffmpeg.
class RecordedVideo : public VideoFiles {
  protected:
    void SetUp() override {
        if (!HaveVideoTools())
            GTEST_SKIP() << "ffprobe or ffmpeg is not installed";
    }
};

// --- The file as players see it ----------------------------------------------------------------------------

struct StreamCase {
    const char* name;
    std::optional<AviCodec> codec; // none: the recorder's own choice
    int fps;
    const char* codecName;
    const char* rate;
    double seconds;
};

class TurningMapVideo : public RecordedVideo, public ::testing::WithParamInterface<StreamCase> {};

TEST_P(TurningMapVideo, HoldsEachFrameAtTheFixedRate) {
    const StreamCase& c = GetParam();
    // An empty codec uses the default constructor, which the Default case expects to write mjpeg.
    AviRecorder recorder = c.codec ? AviRecorder(*c.codec) : AviRecorder();
    const QString file = File(QStringLiteral("map.avi"));
    const QSize size(640, 480);
    // All 30 frames are added at the case's frame rate, so the expected duration is 30 / fps: 3.0
    // s at 10 fps and 1.2 s at 25 fps.
    recorder.Start(file, size, c.fps);
    EXPECT_TRUE(recorder.IsRecording());
    for (int i = 0; i < 30; ++i)
        recorder.AddFrame(TurnedMap(i, size));
    recorder.Stop();
    EXPECT_FALSE(recorder.IsRecording());
    EXPECT_EQ(recorder.FrameCount(), 30);
    EXPECT_EQ(recorder.FrameSize(), size);
    EXPECT_EQ(recorder.LastError(), QString());

    const QMap<QString, QString> probe = ProbeVideo(file);
    EXPECT_EQ(probe.value("format_name"), "avi");
    EXPECT_EQ(probe.value("codec_name"), c.codecName);
    EXPECT_EQ(probe.value("width"), "640");
    EXPECT_EQ(probe.value("height"), "480");
    EXPECT_EQ(probe.value("nb_read_frames"), "30");
    EXPECT_EQ(probe.value("r_frame_rate"), c.rate);
    // The 0.05 s tolerance is less than one frame at either rate, so a single frame too many or
    // too few shows.
    EXPECT_NEAR(probe.value("duration").toDouble(), c.seconds, 0.05);
}

// The name lambda turns each case's name field into the test name.
INSTANTIATE_TEST_SUITE_P(Codecs, TurningMapVideo,
                         ::testing::Values(StreamCase{"Default", std::nullopt, 10, "mjpeg", "10/1", 3.0},
                                           StreamCase{"Mpeg4", AviCodec::Mpeg4, 10, "mpeg4", "10/1", 3.0},
                                           StreamCase{"Mjpeg25", AviCodec::Mjpeg, 25, "mjpeg", "25/1", 1.2}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- What the frames hold ----------------------------------------------------------------------------------

class FramesReadBack : public RecordedVideo, public ::testing::WithParamInterface<AviCodec> {};

// Each decoded frame is the one added at its place: its colours, not those of a neighbour, without red and
// blue swapped, white still white and black still black.
TEST_P(FramesReadBack, KeepTheirOrderAndColours) {
    AviRecorder recorder(GetParam());
    const QString file = File(QStringLiteral("numbered.avi"));
    // Start is called without a rate here, so the recorder's default rate applies.
    recorder.Start(file, kSmall);
    for (int n = 0; n < kNumbered; ++n)
        recorder.AddFrame(NumberedFrame(n));
    recorder.Stop();

    const std::vector<QImage> frames = DecodeFrames(file, kSmall);
    // ASSERT ends the test before the loop would index frames that were never decoded.
    ASSERT_EQ(frames.size(), std::size_t(kNumbered));
    for (int n = 0; n < kNumbered; ++n) {
        SCOPED_TRACE(n);
        // The square must be black at the frame's own cell.
        EXPECT_TRUE(ColourNear(frames[n], CellCentre(n), Qt::black));
        // The next cell must show this frame's background. If frame n were really frame n + 1,
        // that cell would hold that frame's black square; the modulo wraps the last frame to cell
        // 0.
        EXPECT_TRUE(ColourNear(frames[n], CellCentre((n + 1) % kNumbered), kBackgrounds[n]));
        // A pixel 3 pixels from the bottom right corner lies in cell 14, where no frame has a
        // square, so it checks the background near the edge.
        EXPECT_TRUE(ColourNear(frames[n], QPoint(kSmall.width() - 3, kSmall.height() - 3), kBackgrounds[n]));
    }
}

INSTANTIATE_TEST_SUITE_P(Codecs, FramesReadBack, ::testing::Values(AviCodec::Mjpeg, AviCodec::Mpeg4),
                         [](const auto& info) { return info.param == AviCodec::Mjpeg ? "Mjpeg" : "Mpeg4"; });

// requested is passed to Start, image and format describe the frames added, and video is the frame
// size the file should have.
struct SizeCase {
    const char* name;
    AviCodec codec;
    QSize requested;
    QSize image;
    QImage::Format format;
    QSize video;
};

class FrameSizes : public RecordedVideo, public ::testing::WithParamInterface<SizeCase> {};

// Odd sides are padded to even ones with the picture's own edge; other sizes fill the whole video.
TEST_P(FrameSizes, FillTheVideoUpToItsEdges) {
    const SizeCase& c = GetParam();
    AviRecorder recorder(c.codec);
    const QString file = File(QStringLiteral("sized.avi"));
    recorder.Start(file, c.requested);
    // FrameSize already gives the even size right after Start: a request of 641 × 479 becomes 642
    // × 480.
    EXPECT_EQ(recorder.FrameSize(), c.video);
    for (int i = 0; i < 3; ++i)
        recorder.AddFrame(Quadrants(c.image, c.format));
    recorder.Stop();

    const QMap<QString, QString> probe = ProbeVideo(file);
    EXPECT_EQ(probe.value("width").toInt(), c.video.width());
    EXPECT_EQ(probe.value("height").toInt(), c.video.height());
    EXPECT_EQ(probe.value("nb_read_frames"), "3");
    const std::vector<QImage> frames = DecodeFrames(file, c.video);
    ASSERT_EQ(frames.size(), 3u);
    // Only the last of the three decoded frames is checked.
    const QImage& frame = frames.back();
    const int w = c.video.width(), h = c.video.height();
    // Quarter points lie well inside each quadrant, away from the borders that compression blurs.
    EXPECT_TRUE(ColourNear(frame, {w / 4, h / 4}, kTopLeft));
    EXPECT_TRUE(ColourNear(frame, {3 * w / 4, h / 4}, kTopRight));
    EXPECT_TRUE(ColourNear(frame, {w / 4, 3 * h / 4}, kBottomLeft));
    EXPECT_TRUE(ColourNear(frame, {3 * w / 4, 3 * h / 4}, kBottomRight));
    // The last column and row, where padding goes.
    EXPECT_TRUE(ColourNear(frame, {w - 1, h / 4}, kTopRight));
    // The bottom right pixel sits where the padded column and the padded row meet.
    EXPECT_TRUE(ColourNear(frame, {w - 1, h - 1}, kBottomRight));
    EXPECT_TRUE(ColourNear(frame, {w / 4, h - 1}, kBottomLeft));
}

constexpr QImage::Format kRgb32 = QImage::Format_RGB32;

// The cases cover odd requested sizes with both codecs, frames that already have the even size,
// frames smaller or larger than the video, 24-bit lines, and a frame of another shape. In that
// last case every quadrant must still reach the edges, so the picture has to be stretched to fill
// the video rather than framed by bars.
INSTANTIATE_TEST_SUITE_P(
    Sizes, FrameSizes,
    ::testing::Values(
        SizeCase{"OddPadded", AviCodec::Mjpeg, {641, 479}, {641, 479}, kRgb32, {642, 480}},
        SizeCase{"OddPaddedMpeg4", AviCodec::Mpeg4, {641, 479}, {641, 479}, kRgb32, {642, 480}},
        SizeCase{"EvenVideoSizeAsItIs", AviCodec::Mjpeg, {641, 479}, {642, 480}, kRgb32, {642, 480}},
        SizeCase{"SmallerScaledUp",
                 AviCodec::Mjpeg,
                 {640, 480},
                 {320, 240},
                 QImage::Format_ARGB32_Premultiplied,
                 {640, 480}},
        // 24-bit lines of 2997 bytes, stored 3000 apart.
        SizeCase{
            "LargerScaledDown", AviCodec::Mjpeg, {641, 479}, {999, 799}, QImage::Format_RGB888, {642, 480}},
        SizeCase{"OtherShape", AviCodec::Mpeg4, {320, 240}, {200, 300}, QImage::Format_ARGB32, {320, 240}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Starting, stopping, failing ---------------------------------------------------------------------------

struct RefusedCase {
    const char* name;
    const char* file; // inside the test's directory
    QSize size;
    int fps;
};

class RefusedStart : public VideoFiles, public ::testing::WithParamInterface<RefusedCase> {};

// If Start does not throw, ADD_FAILURE records the failure and the test goes on to check the
// recorder's state. The message must contain the path in native separators.
TEST_P(RefusedStart, ThrowsNamingTheFileAndLeavesNone) {
    const RefusedCase& c = GetParam();
    const QString file = File(QString::fromUtf8(c.file));
    AviRecorder recorder;
    try {
        recorder.Start(file, c.size, c.fps);
        ADD_FAILURE() << "Start did not throw";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QDir::toNativeSeparators(file))) << e.what();
    }
    EXPECT_FALSE(recorder.IsRecording());
    // A refused Start must not leave an empty or partial file behind.
    EXPECT_FALSE(QFileInfo::exists(file));
    // The size is grown to at least 2 × 2 because a zero or negative size would give a null image;
    // a valid frame shows that AddFrame is ignored because nothing is recording, not because the
    // frame is empty.
    recorder.AddFrame(Quadrants(c.size.expandedTo({2, 2}), QImage::Format_RGB32));
    EXPECT_EQ(recorder.FrameCount(), 0);
}

// The refusals are a directory that does not exist, a zero width, negative sides and a frame rate
// of zero.
INSTANTIATE_TEST_SUITE_P(Arguments, RefusedStart,
                         ::testing::Values(RefusedCase{"MissingDirectory", "missing/map.avi", {640, 480}, 10},
                                           RefusedCase{"NoWidth", "map.avi", {0, 480}, 10},
                                           RefusedCase{"NegativeSides", "map.avi", {-640, -480}, 10},
                                           RefusedCase{"NoFrameRate", "map.avi", {640, 480}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(VideoFiles, OutsideARecordingFramesAndStopsDoNothing) {
    AviRecorder recorder;
    const QImage frame = Quadrants(kSmall, QImage::Format_RGB32);
    // Stop and AddFrame before any Start must do nothing, and FrameSize stays an invalid QSize.
    recorder.Stop();
    recorder.AddFrame(frame);
    EXPECT_FALSE(recorder.IsRecording());
    EXPECT_EQ(recorder.FrameCount(), 0);
    EXPECT_EQ(recorder.FrameSize(), QSize());

    recorder.Start(File(QStringLiteral("short.avi")), kSmall);
    recorder.AddFrame(QImage()); // nothing to add
    recorder.AddFrame(frame);
    recorder.AddFrame(frame);
    // After Stop, a further AddFrame and a second Stop change nothing: FrameCount and FrameSize
    // keep the values of the finished recording.
    recorder.Stop();
    recorder.AddFrame(frame);
    recorder.Stop();
    EXPECT_FALSE(recorder.IsRecording());
    EXPECT_EQ(recorder.FrameCount(), 2);
    EXPECT_EQ(recorder.FrameSize(), kSmall);
    EXPECT_EQ(recorder.LastError(), QString());
}

TEST_F(RecordedVideo, DestroyingARecordingRecorderLeavesAPlayableFile) {
    const QString file = File(QStringLiteral("left.avi"));
    {
        AviRecorder recorder;
        // The recorder is destroyed at the end of the block without Stop, so its destructor has to
        // finish the file for ffprobe to count all 4 frames.
        recorder.Start(file, kSmall);
        for (int n = 0; n < 4; ++n)
            recorder.AddFrame(NumberedFrame(n));
    }
    EXPECT_EQ(ProbeVideo(file).value("nb_read_frames"), "4");
}

TEST_F(RecordedVideo, StartingAgainFinishesTheFirstFile) {
    const QString first = File(QStringLiteral("first.avi")), second = File(QStringLiteral("second.avi"));
    AviRecorder recorder;
    recorder.Start(first, kSmall);
    for (int n = 0; n < 3; ++n)
        recorder.AddFrame(NumberedFrame(n));
    // A second Start without Stop has to finish the first file, then reset the frame count and
    // take the new size and rate.
    recorder.Start(second, QSize(64, 48), 5);
    EXPECT_EQ(recorder.FrameCount(), 0);
    EXPECT_EQ(recorder.FrameSize(), QSize(64, 48));
    recorder.AddFrame(NumberedFrame(0));
    recorder.Stop();
    EXPECT_EQ(ProbeVideo(first).value("nb_read_frames"), "3");
    const QMap<QString, QString> probe = ProbeVideo(second);
    EXPECT_EQ(probe.value("nb_read_frames"), "1");
    EXPECT_EQ(probe.value("r_frame_rate"), "5/1");
}

// /dev/full opens and then fails every write, like a disk that has filled up. FFmpeg buffers what it writes:
// the failure shows once its buffer is full, or at the end.
class FullDisk : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test is skipped on systems that have no /dev/full.
        if (!QFileInfo::exists(kFull))
            GTEST_SKIP() << "no /dev/full here";
    }
    const QString kFull = QStringLiteral("/dev/full");
};

TEST_F(FullDisk, AFailedFrameEndsTheRecordingAndSaysWhy) {
    AviRecorder recorder;
    recorder.Start(kFull, QSize(640, 480));
    const QImage frame = TurnedMap(0, QSize(640, 480));
    // The loop ends as soon as recording stops. The limit of 1000 frames is there because
    // buffering delays the write error by many frames.
    for (int i = 0; i < 1000 && recorder.IsRecording(); ++i)
        recorder.AddFrame(frame);
    EXPECT_FALSE(recorder.IsRecording());
    EXPECT_LT(recorder.FrameCount(), 1000);
    EXPECT_TRUE(recorder.LastError().contains(kFull)) << qPrintable(recorder.LastError());
}

// A single small frame fits in the buffer, so the write error can only appear when Stop flushes
// and closes the file.
TEST_F(FullDisk, AFailedEndIsToldByStop) {
    AviRecorder recorder;
    recorder.Start(kFull, kSmall);
    recorder.AddFrame(NumberedFrame(0));
    ASSERT_TRUE(recorder.IsRecording());
    recorder.Stop();
    EXPECT_FALSE(recorder.IsRecording());
    EXPECT_TRUE(recorder.LastError().contains(kFull)) << qPrintable(recorder.LastError());
    // Never removed as if it were a half-written video.
    EXPECT_TRUE(QFileInfo::exists(kFull));
}

} // namespace

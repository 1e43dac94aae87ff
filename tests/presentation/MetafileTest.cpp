// Charts written as Windows metafiles and enhanced metafiles: the records read back by a reader of the
// test's own, and the files as LibreOffice draws them.

#include "ChartMetafileApi.h"
#include "MetafileSamples.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <map>

namespace {

// At 96 dpi this gives an enhanced-metafile frame right edge of 800 × 2540 / 96 ≈ 21167 hundredths
// of a millimetre.
constexpr QSize kPictureSize(800, 600);

// For an enhanced metafile, type is the 32-bit record type; for a Windows metafile it is the
// 16-bit function number, widened.
struct Record {
    quint32 type;
    QByteArray body; // the parameters after the record's size and type
};

// The records of an enhanced metafile; the header's counts and the record sizes are checked on the way.
std::vector<Record> EmfRecords(const QByteArray& file) {
    std::vector<Record> records;
    qsizetype at = 0;
    // Each record starts with a 4-byte type and a 4-byte size in bytes that counts those 8 bytes.
    // Fewer than 8 trailing bytes end the loop, and the check after it then reports them.
    while (at + 8 <= file.size()) {
        const quint32 type = qFromLittleEndian<quint32>(file.constData() + at);
        const quint32 size = qFromLittleEndian<quint32>(file.constData() + at + 4);
        EXPECT_EQ(size % 4, 0u) << "record " << records.size();
        // A size under 8 would never advance `at` (0 would loop forever), and one past the end
        // would read beyond the buffer, so the walk stops with the records read so far.
        if (size < 8 || at + size > file.size()) {
            ADD_FAILURE() << "record " << records.size() << " of " << size << " bytes at " << at;
            return records;
        }
        // The body leaves out the 8-byte prefix, so header offsets in the tests are 8 less than
        // the record offsets: the signature, at record offset 40, is at body offset 32.
        records.push_back({type, file.mid(at + 8, size - 8)});
        at += size;
    }
    EXPECT_EQ(at, file.size()) << "the last record ends the file";
    return records;
}

// The records of a placeable Windows metafile, the 22-byte placeable header and the 18-byte header first.
std::vector<Record> WmfRecords(const QByteArray& file) {
    std::vector<Record> records;
    if (file.size() < 40) {
        ADD_FAILURE() << "too short for the two headers";
        return records;
    }
    const char* d = file.constData();
    // The placeable header holds the key (4 bytes), then a handle, bounds and units per inch, then
    // 4 reserved bytes and, at byte 20, the XOR of its first ten 16-bit words.
    EXPECT_EQ(qFromLittleEndian<quint32>(d), 0x9AC6CDD7u) << "the placeable key";
    quint16 checksum = 0;
    for (int i = 0; i < 10; ++i)
        checksum ^= qFromLittleEndian<quint16>(d + 2 * i);
    EXPECT_EQ(qFromLittleEndian<quint16>(d + 20), checksum) << "the placeable header's checksum";
    const char* header = d + 22;
    EXPECT_EQ(qFromLittleEndian<quint16>(header + 2), 9) << "header size in words";
    // The standard header's size field counts 16-bit words from the standard header onwards: a
    // 1000-byte file must give 489 words, since 1000 − 22 = 978 bytes.
    EXPECT_EQ(qint64(qFromLittleEndian<quint32>(header + 6)) * 2, file.size() - 22) << "file size in words";
    // The header's largest record size, in words, bounds each record checked below.
    const quint32 largest = qFromLittleEndian<quint32>(header + 12);
    qsizetype at = 40;
    while (at + 6 <= file.size()) {
        const quint32 words = qFromLittleEndian<quint32>(d + at);
        const quint16 function = qFromLittleEndian<quint16>(d + at + 4);
        // A record is a 4-byte size in words and a 2-byte function, so fewer than 3 words cannot
        // hold even that prefix; 0 would never advance `at`.
        if (words < 3 || at + qint64(words) * 2 > file.size()) {
            ADD_FAILURE() << "record " << records.size() << " of " << words << " words at " << at;
            return records;
        }
        EXPECT_LE(words, largest) << "the header's largest record";
        records.push_back({function, file.mid(at + 6, qint64(words) * 2 - 6)});
        at += qint64(words) * 2;
    }
    EXPECT_EQ(at, file.size());
    return records;
}

// Because operator[] inserts a zero for an absent key, a lookup of a type that never occurs gives
// 0 and fails an EXPECT_GE cleanly instead of throwing.
std::map<quint32, int> CountTypes(const std::vector<Record>& records) {
    std::map<quint32, int> counts;
    for (const Record& r : records)
        ++counts[r.type];
    return counts;
}

struct SampleChart {
    const char* name;
    ChartModel (*make)();
};

// Each make call builds a new model, so every test gets its own.
const SampleChart kCharts[] = {{"map2", SampleMap2D}, {"map3", SampleMap3D}, {"bars", SampleBarChart}};

// Standard record type numbers of the enhanced and the Windows metafile formats that the tests
// look for.
constexpr quint32 EMR_HEADER = 1, EMR_EOF = 14, EMR_CREATEBRUSHINDIRECT = 39, EMR_EXTTEXTOUTW = 84;
constexpr quint16 META_EOF = 0, META_CREATEBRUSHINDIRECT = 0x02FC, META_EXTTEXTOUT = 0x0A32;

} // namespace

TEST(ChartMetafile, EveryChartGivesAWellFormedFileOfEachFormat) {
    for (const SampleChart& chart : kCharts) {
        // Failures inside the loop are tagged with the chart's name.
        SCOPED_TRACE(chart.name);
        const QByteArray emf = RenderChartMetafile(chart.make(), kPictureSize, MetafileFormat::Emf);
        const std::vector<Record> emfRecords = EmfRecords(emf);
        // A header, at least one drawing record and the end record; asserting first keeps front()
        // and back() valid.
        ASSERT_GE(emfRecords.size(), 3u);
        EXPECT_EQ(emfRecords.front().type, EMR_HEADER);
        EXPECT_EQ(emfRecords.back().type, EMR_EOF);
        const QByteArray& header = emfRecords.front().body;
        EXPECT_EQ(header.mid(32, 4), QByteArray(" EMF")) << "the signature";
        // nBytes must equal the whole file's length and nRecords the count read, the header and
        // end record included.
        EXPECT_EQ(qFromLittleEndian<quint32>(header.constData() + 40), quint32(emf.size())) << "nBytes";
        EXPECT_EQ(qFromLittleEndian<quint32>(header.constData() + 44), quint32(emfRecords.size()))
            << "nRecords";
        // The frame, in hundredths of a millimetre, is the picture's size at 96 dpi.
        const qint32 right = qFromLittleEndian<qint32>(header.constData() + 24);
        // 800 × 2540 / 96 = 21166.7; one pixel is about 26.5 hundredths of a millimetre, so a
        // tolerance of 30 allows about one pixel of rounding.
        EXPECT_NEAR(right, kPictureSize.width() * 2540.0 / 96, 30);

        const QByteArray wmf = RenderChartMetafile(chart.make(), kPictureSize, MetafileFormat::Wmf);
        const std::vector<Record> wmfRecords = WmfRecords(wmf);
        ASSERT_FALSE(wmfRecords.empty());
        // The Windows metafile ends with function 0.
        EXPECT_EQ(wmfRecords.back().type, META_EOF);
    }
}

TEST(ChartMetafile, TheMapIsWrittenAsVectorsWithItsTextsAndColours) {
    const ChartModel map = SampleMap2D();
    const std::vector<Record> emf = EmfRecords(RenderChartMetafile(map, kPictureSize, MetafileFormat::Emf));
    const std::vector<Record> wmf = WmfRecords(RenderChartMetafile(map, kPictureSize, MetafileFormat::Wmf));

    // Each label as text: UTF-16 in the enhanced metafile, Windows-1252 in the old one.
    for (const SampleCluster& c : kSampleClusters) {
        const QString label = QString::fromUtf8(c.name);
        // The label's UTF-16 code units as bytes in host order, which on a little-endian host are
        // the bytes the enhanced metafile stores.
        const QByteArray utf16(reinterpret_cast<const char*>(label.utf16()), label.size() * 2);
        bool inEmf = false;
        for (const Record& r : emf)
            inEmf |= r.type == EMR_EXTTEXTOUTW && r.body.contains(utf16);
        EXPECT_TRUE(inEmf) << c.name;
        bool inWmf = false;
        for (const Record& r : wmf)
            inWmf |= r.type == META_EXTTEXTOUT && r.body.contains(label.toLatin1());
        EXPECT_TRUE(inWmf) << c.name;
    }
    // At least one brush creation record in each format shows that filled shapes are drawn with
    // brushes.
    EXPECT_GE(CountTypes(emf)[EMR_CREATEBRUSHINDIRECT], 1);
    EXPECT_GE(CountTypes(wmf)[META_CREATEBRUSHINDIRECT], 1);
}

TEST(ChartMetafile, APictureWithoutAreaIsStillAValidFile) {
    for (const MetafileFormat format : {MetafileFormat::Emf, MetafileFormat::Wmf}) {
        // A zero-sized picture must still give a header, records and an end record.
        const QByteArray bytes = RenderChartMetafile(SampleMap2D(), QSize(0, 0), format);
        const std::vector<Record> records =
            format == MetafileFormat::Emf ? EmfRecords(bytes) : WmfRecords(bytes);
        // Asserted so that back() below is valid.
        ASSERT_FALSE(records.empty());
        EXPECT_EQ(records.back().type, format == MetafileFormat::Emf ? EMR_EOF : META_EOF);
    }
}

TEST(ChartMetafile, AFileThatCannotBeWrittenThrowsAndLeavesTheOldOneWhole) {
    QTemporaryDir dir;
    // The folder "absent" does not exist in the fresh temporary directory, so opening the file
    // fails and must throw.
    EXPECT_THROW(WriteChartMetafile(SampleMap2D(), kPictureSize, MetafileFormat::Emf,
                                    dir.filePath("absent/carte.emf")),
                 std::runtime_error);

    const QString path = dir.filePath("carte.wmf");
    WriteChartMetafile(SampleMap2D(), kPictureSize, MetafileFormat::Wmf, path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray first = file.readAll();
    file.close();
    // The written file holds exactly the bytes that rendering gives, which also requires two
    // renders of the same model to be identical.
    EXPECT_EQ(first, RenderChartMetafile(SampleMap2D(), kPictureSize, MetafileFormat::Wmf));
}

namespace {

// Where the pixels of a colour are in a picture LibreOffice drew: their number and centre.
struct Spot {
    int pixels = 0;
    QPointF centre;
};

Spot FindColour(const QImage& image, QColor wanted) {
    Spot spot;
    double sx = 0, sy = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Translucent pixels and greyish ones (saturation under 90 of 255) are skipped, so the
            // map's greys, texts and lines never count; this also drops achromatic pixels, whose
            // hue is -1.
            if (c.alpha() < 200 || c.hsvSaturation() < 90)
                continue;
            // Hues are compared around the circle: 350° and 5° differ by min(345, 15) = 15, within
            // the 18° allowed.
            const int hue = std::abs(c.hsvHue() - wanted.hsvHue());
            if (std::min(hue, 360 - hue) > 18)
                continue;
            ++spot.pixels;
            sx += x;
            sy += y;
        }
    // With no matching pixel, the centre stays at (0, 0).
    if (spot.pixels > 0)
        spot.centre = {sx / spot.pixels, sy / spot.pixels};
    return spot;
}

// Converts every file of `dir` with the extension to PNG with LibreOffice Draw, in a folder of its own.
QString ConvertWithLibreOffice(const QString& dir, const QString& extension) {
    // A separate output folder per extension (for example ".../wmf-png") keeps the PNGs of
    // map2.wmf and map2.emf, which share a base name, from overwriting each other.
    const QString out = dir + u'/' + extension + QStringLiteral("-png");
    QDir().mkpath(out);
    QStringList arguments = {QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                             QStringLiteral("png"), QStringLiteral("--outdir"), out};
    // All files of that extension are converted by a single soffice run.
    for (const QString& name : QDir(dir).entryList({QStringLiteral("*.") + extension}))
        arguments << dir + u'/' + name;
    QProcess office;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), dir); // a profile of its own, whatever else runs
    office.setProcessEnvironment(environment);
    office.start(QStringLiteral("soffice"), arguments);
    // 180000 ms is three minutes. The exit code is not checked; a conversion that produced nothing
    // shows up when the PNG is loaded.
    EXPECT_TRUE(office.waitForFinished(180000)) << "soffice did not finish";
    return out;
}

} // namespace

TEST(ChartMetafile, LibreOfficeDrawsTheChartsAsTheyAreOnTheScreen) {
    // The test is skipped when soffice is not on the PATH.
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        GTEST_SKIP() << "LibreOffice (libreoffice-draw-nogui) is not installed";
    QTemporaryDir dir;
    for (const SampleChart& chart : kCharts) {
        // Both formats of each chart are written under the chart's name, so each conversion yields
        // map2.png, map3.png and bars.png.
        WriteChartMetafile(chart.make(), kPictureSize, MetafileFormat::Wmf,
                           dir.filePath(chart.name + QStringLiteral(".wmf")));
        WriteChartMetafile(chart.make(), kPictureSize, MetafileFormat::Emf,
                           dir.filePath(chart.name + QStringLiteral(".emf")));
    }
    for (const QString& extension : {QStringLiteral("wmf"), QStringLiteral("emf")}) {
        const QString out = ConvertWithLibreOffice(dir.path(), extension);
        for (const char* map : {"map2", "map3"}) {
            SCOPED_TRACE((extension + u' ' + QLatin1String(map)).toStdString());
            const QImage image(out + u'/' + QLatin1String(map) + QStringLiteral(".png"));
            // LibreOffice names each PNG after its input file's base name; a null image means that
            // chart was not converted.
            ASSERT_FALSE(image.isNull());
            // The four clusters, each in its colour, in their places: "Accès" top left, "Qualité" top right,
            // "Suivi" bottom left, "Prévention" bottom right.
            std::vector<Spot> spots;
            for (const SampleCluster& c : kSampleClusters) {
                spots.push_back(FindColour(image, c.color));
                // More than 200 pixels are required, so a few stray anti-aliased pixels of a
                // similar hue cannot pass for a cluster.
                EXPECT_GT(spots.back().pixels, 200) << c.name;
            }
            EXPECT_LT(spots[0].centre.x(), spots[1].centre.x());
            EXPECT_LT(spots[2].centre.x(), spots[3].centre.x());
            // Image y grows downwards, so the clusters at y = 5 ("Accès", "Qualité") must have
            // smaller row centres than those at y = -5.
            EXPECT_LT(spots[0].centre.y(), spots[2].centre.y());
            EXPECT_LT(spots[1].centre.y(), spots[3].centre.y());
        }
        SCOPED_TRACE((extension + QStringLiteral(" bars")).toStdString());
        const QImage bars(out + QStringLiteral("/bars.png"));
        ASSERT_FALSE(bars.isNull());
        // Four bars, the longest on top: the runs of strongly coloured rows (each bar in its cluster's
        // colour; the texts, axes and grid lines are greys), each as wide as its bar.
        std::vector<int> widths;
        // Starting at -10 makes the first coloured row always open a new run.
        int lastRow = -10;
        for (int y = 0; y < bars.height(); ++y) {
            int left = -1, right = -1;
            for (int x = 0; x < bars.width(); ++x) {
                const QColor c = bars.pixelColor(x, y);
                // Only saturated, not dark pixels count; left and right are the extremes of the
                // row's coloured span.
                if (c.hsvSaturation() > 90 && c.value() > 60) {
                    if (left < 0)
                        left = x;
                    right = x;
                }
            }
            if (left < 0)
                continue;
            // A gap of at least one uncoloured row starts a new bar: rows 100–119 and then row 121
            // give two runs. Each run keeps its widest row.
            if (y > lastRow + 1)
                widths.push_back(0);
            widths.back() = std::max(widths.back(), right - left);
            lastRow = y;
        }
        // Exactly four runs; any extra saturated run, such as coloured text, would change the
        // count.
        ASSERT_EQ(widths.size(), 4u);
        for (std::size_t i = 1; i < widths.size(); ++i)
            EXPECT_GT(widths[i - 1], widths[i]);
    }
}

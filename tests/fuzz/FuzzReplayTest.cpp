/*
 * Replays the saved inputs of each fuzz target through its body, and checks that the project
 * generator the fuzzers use makes deterministic, mostly readable projects. Each Target pairs a
 * folder name under TEST_DATA_DIR/fuzz with a body function. The parameterised test reads that
 * folder's seeds, which must exist, then any files under regressions/<name>. It passes each file's
 * bytes to the body and records any std::exception as a failure naming the file.
 */
#include "FuzzTargets.h"
#include "ProjectGenerator.h"
#include "ProjectReader.h"
#include "ZipEntry.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Every seed of a fuzz target, and every input that once broke it (tests/data/fuzz/regressions/<target>),
// through the target's body: they hold the target's properties, and under the sanitizer build they run
// without a report.
struct Target {
    // Names the seed folder and, through the name generator below, the test instance, so it must
    // be a valid gtest name.
    const char* name;
    void (*body)(const std::uint8_t*, std::size_t);
};

class FuzzReplayTest : public testing::TestWithParam<Target> {};

// Lists files only, sorted by name for a stable order; a missing folder gives an empty list, so a
// target without regressions runs its seeds alone.
QStringList filesIn(const QString& folder) {
    QStringList files;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
        files << QDir(folder).filePath(name);
    return files;
}

TEST_P(FuzzReplayTest, SeedsAndOnceBrokenInputsKeepTheTargetsProperties) {
    const QString data = QStringLiteral(TEST_DATA_DIR "/fuzz/");
    const QStringList seeds = filesIn(data + QString::fromLatin1(GetParam().name));
    ASSERT_FALSE(seeds.isEmpty());
    for (const QString& file : seeds + filesIn(data + QStringLiteral("regressions/") + GetParam().name)) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        const QByteArray bytes = f.readAll();
        // Catching here lets the target's remaining files still run after one of them throws.
        try {
            GetParam().body(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                            static_cast<std::size_t>(bytes.size()));
        } catch (const std::exception& e) {
            ADD_FAILURE() << file.toStdString() << ": " << e.what();
        }
    }
}

// The projects the fuzzers' generator makes are sound enough for the reader to take most of them, and every
// one keeps the properties of the targets that read projects.
TEST(ProjectGenerator, MakesProjectsTheReaderTakesAndThatReadBackTheSame) {
    int accepted = 0;
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        const QByteArray text = GeneratedProjectText(seed);
        // The same seed must give the same text, so a failing seed can be reproduced.
        EXPECT_EQ(GeneratedProjectText(seed), text) << "the same seed, the same text";
        try {
            FuzzProjectText(reinterpret_cast<const std::uint8_t*>(text.constData()),
                            std::size_t(text.size()));
            // Only the first 20 seeds are also packed as a "TS.Data" zip entry and run through the
            // file and zip targets.
            if (seed < 20) {
                const QByteArray archive = ZipEntry::Pack(QStringLiteral("TS.Data"), text);
                const auto* bytes = reinterpret_cast<const std::uint8_t*>(archive.constData());
                FuzzProjectFile(bytes, std::size_t(archive.size()));
                FuzzZipEntry(bytes, std::size_t(archive.size()));
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << "seed " << seed << ": " << e.what() << "\n" << text.left(3000).toStdString();
        }
        // A text DecodeText cannot decode is read as an empty string.
        const std::optional<QString> decoded = ProjectReader::DecodeText(text);
        const ProjectReader::Result read = ProjectReader::Read(decoded.value_or(QString()), Study());
        accepted += read.recognised && !read.fatal && !read.tooLarge;
    }
    // More than 150 of the 300 seeds, over half, must be recognised with neither a fatal error nor
    // a too-large result.
    EXPECT_GT(accepted, 150);
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplayTest,
                         testing::Values(Target{"project", FuzzProjectFile}, Target{"text", FuzzProjectText},
                                         Target{"zip", FuzzZipEntry}, Target{"ini", FuzzIniFile},
                                         Target{"chartoptions", FuzzChartOptions},
                                         Target{"import", FuzzImport}, Target{"sorts", FuzzSortValidation}),
                         [](const testing::TestParamInfo<Target>& info) {
                             return std::string(info.param.name);
                         });

} // namespace

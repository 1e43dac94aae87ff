#include "FuzzTargets.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Every seed of a fuzz target, and every input that once broke it (tests/data/fuzz/regressions/<target>),
// through the target's body: they hold the target's properties, and under the sanitizer build they run
// without a report.
struct Target {
    const char* name;
    void (*body)(const std::uint8_t*, std::size_t);
};

class FuzzReplayTest : public testing::TestWithParam<Target> {};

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
        try {
            GetParam().body(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                            static_cast<std::size_t>(bytes.size()));
        } catch (const std::exception& e) {
            ADD_FAILURE() << file.toStdString() << ": " << e.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplayTest,
                         testing::Values(Target{"project", FuzzProjectFile}, Target{"text", FuzzProjectText},
                                         Target{"zip", FuzzZipEntry}, Target{"ini", FuzzIniFile},
                                         Target{"import", FuzzImport}, Target{"sorts", FuzzSortValidation}),
                         [](const testing::TestParamInfo<Target>& info) {
                             return std::string(info.param.name);
                         });

} // namespace

// Reading and writing a project at the three sizes, against zlib alone on the same entry (the floor any
// reader or writer of the format must pay).
#include "AdjustedTable.h"
#include "AnalysisState.h"
#include "ProjectFile.h"
#include "ProjectWriter.h"
#include "Similarity.h"
#include "StatementRatings.h"
#include "Study.h"

#include "GeneratedStudies.h"
#include "QuietDialogs.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <map>
#include <memory>
#include <stdexcept>

namespace {

// Every message means the file could not be written or read: the benchmark would time a failure.
class FailingDialogs : public QuietDialogs {
  public:
    void Message(const QString& text) override { throw std::runtime_error(text.toStdString()); }
};

// A study after a session (ratings, cluster table, adjusted table) saved once in a folder of its own, and
// its archive entry.
struct SavedStudy {
    QTemporaryDir dir;
    AnalysisState analysis;
    Study study;
    QString file;
    QByteArray entry;

    explicit SavedStudy(StudySize size)
        : study(AnalysedStudy(size, analysis)), file(dir.filePath("study.tsp")) {
        study.TempDir = dir.path() + '/';
        study.OptionsFile = study.TempDir + "TS.INI";
        FailingDialogs dialogs;
        SaveProject(study, file, dialogs);
        entry = ProjectWriter::EncodeText(ProjectWriter::ProjectText(study, std::nullopt, false), false);
    }
};

SavedStudy& saved(const benchmark::State& state) {
    static std::map<int, std::unique_ptr<SavedStudy>> studies;
    const StudySize size = SizeOf(state);
    auto& study = studies[size.statements];
    if (!study)
        study = std::make_unique<SavedStudy>(size);
    return *study;
}

// What opening asks of the analysis once the file is read, as the window does it.
class AnalysisHooks : public ProjectLoadHooks {
  public:
    void ComputeSimilarityMatrices(Study& study) override {
        ::ComputeSimilarityMatrices(study, analysis.similarity, dialogs);
    }
    void AdjustScores(Study& study) override { ::AdjustScores(study); }

  private:
    AnalysisState analysis;
    QuietDialogs dialogs;
};

void BM_SaveProject(benchmark::State& state) {
    SavedStudy& s = saved(state);
    FailingDialogs dialogs;
    for (auto _ : state)
        SaveProject(s.study, s.file, dialogs);
    state.counters["entry_MB"] = s.entry.size() / 1e6;
}
BENCHMARK(BM_SaveProject)->Apply(AllStudySizes)->Unit(benchmark::kMillisecond);

// Reading the file alone.
void BM_OpenProject(benchmark::State& state) {
    SavedStudy& s = saved(state);
    FailingDialogs dialogs;
    ProjectLoadHooks hooks;
    Study study = s.study.FreshProject();
    for (auto _ : state)
        OpenProject(study, s.file, dialogs, hooks);
}
BENCHMARK(BM_OpenProject)->Apply(AllStudySizes)->Unit(benchmark::kMillisecond);

// Reading it, recomputing the similarities and the adjusted table and looking for ratings that are not whole
// numbers or lie outside the range, as the window does.
void BM_OpenProjectWithAnalysis(benchmark::State& state) {
    SavedStudy& s = saved(state);
    FailingDialogs dialogs;
    AnalysisHooks hooks;
    Study study = s.study.FreshProject();
    for (auto _ : state) {
        OpenProject(study, s.file, dialogs, hooks);
        ReportRatingFaults(study, dialogs);
    }
}
BENCHMARK(BM_OpenProjectWithAnalysis)->Apply(AllStudySizes)->Unit(benchmark::kMillisecond);

// Raw Deflate of the entry at the level the archive uses (6, zlib's default), and at lower levels for
// comparison: on the ratings section level 6 searches long chains of matches for a few per cent of size.
void BM_ZlibDeflateEntry(benchmark::State& state) {
    const QByteArray& entry = saved(state).entry;
    const int level = static_cast<int>(state.range(2));
    std::vector<unsigned char> out(compressBound(entry.size()));
    uLong packed = 0;
    for (auto _ : state) {
        z_stream z{};
        deflateInit2(&z, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(entry.constData()));
        z.avail_in = entry.size();
        z.next_out = out.data();
        z.avail_out = out.size();
        deflate(&z, Z_FINISH);
        packed = z.total_out;
        deflateEnd(&z);
        benchmark::DoNotOptimize(packed);
    }
    state.counters["packed_share"] = double(packed) / entry.size();
}
BENCHMARK(BM_ZlibDeflateEntry)
    ->ArgNames({"statements", "participants", "level"})
    ->Args({kSmallStudy.statements, kSmallStudy.participants, 6})
    ->Args({kMediumStudy.statements, kMediumStudy.participants, 6})
    ->Args({kLargeStudy.statements, kLargeStudy.participants, 6})
    ->Args({kLargeStudy.statements, kLargeStudy.participants, 4})
    ->Args({kLargeStudy.statements, kLargeStudy.participants, 1})
    ->Unit(benchmark::kMillisecond);

void BM_ZlibInflateEntry(benchmark::State& state) {
    const QByteArray& entry = saved(state).entry;
    std::vector<unsigned char> packed(compressBound(entry.size()));
    uLongf packedSize = packed.size();
    compress2(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(entry.constData()), entry.size(), 6);
    std::vector<unsigned char> out(entry.size());
    for (auto _ : state) {
        uLongf outSize = out.size();
        uncompress(out.data(), &outSize, packed.data(), packedSize);
        benchmark::DoNotOptimize(outSize);
    }
}
BENCHMARK(BM_ZlibInflateEntry)->Apply(AllStudySizes)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

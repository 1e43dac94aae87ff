// Reading and writing a project of the largest size real studies reach, against zlib alone on the same
// entry (the floor any reader or writer of the format must pay).
#include "AnsiCodec.h"
#include "ProjectFile.h"
#include "ProjectWriter.h"
#include "Study.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <random>

namespace {

class SilentDialogs : public UserDialogs {
public:
    bool AskYesNo(const QString&) override { return false; }
    void Message(const QString& text) override { throw std::runtime_error(text.toStdString()); }
    std::optional<QString> InputQuery(const QString&, const QString&, const QString&) override { return {}; }
    void Beep() override {}
    std::optional<QString> PickFileToOpen(const QString&) override { return {}; }
    std::optional<QString> PickFileToSave(const QString&, const QString&) override { return {}; }
};

// A study of `statements` statements, `participants` participants with their sorts, two rating variables
// rated by everyone, and a cluster solution, built with a fixed seed.
Study makeStudy(const QString& tempDir, int statements, int participants) {
    std::mt19937 rng(20261213);
    Study s;
    s.TempDir = tempDir;
    s.OptionsFile = tempDir + "TS.INI";
    const QStringList words = {"AMÉLIORER", "LA", "COMMUNICATION", "ENTRE", "ÉQUIPES", "FORMER", "DÈS",
                               "L'EMBAUCHE", "RÉDUIRE", "DÉLAIS", "PARTAGER", "RÉSULTATS", "SOINS", "QUALITÉ"};
    s.SGrid.SetRowCount(statements + 1);
    for (int k = 1; k <= statements; ++k) {
        QString text;
        for (int w = 0; w < 12; ++w)
            text += words[rng() % words.size()] + (w == 6 && k % 5 == 0 ? "\r\n" : " ");
        s.SGrid.SetCell(0, k, QString::number(k));
        s.SGrid.SetCell(1, k, text.trimmed());
    }
    s.GroupVarCount = 2;
    s.UGrid.SetColCount(4);
    s.UGrid.SetCell(3, 0, "Rôle");
    s.UGrid.SetRowCount(participants + 1);
    s.PGrid.SetRowCount(participants + 1);
    for (int p = 1; p <= participants; ++p) {
        const QString name = QStringLiteral("PARTICIPANT %1").arg(p);
        s.UGrid.SetRow(p, {QString::number(p), name, QStringLiteral("Groupe %1").arg(p % 7), "Cadre"});
        std::vector<int> order(statements);
        std::iota(order.begin(), order.end(), 1);
        std::shuffle(order.begin(), order.end(), rng);
        QString piles;
        for (int i = 0; i < statements; ++i)
            piles += QString::number(order[i]) + (i % 40 == 39 && i + 1 < statements ? "\r\n" : " ");
        s.PGrid.SetRow(p, {QString::number(p), name, piles.trimmed()});
    }
    s.RatingList = QStringList{"2\tPriorite\tFaisabilité"};
    for (int p = 1; p <= participants; ++p)
        for (int k = 1; k <= statements; ++k)
            s.RatingList.append(QStringLiteral("%1\t%2\t%3\t%4").arg(p).arg(k).arg(1 + rng() % 5).arg(1 + rng() % 5));
    const int clusters = 40;
    s.CGrid = Grid({"No.", "Énoncés", "Priorite", "Faisabilité", "Spécificité", QString::number(clusters)});
    s.CGrid.SetRowCount(statements + clusters + 1);
    for (int r = 1; r < s.CGrid.RowCount(); ++r)
        s.CGrid.SetRow(r, {QString::number(r), s.SGrid.Cells(1, 1 + r % statements), "3,25", "2,50", "1,07",
                           QString::number(1 + r % clusters)});
    s.CGrid.HideColumnsFrom(5);
    s.ClusterTablePresent = true;
    s.CGrid2 = s.CGrid;
    s.CGrid2.SetColCount(9);
    s.CGrid2.HideColumnsFrom(6);
    s.AdjustedTablePresent = true;
    for (int k = 1; k <= statements; ++k)
        s.MergeSchedule.push_back({k, k + 1, 0.5});
    return s;
}

struct LargeStudy {
    QTemporaryDir dir;
    Study study = makeStudy(dir.path() + '/', 600, 150);
    QString file = dir.filePath("large.tsp");
    QByteArray entry;

    LargeStudy() {
        SilentDialogs dialogs;
        SaveProject(study, file, dialogs);
        entry = ProjectWriter::EncodeText(ProjectWriter::ProjectText(study, std::nullopt, false), false);
    }
};

LargeStudy& large() {
    static LargeStudy instance;
    return instance;
}

void BM_SaveProject(benchmark::State& state) {
    auto& l = large();
    SilentDialogs dialogs;
    for (auto _ : state)
        SaveProject(l.study, l.file, dialogs);
    state.counters["entry_MB"] = l.entry.size() / 1e6;
}
BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);

void BM_OpenProject(benchmark::State& state) {
    auto& l = large();
    SilentDialogs dialogs;
    ProjectLoadHooks hooks;
    Study study = l.study.FreshProject();
    for (auto _ : state)
        OpenProject(study, l.file, dialogs, hooks);
}
BENCHMARK(BM_OpenProject)->Unit(benchmark::kMillisecond);

// Raw Deflate of the entry at the level the archive uses.
void BM_ZlibDeflateEntry(benchmark::State& state) {
    const QByteArray& entry = large().entry;
    std::vector<unsigned char> out(compressBound(entry.size()));
    for (auto _ : state) {
        z_stream z{};
        deflateInit2(&z, static_cast<int>(state.range(0)), Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(entry.constData()));
        z.avail_in = entry.size();
        z.next_out = out.data();
        z.avail_out = out.size();
        deflate(&z, Z_FINISH);
        benchmark::DoNotOptimize(z.total_out);
        deflateEnd(&z);
    }
}
BENCHMARK(BM_ZlibDeflateEntry)->Arg(6)->Arg(9)->Unit(benchmark::kMillisecond);

void BM_ZlibInflateEntry(benchmark::State& state) {
    const QByteArray& entry = large().entry;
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
BENCHMARK(BM_ZlibInflateEntry)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

#pragma once

// The studies the benchmarks work on, generated with a fixed seed at the sizes real studies span: small
// (40 statements, 15 participants), medium (150 × 60) and large (600 × 150). Every participant sorts every
// statement and rates it on two variables, so the large study has 90,000 rating rows.
#include "AdjustedTable.h"
#include "AnalysisState.h"
#include "ClusterRun.h"
#include "RandomStudies.h"
#include "Study.h"

#include "QuietDialogs.h"

#include <benchmark/benchmark.h>

#include <random>

struct StudySize {
    int statements;
    int participants;
};
inline constexpr StudySize kSmallStudy{40, 15};
inline constexpr StudySize kMediumStudy{150, 60};
inline constexpr StudySize kLargeStudy{600, 150};

// Registers a benchmark once per size; it reads the size back with `SizeOf(state)`.
inline void AllStudySizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"statements", "participants"});
    for (StudySize size : {kSmallStudy, kMediumStudy, kLargeStudy})
        b->Args({size.statements, size.participants});
}

inline StudySize SizeOf(const benchmark::State& state) {
    return {static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
}

// Statements of twelve words, accented as French texts are, every fifth one on two lines; participants with
// two grouping variables; a random sort of 2 to 15 piles each; every statement rated 1 to 5 on
// "Priorite" and "Faisabilité".
inline Study GeneratedStudy(StudySize size) {
    std::mt19937 rng(20261213);
    std::uniform_int_distribution<int> rating(1, 5);
    const QStringList words = {"AMÉLIORER", "LA",        "COMMUNICATION", "ENTRE",   "ÉQUIPES",
                               "FORMER",    "DÈS",       "L'EMBAUCHE",    "RÉDUIRE", "DÉLAIS",
                               "PARTAGER",  "RÉSULTATS", "SOINS",         "QUALITÉ"};
    Study s;
    s.SGrid.SetRowCount(size.statements + 1);
    for (int k = 1; k <= size.statements; ++k) {
        QString text;
        for (int w = 0; w < 12; ++w)
            text += words[static_cast<int>(rng() % words.size())] + (w == 6 && k % 5 == 0 ? "\r\n" : " ");
        s.SGrid.SetRow(k, {QString::number(k), text.trimmed()});
    }
    s.GroupVarCount = 2;
    s.UGrid.SetColCount(4);
    s.UGrid.SetCell(3, 0, QStringLiteral("Rôle"));
    s.UGrid.SetRowCount(size.participants + 1);
    s.PGrid.SetRowCount(size.participants + 1);
    s.RatingList = {QStringLiteral("2\tPriorite\tFaisabilité")};
    for (int p = 1; p <= size.participants; ++p) {
        const QString name = QStringLiteral("PARTICIPANT %1").arg(p);
        s.UGrid.SetRow(p, {QString::number(p), name, QStringLiteral("Groupe %1").arg(p % 7),
                           p % 3 == 0 ? QStringLiteral("Cadre") : QStringLiteral("Soignant")});
        s.PGrid.SetRow(p, {QString::number(p), name, RandomSort(size.statements, rng, 15)});
        for (int k = 1; k <= size.statements; ++k)
            s.RatingList.append(
                QStringLiteral("%1\t%2\t%3\t%4").arg(p).arg(k).arg(rating(rng)).arg(rating(rng)));
    }
    return s;
}

// The same study after "Exécuter" and " Initialiser": a cluster table cut into the default number of clusters
// and the adjusted table made from it, as a study is saved after a session.
inline Study AnalysedStudy(StudySize size, AnalysisState& analysis) {
    Study s = GeneratedStudy(size);
    QuietDialogs dialogs;
    RunClusterClick(s, analysis, dialogs);
    ImportClustersClick(s, dialogs);
    return s;
}

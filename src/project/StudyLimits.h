#pragma once

#include "Grid.h"

#include <QString>

#include <optional>

// The largest study the program takes from a file, a project or an import: far beyond real studies (600
// statements, 150 participants, 90,000 ratings) and within what it can hold and compute in seconds. The
// similarity tables of n statements take 20 n² bytes, half a gigabyte at the limit; the ratings table has a
// row of v + 2 cells per participant and statement, and no table may have more cells than that one; counting
// the similarities takes k² steps for a pile of k numbers, at every run and every opening of a clustered
// project.
inline constexpr int kMaxStatements = 5000;
inline constexpr int kMaxParticipants = 5000;
inline constexpr qint64 kMaxTableCells = 10000000;
inline constexpr qint64 kMaxPilePairs = 500000000;
// Rating variables: a handful in real studies. Their header line must stay far below the longest line a
// project file may hold, so that a study read can always be saved and read again.
inline constexpr int kMaxRatingVariables = 1000;
// A cluster table has a row per statement and a mean row per cluster, under its header.
inline constexpr int kMaxClusterTableRows = 2 * kMaxStatements + 1;
// One text: a statement, a participant's name or group value, a variable's name. Pages of text, far beyond
// any real statement, and short enough for the tables that show it.
inline constexpr int kMaxTextLength = 10000;
inline constexpr int kMaxGroupVariables = 6;

// What a project file of a study within the limits above holds at most, so that everything the program
// admits, it saves into a file it reads back. The reader refuses more.
// Lines: the rating store (a line per participant and statement, each of at least three cells), the
// statements, the participants and their header, the sorts, the two cluster tables with their headers and
// blank lines, the merge order, a generous options section and the section headers.
inline constexpr qsizetype kMaxOptionsLines = 100000;
inline constexpr qsizetype kMaxProjectLines =
    (kMaxTableCells / 3 + 1) + kMaxStatements + (kMaxParticipants + 1) + kMaxParticipants +
    2 * (kMaxClusterTableRows + 2) + kMaxStatements + kMaxOptionsLines + 16;
// The longest line: the ratings' header, a name per variable (a participant's line of seven texts, a sort's
// line of at most every statement's number, and a cluster table's row are all shorter).
inline constexpr qsizetype kMaxProjectLineLength = 16 + qsizetype(kMaxRatingVariables) * (kMaxTextLength + 1);
static_assert(kMaxProjectLineLength > (kMaxGroupVariables + 2) * qsizetype(kMaxTextLength + 1));
static_assert(kMaxProjectLineLength > 6 * qsizetype(kMaxStatements));
// The text itself, unpacked. A study reaches it only with pages of text in thousands of statements; saving
// such a study is refused before anything is written.
inline constexpr qint64 kMaxProjectTextBytes = 64LL * 1024 * 1024;

// Why a text typed, pasted, imported or read is too long, in the user's words, or nothing.
std::optional<QString> TextLengthProblem(const QString& text);

// What goes beyond the limits in a study of these sizes, in the user's words ("plus de 5 000 énoncés"), or
// nothing. `variables` is the number of rating variables, 1 when the store's header gives none.
std::optional<QString> StudySizeProblem(qint64 statements, qint64 participants, qint64 variables);

// What goes beyond the limit in the piles of the sorts table, in the user's words, or nothing.
std::optional<QString> PileSizeProblem(const Grid& PGrid);

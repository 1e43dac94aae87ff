#pragma once

#include "Subgroup.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What the "Comparer" page edits in the project's comparisons: the subgroups, and the two sides it compares.
// The two sides are kept as the project's first pattern match and first go-zone (left and X, right and Y), so
// that tessaro-cli, reading the project, compares what the window showed. A side a subgroup's edit touches
// follows it: renamed with it, or back on « Tous » when the subgroup goes.

// The subgroups a side may be rated by: « Tous » first, then the project's in their order.
std::vector<Subgroup> AvailableSubgroups(const StudyComparisons& comparisons);

// Whether `name` may name subgroup `index` of the project's (or a new one: -1): not empty, not « Tous » and
// no other subgroup's, letters compared without regard to case. The reason in the user's words when not.
std::optional<QString> SubgroupNameProblem(const StudyComparisons& comparisons, const QString& name,
                                           int index = -1);

// A name no subgroup has yet: « Sous-groupe 1 », « Sous-groupe 2 »…
QString NewSubgroupName(const StudyComparisons& comparisons);

// Adds a subgroup of everyone under a new name; returns its index among the project's subgroups.
int AddSubgroup(StudyComparisons& comparisons);

// Renames subgroup `index` (the name was checked by SubgroupNameProblem); the sides it rates follow.
void RenameSubgroup(StudyComparisons& comparisons, int index, const QString& name);

// The values of `variable` that subgroup `index` accepts; none: any value, and the condition goes.
void SetAcceptedValues(StudyComparisons& comparisons, int index, const QString& variable,
                       const QStringList& values);

// The values subgroup `index` accepts of `variable`; empty when it accepts any.
QStringList AcceptedValues(const Subgroup& subgroup, const QString& variable);

// Removes subgroup `index`; the sides it rated are rated by « Tous » instead.
void RemoveSubgroup(StudyComparisons& comparisons, int index);

// A side's name: the variable, then the subgroup unless it is « Tous » (« Importance, Soins »).
QString SideName(const QString& variable, const Subgroup& subgroup);
Side MakeSide(const QString& variable, const Subgroup& subgroup);

struct ComparedSides {
    Side left; // A of the pattern match, X of the go-zone
    Side right;
};

// The two sides the page shows: the project's first pattern match (or else its first go-zone) when it names
// two of its sides whose variables are among `ratingVariables`; otherwise the first variable against the
// second as rated by everyone (the first against itself when there is one only). None without a variable.
std::optional<ComparedSides> ShownSides(const StudyComparisons& comparisons,
                                        const QStringList& ratingVariables);

// Keeps `sides` as the ones shown: as the first pattern match and the first go-zone, each side under its own
// name (one of the same name is replaced). Sides no pair names any longer are dropped.
void ShowSides(StudyComparisons& comparisons, const ComparedSides& sides);

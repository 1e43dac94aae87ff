#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

struct Study;

// A subgroup of participants, defined by their grouping variables ("Groupe" and the further columns of the
// participants table): for each variable named in a condition, the values it accepts. A participant belongs
// when every condition holds; a condition with no value accepts any value, and a subgroup with no condition
// is everyone. Kept in the project (its own optional section, [COMPARISONS], which older files simply lack;
// see ComparisonsSection.h): any text survives there, a line break coming back as CR LF.
struct SubgroupCondition {
    QString variable;   // the grouping variable's name, as the participants table heads its column
    QStringList values; // the values accepted, compared as typed; empty: any
    bool operator==(const SubgroupCondition&) const = default;
};

struct Subgroup {
    QString name;
    std::vector<SubgroupCondition> conditions;
    bool operator==(const Subgroup&) const = default;
};

// One side of a comparison: a rating variable as rated by a subgroup.
struct Side {
    QString name;     // as the user calls it, e.g. « Importance, soins »
    QString variable; // the rating variable's name
    Subgroup subgroup;
    bool operator==(const Side&) const = default;
};

// What the project keeps of its comparisons: the subgroups it defines (besides « Tous »), the sides, and the
// pattern matches and go-zones asked for, each a pair of side names (left and right; X and Y).
struct StudyComparisons {
    std::vector<Subgroup> subgroups;
    std::vector<Side> sides;
    std::vector<std::pair<QString, QString>> patternMatches;
    std::vector<std::pair<QString, QString>> goZones;
    bool operator==(const StudyComparisons&) const = default;
};

// The subgroup that always exists: every participant, named « Tous » in the user's language.
Subgroup Everyone();

// The grouping variables' names, in the participants table's order: the GroupVarCount columns in use.
QStringList GroupingVariables(const Study& study);

// The values a grouping variable takes among the participants, without repeats (an empty value too: it is
// what some participants hold), sorted without regard to case or accents, then as typed. None for a name
// that is no grouping variable.
QStringList GroupingValues(const Study& study, const QString& variable);

// Whether participant `participant` (a data row of the participants table, from 1) belongs to `subgroup`.
// A condition naming a variable the table does not have accepts nobody; of two variables of one name, the
// first is meant. The blank row of an empty table is nobody.
bool BelongsTo(const Study& study, int participant, const Subgroup& subgroup);

// The participants of `subgroup` (data rows from 1), in table order.
std::vector<int> MembersOf(const Study& study, const Subgroup& subgroup);

/*
 * Edits subgroups and compared sides while keeping consistent the names that the pairs refer to.
 * Sides are found by name from the patternMatches and goZones pairs. When a subgroup is renamed,
 * changed or removed, followSubgroup points its sides at the replacement, renames sides whose
 * names came from SideName, and rewrites the pairs. It then drops later sides that repeat a name.
 * ShowSides makes the shown pair the first of both lists and discards any side no pair names.
 */
#include "ComparisonSetup.h"

#include <QCoreApplication>

#include <algorithm>
#include <set>

namespace {

bool isEveryone(const Subgroup& subgroup) {
    // A subgroup counts as everyone only with no conditions and everyone's name.
    return subgroup.conditions.empty() && subgroup.name == Everyone().name;
}

// Every pair naming side `from` names `to` instead.
void renameInPairs(StudyComparisons& comparisons, const QString& from, const QString& to) {
    // Both pair lists name sides, so both are rewritten.
    for (auto* pairs : {&comparisons.patternMatches, &comparisons.goZones})
        for (auto& [first, second] : *pairs) {
            if (first == from)
                first = to;
            if (second == from)
                second = to;
        }
}

// Of sides of one name, the first is the one the pairs mean.
void dropRepeatedSides(StudyComparisons& comparisons) {
    std::set<QString> seen;
    // A failed set insert marks a repeat, so the first side of each name is kept.
    std::erase_if(comparisons.sides, [&seen](const Side& side) { return !seen.insert(side.name).second; });
}

// The sides rated by the subgroup named `name` are rated by `replacement` instead; a side named after its
// subgroup (SideName) takes the new subgroup's name.
void followSubgroup(StudyComparisons& comparisons, const QString& name, const Subgroup& replacement) {
    for (Side& side : comparisons.sides) {
        if (side.subgroup.name != name)
            continue;
        const QString oldName = side.name;
        // This is tested before the subgroup changes, since SideName depends on it; a side with
        // any other name keeps that name. For example, "Importance, Sous-groupe 1" becomes
        // "Importance, Jeunes" when the subgroup is renamed "Jeunes", and the pairs follow.
        const bool namedAfterSubgroup = oldName == SideName(side.variable, side.subgroup);
        side.subgroup = replacement;
        if (namedAfterSubgroup) {
            side.name = SideName(side.variable, replacement);
            renameInPairs(comparisons, oldName, side.name);
        }
    }
    // Following can give two sides one name; for example, removal turns "X, G" into "X" while a
    // side "X" already exists.
    dropRepeatedSides(comparisons);
}

const Side* sideNamed(const StudyComparisons& comparisons, const QString& name) {
    const auto found = std::find_if(comparisons.sides.cbegin(), comparisons.sides.cend(),
                                    [&name](const Side& side) { return side.name == name; });
    // The first side of the name is returned, matching the one that dropRepeatedSides keeps.
    return found == comparisons.sides.cend() ? nullptr : &*found;
}

// A side of the same name is replaced in place, keeping its position; otherwise the side is
// appended.
void putSide(StudyComparisons& comparisons, const Side& side) {
    for (Side& kept : comparisons.sides)
        if (kept.name == side.name) {
            kept = side;
            return;
        }
    comparisons.sides.push_back(side);
}

void putFirstPair(std::vector<std::pair<QString, QString>>& pairs, const ComparedSides& sides) {
    const std::pair<QString, QString> pair{sides.left.name, sides.right.name};
    // Only the first pair is set; later pairs stay.
    if (pairs.empty())
        pairs.push_back(pair);
    else
        pairs.front() = pair;
}

} // namespace

std::vector<Subgroup> AvailableSubgroups(const StudyComparisons& comparisons) {
    // Everyone comes first, so entry k + 1 is subgroups[k].
    std::vector<Subgroup> subgroups{Everyone()};
    subgroups.insert(subgroups.end(), comparisons.subgroups.cbegin(), comparisons.subgroups.cend());
    return subgroups;
}

std::optional<QString> SubgroupNameProblem(const StudyComparisons& comparisons, const QString& name,
                                           int index) {
    // Comparisons use trimmed text, ignoring case, so "sous-groupe 1 " clashes with "Sous-groupe
    // 1".
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return QCoreApplication::translate("ComparisonSetup", "Un sous-groupe doit avoir un nom.");
    auto same = [&trimmed](const QString& other) {
        return QString::compare(trimmed, other.trimmed(), Qt::CaseInsensitive) == 0;
    };
    if (same(Everyone().name))
        return QCoreApplication::translate("ComparisonSetup",
                                           "«\u00a0%1\u00a0» désigne déjà tous les participants.")
            .arg(Everyone().name);
    // The subgroup at `index` is skipped, so it may keep its own name; a call without an index
    // checks against every subgroup.
    for (int k = 0; k < static_cast<int>(comparisons.subgroups.size()); ++k)
        if (k != index && same(comparisons.subgroups[static_cast<std::size_t>(k)].name))
            return QCoreApplication::translate("ComparisonSetup",
                                               "Un sous-groupe s'appelle déjà «\u00a0%1\u00a0».")
                .arg(trimmed);
    return std::nullopt;
}

QString NewSubgroupName(const StudyComparisons& comparisons) {
    // "Sous-groupe 1", 2 and so on are tried until one is free; since the list of subgroups is
    // finite, the loop ends.
    for (int k = 1;; ++k) {
        const QString name = QCoreApplication::translate("ComparisonSetup", "Sous-groupe %1").arg(k);
        if (!SubgroupNameProblem(comparisons, name))
            return name;
    }
}

int AddSubgroup(StudyComparisons& comparisons) {
    // The new subgroup has no conditions and no side uses it yet.
    comparisons.subgroups.push_back({NewSubgroupName(comparisons), {}});
    return static_cast<int>(comparisons.subgroups.size()) - 1;
}

void RenameSubgroup(StudyComparisons& comparisons, int index, const QString& name) {
    Subgroup& subgroup = comparisons.subgroups.at(static_cast<std::size_t>(index));
    const QString oldName = subgroup.name;
    // The name is stored trimmed, and sides rated by the old name follow it.
    subgroup.name = name.trimmed();
    followSubgroup(comparisons, oldName, subgroup);
}

QStringList AcceptedValues(const Subgroup& subgroup, const QString& variable) {
    for (const SubgroupCondition& condition : subgroup.conditions)
        if (condition.variable == variable)
            return condition.values;
    return {};
}

void SetAcceptedValues(StudyComparisons& comparisons, int index, const QString& variable,
                       const QStringList& values) {
    Subgroup& subgroup = comparisons.subgroups.at(static_cast<std::size_t>(index));
    auto& conditions = subgroup.conditions;
    const auto found =
        std::find_if(conditions.begin(), conditions.end(),
                     [&variable](const SubgroupCondition& c) { return c.variable == variable; });
    // An empty list removes the variable's condition rather than keeping one that accepts nothing.
    if (values.isEmpty()) {
        if (found != conditions.end())
            conditions.erase(found);
    } else if (found != conditions.end()) {
        found->values = values;
    } else {
        conditions.push_back({variable, values});
    }
    // The name is unchanged, so this only copies the new conditions into the sides that use the
    // subgroup.
    followSubgroup(comparisons, subgroup.name, subgroup);
}

void RemoveSubgroup(StudyComparisons& comparisons, int index) {
    const auto at = comparisons.subgroups.begin() + index;
    const QString name = at->name;
    // Sides of the removed subgroup go to everyone; those named after it take the bare variable
    // name.
    comparisons.subgroups.erase(at);
    followSubgroup(comparisons, name, Everyone());
}

QString SideName(const QString& variable, const Subgroup& subgroup) {
    // For example, "Importance" for everyone and "Importance, Jeunes" for a subgroup.
    if (isEveryone(subgroup))
        return variable;
    return QCoreApplication::translate("ComparisonSetup", "%1, %2").arg(variable, subgroup.name);
}

Side MakeSide(const QString& variable, const Subgroup& subgroup) {
    return Side{SideName(variable, subgroup), variable, subgroup};
}

std::optional<ComparedSides> ShownSides(const StudyComparisons& comparisons,
                                        const QStringList& ratingVariables) {
    if (ratingVariables.isEmpty())
        return std::nullopt;
    // patternMatches is tried first; the first pair taken is the first one whose two sides exist
    // and whose variables are still rating variables.
    for (const auto* pairs : {&comparisons.patternMatches, &comparisons.goZones}) {
        if (pairs->empty())
            continue;
        const Side* left = sideNamed(comparisons, pairs->front().first);
        const Side* right = sideNamed(comparisons, pairs->front().second);
        if (left && right && ratingVariables.contains(left->variable) &&
            ratingVariables.contains(right->variable))
            return ComparedSides{*left, *right};
    }
    // Otherwise the first variable is compared with the second, or with itself when it is the only
    // one.
    return ComparedSides{MakeSide(ratingVariables.front(), Everyone()),
                         MakeSide(ratingVariables.value(1, ratingVariables.front()), Everyone())};
}

void ShowSides(StudyComparisons& comparisons, const ComparedSides& sides) {
    putSide(comparisons, sides.left);
    putSide(comparisons, sides.right);
    putFirstPair(comparisons.patternMatches, sides);
    putFirstPair(comparisons.goZones, sides);
    // Names are collected after the first pairs are replaced, so a side that only the replaced
    // pairs named is removed.
    std::set<QString> named;
    for (const auto* pairs : {&comparisons.patternMatches, &comparisons.goZones})
        for (const auto& [first, second] : *pairs)
            named.insert({first, second});
    std::erase_if(comparisons.sides, [&named](const Side& side) { return !named.contains(side.name); });
}

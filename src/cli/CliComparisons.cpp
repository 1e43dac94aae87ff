/*
 * Turns the --side, --pattern and --gozone options, or the project's own comparisons when none are
 * given, into a ComparisonRequest, then computes the side means, pattern matches and go-zones it
 * asks for. ReadComparisons is the entry point. It reads each --side through ReadSide and
 * ReadCondition, checking names against the rating store's header and the study's grouping
 * variables, then resolves each pair through ReadPair against the sides it has just read.
 * ComputeComparisons should only get a request that ReadComparisons built, because it looks up
 * pair names in its means map with at(). Bad input throws UsageError, and doubtful input is a
 * console warning.
 */
#include "CliComparisons.h"

#include "CliErrors.h"
#include "Ratings.h"
#include "Study.h"
#include "TextRoutines.h"

#include <algorithm>

namespace {

// The option names are spelt once here and shared by ComparisonOptions, NamesComparisons,
// ReadComparisons and the pair error messages.
const QString kSide = QStringLiteral("side");
const QString kPattern = QStringLiteral("pattern");
const QString kGoZone = QStringLiteral("gozone");

// For error messages: {"A", "B"} gives "A, B", and an empty list gives "(none)" so the sentence
// still reads.
QString Listed(const QStringList& names) {
    return names.isEmpty() ? QStringLiteral("(none)") : names.join(QStringLiteral(", "));
}

// The rating variables as the rating store's header names them, which the means read: the ratings table is
// only built when its page is entered.
QStringList StoredVariables(const Study& study) {
    QStringList names;
    // The names are fields 2 to count+1 of the store's first line, so field 1 is skipped. With a
    // count of 2, fields 2 and 3 are read. With no count or no store the list is empty, and every
    // --side NAME=VARIABLE then fails with "one of (none)".
    const std::optional<int> count = RatingVariableCount(study);
    if (!count || study.RatingList.isEmpty())
        return names;
    for (int j = 1; j <= *count; ++j)
        names.append(FieldView(study.RatingList.first(), j + 1).toString());
    return names;
}

// "Service=Soins,Direction;Site=Site A": a subgroup called by its conditions.
QString ConditionsText(const Subgroup& subgroup) {
    // Names compare as plain text, so the same conditions typed in another order
    // ("Site=A;Service=B" against "Service=B;Site=A") make two subgroups.
    QStringList named;
    for (const SubgroupCondition& condition : subgroup.conditions)
        named.append(condition.variable + u'=' + condition.values.join(u','));
    return named.join(u';');
}

// "GROUPVAR=VALUE[,VALUE...]" of a side's subgroup.
SubgroupCondition ReadCondition(const QString& text, const QString& option, const Study& study,
                                Console& console) {
    // The split is at the first '=', so a value may itself hold '=': "Site=a=b" reads variable
    // Site with value "a=b".
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0)
        throw UsageError(QStringLiteral("--side %1: \"%2\" is not GROUPVAR=VALUE").arg(option, text));
    SubgroupCondition condition;
    condition.variable = text.left(equals).trimmed();
    const QStringList variables = GroupingVariables(study);
    // The trimmed variable must match one of GroupingVariables exactly. Otherwise the error lists
    // the ones that exist.
    if (!variables.contains(condition.variable))
        throw UsageError(QStringLiteral("--side %1: no grouping variable \"%2\"; one of %3")
                             .arg(option, condition.variable, Listed(variables)));
    // Empty pieces from doubled or trailing commas are dropped: "Site=A,,B," gives the values A
    // and B.
    for (const QString& value : text.mid(equals + 1).split(u',')) {
        if (!value.trimmed().isEmpty())
            condition.values.append(value.trimmed());
    }
    if (condition.values.isEmpty())
        throw UsageError(QStringLiteral("--side %1: %2 names no value").arg(option, condition.variable));
    // An unknown value only warns. The side is kept and simply matches no participant through that
    // value.
    const QStringList taken = GroupingValues(study, condition.variable);
    for (const QString& value : condition.values) {
        if (!taken.contains(value))
            console.Warn(QStringLiteral("--side %1: no participant has %2 \"%3\"; its values are %4")
                             .arg(option, condition.variable, value, Listed(taken)));
    }
    return condition;
}

// One --side: NAME=VARIABLE[:CONDITION[;CONDITION...]], or NAME alone for the project's side of that name.
Side ReadSide(const QString& option, const Study& study, Console& console) {
    const qsizetype equals = option.indexOf(u'=');
    // With no '=', the option is a lookup of a project side. The copy returned carries the
    // project's variable and subgroup unchecked.
    if (equals < 0) {
        const QString name = option.trimmed();
        const std::vector<Side>& kept = study.Comparisons.sides;
        const auto side =
            std::find_if(kept.begin(), kept.end(), [&name](const Side& s) { return s.name == name; });
        if (side == kept.end())
            throw UsageError(
                QStringLiteral(
                    "--side %1: the project has no side of that name; give NAME=VARIABLE[:GROUPVAR="
                    "VALUE,...]")
                    .arg(option));
        return *side;
    }
    Side side;
    // The name ends at the first '=', so a side name cannot hold '=' but may hold ','. ReadPair
    // deals with the comma.
    side.name = option.left(equals).trimmed();
    if (side.name.isEmpty())
        throw UsageError(QStringLiteral("--side %1: the side has no name; give NAME=VARIABLE").arg(option));
    const QString rest = option.mid(equals + 1);
    // Example "Imp=Importance:Site=A;Service=Soins" reads name Imp, variable Importance, then the
    // conditions "Site=A" and "Service=Soins". A variable cannot hold ':'.
    const qsizetype colon = rest.indexOf(u':');
    side.variable = (colon < 0 ? rest : rest.left(colon)).trimmed();
    const QStringList variables = StoredVariables(study);
    if (!variables.contains(side.variable))
        throw UsageError(QStringLiteral("--side %1: no rating variable \"%2\"; one of %3")
                             .arg(option, side.variable, Listed(variables)));
    if (colon < 0) {
        // With no ':' the side is rated by everyone.
        side.subgroup = Everyone();
        return side;
    }
    // Conditions are split on ';', so no value can hold one. Blank parts are skipped, so
    // "Imp=Importance:;" reads no condition and fails below.
    for (const QString& part : rest.mid(colon + 1).split(u';')) {
        if (!part.trimmed().isEmpty())
            side.subgroup.conditions.push_back(ReadCondition(part, option, study, console));
    }
    if (side.subgroup.conditions.empty())
        throw UsageError(QStringLiteral("--side %1: nothing after \":\"; give GROUPVAR=VALUE").arg(option));
    // The subgroup is called by its conditions, as typed: the same conditions are the same subgroup.
    side.subgroup.name = ConditionsText(side.subgroup);
    return side;
}

// Names are compared exactly, case and spaces included.
bool HasSide(const std::vector<Side>& sides, const QString& name) {
    return std::any_of(sides.begin(), sides.end(), [&name](const Side& s) { return s.name == name; });
}

QStringList NamesOf(const std::vector<Side>& sides) {
    QStringList names;
    for (const Side& side : sides)
        names.append(side.name);
    return names;
}

// "A,B": the comma that leaves a side's name on each side of it (a name may hold a comma).
SidePair ReadPair(const QString& optionName, const QString& text, const std::vector<Side>& sides) {
    // Each comma is tried as the split point. For "A,B,C" with sides "A,B" and "C", only the comma
    // after B leaves a side on each half. If sides "A" and "B,C" also existed, that would be two
    // readings, which is an error.
    std::vector<SidePair> readings;
    for (qsizetype comma = text.indexOf(u','); comma >= 0; comma = text.indexOf(u',', comma + 1)) {
        const QString first = text.left(comma).trimmed();
        const QString second = text.mid(comma + 1).trimmed();
        if (HasSide(sides, first) && HasSide(sides, second))
            readings.emplace_back(first, second);
    }
    if (readings.size() == 1)
        return readings.front();
    if (readings.size() > 1)
        throw UsageError(QStringLiteral("--%1 %2: the sides can be read more than one way; rename them")
                             .arg(optionName, text));
    // The error tells a missing comma apart from commas that give no valid split, and only the
    // second one lists the sides.
    if (!text.contains(u','))
        throw UsageError(QStringLiteral("--%1 %2: name two sides, as in A,B").arg(optionName, text));
    throw UsageError(QStringLiteral("--%1 %2: does not name two sides; the sides are %3")
                         .arg(optionName, text, Listed(NamesOf(sides))));
}

// The project's pairs that name two of its sides; the others are left out, with a warning.
std::vector<SidePair> KeptPairs(const std::vector<SidePair>& pairs, const std::vector<Side>& sides,
                                const QString& what, Console& console) {
    // Project pairs keep their order. A pair naming a side outside `sides` is dropped with a
    // warning instead of failing the command, because ComputeComparisons would otherwise hit a
    // missing name.
    std::vector<SidePair> kept;
    for (const SidePair& pair : pairs) {
        if (HasSide(sides, pair.first) && HasSide(sides, pair.second))
            kept.push_back(pair);
        else
            console.Warn(QStringLiteral("the project's %1 %2 / %3 names a side it does not have; left out")
                             .arg(what, pair.first, pair.second));
    }
    return kept;
}

} // namespace

std::vector<OptionRule> ComparisonOptions() {
    return {{kSide, true, true}, {kPattern, true, true}, {kGoZone, true, true}};
}

bool NamesComparisons(const CliArguments& arguments) {
    // One value of any of the three options counts. ExportCommand uses this to reject them for the
    // non-comparison tables.
    return arguments.Has(kSide) || arguments.Has(kPattern) || arguments.Has(kGoZone);
}

ComparisonRequest ReadComparisons(const CliArguments& arguments, const Study& study, Console& console) {
    ComparisonRequest request;
    const StudyComparisons& kept = study.Comparisons;
    if (arguments.Has(kSide)) {
        for (const QString& option : arguments.Values(kSide)) {
            Side side = ReadSide(option, study, console);
            // This also catches the same project side picked twice with --side NAME.
            if (HasSide(request.sides, side.name))
                throw UsageError(QStringLiteral("--side: two sides named \"%1\"").arg(side.name));
            request.sides.push_back(std::move(side));
        }
    } else {
        // Without --side, the project's sides are copied as they stand, with no check of their
        // variables.
        request.sides = kept.sides;
    }
    // Pairs are resolved against request.sides. When --side is given, --pattern and --gozone may
    // name only sides from the command line.
    if (arguments.Has(kPattern) || arguments.Has(kGoZone)) {
        for (const QString& text : arguments.Values(kPattern))
            request.patternMatches.push_back(ReadPair(kPattern, text, request.sides));
        for (const QString& text : arguments.Values(kGoZone))
            request.goZones.push_back(ReadPair(kGoZone, text, request.sides));
    } else if (!arguments.Has(kSide)) {
        request.patternMatches =
            KeptPairs(kept.patternMatches, request.sides, QStringLiteral("pattern match"), console);
        request.goZones = KeptPairs(kept.goZones, request.sides, QStringLiteral("go-zone"), console);
    }
    return request;
}

const Side& SideNamed(const ComparisonRequest& request, const QString& name) {
    // Finds a side by exact name, throwing UsageError rather than returning a reference to
    // nothing.
    const auto side = std::find_if(request.sides.begin(), request.sides.end(),
                                   [&name](const Side& s) { return s.name == name; });
    if (side == request.sides.end())
        throw UsageError(QStringLiteral("no side \"%1\"").arg(name));
    return *side;
}

ComparisonResults ComputeComparisons(const Study& study, const ComparisonRequest& request,
                                     const ClusterSummaryList& clusters) {
    ComparisonResults results;
    // « Tous » always comes first, even when no side uses it.
    results.subgroups.push_back(Everyone());
    for (const Side& side : request.sides) {
        Subgroup subgroup = side.subgroup;
        // A side can arrive with an unnamed subgroup. It is then named after its conditions, or
        // Everyone's name when it has none, so that the de-duplication below can compare it.
        if (subgroup.name.isEmpty())
            subgroup.name = subgroup.conditions.empty() ? Everyone().name : ConditionsText(subgroup);
        const auto named = [&subgroup](const Subgroup& s) { return s.name == subgroup.name; };
        // Subgroups are merged by name only. Two sides over "Site=A" give one "subgroups" entry
        // but still two means.
        if (std::none_of(results.subgroups.begin(), results.subgroups.end(), named))
            results.subgroups.push_back(std::move(subgroup));
        results.means.emplace(side.name, ComputeSideMeans(study, side, clusters));
    }
    // The pair names are looked up with at(), which throws std::out_of_range for a name that is
    // not among the sides. ReadPair and KeptPairs only let through pairs whose two names are
    // sides.
    for (const SidePair& pair : request.patternMatches)
        results.patternMatches.push_back(
            {pair, MatchPatterns(results.means.at(pair.first), results.means.at(pair.second), clusters)});
    for (const SidePair& pair : request.goZones)
        results.goZones.push_back(
            {pair, ComputeGoZone(results.means.at(pair.first), results.means.at(pair.second), clusters)});
    return results;
}

QString QuadrantKey(GoZoneQuadrant quadrant) {
    // Neither, and any value outside the four named ones, gives "none".
    switch (quadrant) {
    case GoZoneQuadrant::Go:
        return QStringLiteral("go");
    case GoZoneQuadrant::HighX:
        return QStringLiteral("x");
    case GoZoneQuadrant::HighY:
        return QStringLiteral("y");
    case GoZoneQuadrant::Neither:
        break;
    }
    return QStringLiteral("none");
}

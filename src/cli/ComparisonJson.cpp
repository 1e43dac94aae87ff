/*
 * Writes ComparisonResults as three members of a JSON object the caller has already begun:
 * subgroups, pattern_match and go_zone. WriteComparisonsJson writes each key and hands its value
 * to one writer per kind. Each writer opens and closes only its own object or array, so the caller
 * must open the enclosing object first and close it afterwards. Subgroup members are worked out
 * from the study at write time through MembersOf, and named by their participant-table name.
 */
#include "ComparisonJson.h"

#include "CliComparisons.h"
#include "JsonWriter.h"
#include "Study.h"
#include "TableColumns.h"

#include <cmath>

namespace {

void writeR(JsonWriter& json, const std::optional<double>& r) {
    // A missing r, or one that is NaN or infinite, is written as null, since JSON has no value for
    // either. The means below are written as they are.
    if (r && std::isfinite(*r))
        json.Double(*r);
    else
        json.Null();
}

void writeSubgroups(JsonWriter& json, const Study& study, const std::vector<Subgroup>& subgroups) {
    json.BeginObject();
    for (const Subgroup& subgroup : subgroups) {
        // The subgroup names become keys. ComputeComparisons keeps each name once, so no key
        // repeats.
        json.Key(subgroup.name.toStdString());
        json.BeginArray();
        for (const int participant : MembersOf(study, subgroup))
            json.String(study.UGrid.Cells(ParticipantColumn::kName, participant));
        json.EndArray();
    }
    json.EndObject();
}

void writePatternMatch(JsonWriter& json, const PatternMatchResult& result) {
    json.BeginObject();
    json.Key("left");
    json.String(result.sides.first);
    json.Key("right");
    json.String(result.sides.second);
    json.Key("clusters");
    json.BeginArray();
    for (const PatternMatchCluster& cluster : result.match.clusters) {
        json.BeginObject();
        json.Key("name");
        json.String(cluster.name);
        json.Key("left");
        json.Double(cluster.left);
        json.Key("right");
        json.Double(cluster.right);
        json.Key("n_left");
        json.Integer(cluster.leftStatements);
        json.Key("n_right");
        json.Integer(cluster.rightStatements);
        json.EndObject();
    }
    json.EndArray();
    json.Key("r");
    writeR(json, result.match.r);
    json.EndObject();
}

void writeGoZone(JsonWriter& json, const GoZoneResult& result) {
    json.BeginObject();
    json.Key("x");
    json.String(result.sides.first);
    json.Key("y");
    json.String(result.sides.second);
    json.Key("x_mean");
    json.Double(result.zone.xMean);
    json.Key("y_mean");
    json.Double(result.zone.yMean);
    json.Key("statements");
    json.BeginArray();
    for (const GoZoneStatement& statement : result.zone.statements) {
        json.BeginObject();
        json.Key("no");
        // This is the statement number as GoZoneStatement holds it, which the statements' "no" in
        // the JSON follows.
        json.Integer(statement.statement);
        json.Key("x");
        json.Double(statement.x);
        json.Key("y");
        json.Double(statement.y);
        json.Key("zone");
        json.String(QuadrantKey(statement.quadrant));
        json.EndObject();
    }
    json.EndArray();
    json.Key("r");
    writeR(json, result.zone.r);
    json.EndObject();
}

} // namespace

void WriteComparisonsJson(JsonWriter& json, const Study& study, const ComparisonResults& results) {
    json.Key("subgroups");
    writeSubgroups(json, study, results.subgroups);
    json.Key("pattern_match");
    json.BeginArray();
    for (const PatternMatchResult& result : results.patternMatches)
        writePatternMatch(json, result);
    json.EndArray();
    json.Key("go_zone");
    json.BeginArray();
    for (const GoZoneResult& result : results.goZones)
        writeGoZone(json, result);
    json.EndArray();
}

/*
 * Writes a StudyQuality through a JsonWriter as the member "quality". WriteQualityJson starts with
 * Key, so the caller must already be inside an open object, and it leaves that object open. Each
 * helper writes one figure, and writeValue turns a missing or non-finite figure into null. The
 * silhouette and replay sections both walk clusterGuide in the same order, so the key K under
 * silhouette matches the replay entry whose k is K.
 */
#include "QualityJson.h"

#include "JsonWriter.h"
#include "StudyQuality.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

void writeValue(JsonWriter& json, const std::optional<double>& value) {
    // An absent figure and a non-finite one both become null.
    if (value && std::isfinite(*value))
        json.Double(*value);
    else
        json.Null();
}

void writeSortChecks(JsonWriter& json, const StudyQuality& quality) {
    json.BeginArray();
    for (const SortCheck& check : quality.sortChecks) {
        // Participants with no warnings are skipped, so the array lists only sorts that have
        // something to report.
        if (check.warnings.empty())
            continue;
        json.BeginObject();
        json.Key("participant");
        json.String(check.participant);
        json.Key("warnings");
        json.BeginArray();
        for (const SortWarning warning : check.warnings)
            json.String(SortWarningText(warning, quality.statements));
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
}

void writeAgreement(JsonWriter& json, const SorterAgreements& agreement) {
    json.BeginArray();
    for (const SorterAgreement& sorter : agreement.sorters) {
        json.BeginObject();
        json.Key("participant");
        json.String(sorter.participant);
        json.Key("r");
        writeValue(json, sorter.r);
        json.Key("flagged");
        json.Boolean(sorter.flagged);
        json.EndObject();
    }
    json.EndArray();
}

void writeReliability(JsonWriter& json, const std::optional<SplitHalfReliability>& reliability) {
    // With no figure, null stands where the object would be.
    if (!reliability) {
        json.Null();
        return;
    }
    json.BeginObject();
    json.Key("mean_r");
    writeValue(json, reliability->meanR);
    json.Key("spearman_brown");
    writeValue(json, reliability->spearmanBrown);
    json.Key("splits");
    json.Integer(reliability->splits);
    json.Key("seed");
    json.Integer(reliability->seed);
    json.EndObject();
}

} // namespace

void WriteQualityJson(JsonWriter& json, const StudyQuality& quality) {
    json.Key("quality");
    json.BeginObject();
    json.Key("sort_checks");
    writeSortChecks(json, quality);
    json.Key("individual_to_total");
    writeAgreement(json, quality.agreement);
    json.Key("split_half_sorts");
    writeReliability(json, quality.sortReliability);
    json.Key("split_half_ratings");
    json.BeginObject();
    for (const RatingReliability& variable : quality.ratingReliability) {
        // Each rating variable's name becomes a key, converted to UTF-8 and then escaped by Key.
        json.Key(variable.variable.toStdString());
        writeReliability(json, variable.reliability);
    }
    json.EndObject();
    json.Key("map_stress");
    writeValue(json, quality.mapStress);
    json.Key("map_r");
    writeValue(json, quality.mapR);
    json.Key("silhouette");
    json.BeginObject();
    for (const ClusterCountStep& step : quality.clusterGuide) {
        // The cluster count becomes the key as text, so 5 clusters gives "5". The width goes
        // through Double, which writes a non-finite value as null.
        json.Key(std::to_string(step.clusters));
        json.Double(step.silhouette);
    }
    json.EndObject();
    json.Key("replay");
    json.BeginArray();
    for (const ClusterCountStep& step : quality.clusterGuide) {
        json.BeginObject();
        json.Key("k");
        json.Integer(step.clusters);
        json.Key("merged");
        json.BeginArray();
        // The merged array always holds two inner arrays, kept first and then absorbed. For
        // example, kept {1,4} and absorbed {2} give "merged":[[1,4],[2]].
        for (const std::vector<int>* cluster : {&step.kept, &step.absorbed}) {
            json.BeginArray();
            for (const int statement : *cluster)
                json.Integer(statement);
            json.EndArray();
        }
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    // Closes only the "quality" object; the enclosing object stays open for the caller.
    json.EndObject();
}

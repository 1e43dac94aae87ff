#pragma once

#include <cstdint>

class IniFile;
struct Study;

// How the study-quality figures draw their random splits: the seed of the generator and how many splits each
// reliability averages. Kept in the project's options file, so that the same project gives the same figures.
struct QualityOptions {
    std::uint32_t seed = 1;
    int splits = 100;
    bool operator==(const QualityOptions&) const = default;
};

// The options as the project keeps them (section "Quality" of its options file); absent or unreadable keys
// take the defaults, and a number of splits is brought into 1..10000.
QualityOptions ReadQualityOptions(const IniFile& options);
void WriteQualityOptions(IniFile& options, const QualityOptions& quality);

// The options the study's options file holds; the defaults when it cannot be read.
QualityOptions StudyQualityOptions(const Study& study);

#include "QualityOptions.h"

#include "IniFile.h"
#include "Study.h"

#include <QString>

#include <algorithm>
#include <exception>

// The keys and values are the file's, not the user's language.

namespace {

const QString Section = QStringLiteral("Quality");
const QString SeedKey = QStringLiteral("Seed");
const QString SplitsKey = QStringLiteral("Splits");

// Beyond this the figures no longer move, and a typing slip should not stall the report.
constexpr int kMaxSplits = 10000;

} // namespace

QualityOptions ReadQualityOptions(const IniFile& options) {
    QualityOptions quality;
    bool ok = false;
    const uint seed = options.ReadString(Section, SeedKey, QString()).trimmed().toUInt(&ok);
    if (ok)
        quality.seed = seed;
    const qlonglong splits = options.ReadString(Section, SplitsKey, QString()).trimmed().toLongLong(&ok);
    if (ok)
        quality.splits = static_cast<int>(std::clamp<qlonglong>(splits, 1, kMaxSplits));
    return quality;
}

void WriteQualityOptions(IniFile& options, const QualityOptions& quality) {
    options.WriteString(Section, SeedKey, QString::number(quality.seed));
    options.WriteInteger(Section, SplitsKey, quality.splits);
}

QualityOptions StudyQualityOptions(const Study& study) {
    try {
        return ReadQualityOptions(IniFile::Load(study.OptionsFile));
    } catch (const std::exception&) {
        // No options file yet, or one that cannot be read: the defaults, as for the statement map.
        return QualityOptions{};
    }
}

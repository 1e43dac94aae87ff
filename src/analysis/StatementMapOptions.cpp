#include "StatementMap.h"

#include "IniFile.h"

#include <QString>

#include <algorithm>
#include <cmath>

// The statement map's options in the project's options file. The keys and values are the file's, not the
// user's language: the method is written "ordinal" or "ratio", numbers with a point.

namespace {

const QString Section = QStringLiteral("PointMap");
const QString MethodKey = QStringLiteral("Method");
const QString StartsKey = QStringLiteral("Starts");
const QString SeedKey = QStringLiteral("Seed");
const QString MaxIterationsKey = QStringLiteral("MaxIterations");
const QString ToleranceKey = QStringLiteral("Tolerance");

// A whole number brought into [low, high]; `fallback` when the text is none (absent, empty, not a number).
int clampedInteger(const QString& text, int low, int high, int fallback) {
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    return ok ? static_cast<int>(std::clamp<qlonglong>(value, low, high)) : fallback;
}

} // namespace

StatementMapOptions ReadStatementMapOptions(const IniFile& options) {
    StatementMapOptions map;
    const QString method = options.ReadString(Section, MethodKey, QString()).trimmed().toLower();
    if (method == u"ordinal")
        map.method = StatementMapMethod::Ordinal;
    else if (method == u"ratio")
        map.method = StatementMapMethod::Ratio;

    map.randomStarts =
        clampedInteger(options.ReadString(Section, StartsKey, QString()), 0, 100, map.randomStarts);
    map.maxIterations = clampedInteger(options.ReadString(Section, MaxIterationsKey, QString()), 1, 100000,
                                       map.maxIterations);

    bool ok = false;
    const uint seed = options.ReadString(Section, SeedKey, QString()).trimmed().toUInt(&ok);
    if (ok)
        map.seed = seed;

    // Written with a point; a comma is read as well, like every number the program reads back.
    QString tolerance = options.ReadString(Section, ToleranceKey, QString()).trimmed();
    tolerance.replace(u',', u'.');
    const double value = tolerance.toDouble(&ok);
    if (ok && std::isfinite(value) && value >= 0.0)
        map.tolerance = value;
    return map;
}

void WriteStatementMapOptions(IniFile& options, const StatementMapOptions& map) {
    options.WriteString(Section, MethodKey,
                        map.method == StatementMapMethod::Ratio ? QStringLiteral("ratio")
                                                                : QStringLiteral("ordinal"));
    options.WriteInteger(Section, StartsKey, map.randomStarts);
    options.WriteString(Section, SeedKey, QString::number(map.seed));
    options.WriteInteger(Section, MaxIterationsKey, map.maxIterations);
    // 17 significant digits read back as the same double.
    options.WriteString(Section, ToleranceKey, QString::number(map.tolerance, 'g', 17));
}

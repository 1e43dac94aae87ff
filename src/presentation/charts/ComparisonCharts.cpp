#include "ComparisonCharts.h"

#include "DecimalFormat.h"
#include "StatementMapChart.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// A side's name as a quadrant's name holds it: a long one would not fit in the quadrant's corner.
QString ShortSideName(const QString& name, const QString& letter) {
    const QString shortened = ShortStatementText(name);
    return shortened.isEmpty() ? letter : shortened;
}

} // namespace

QString CorrelationText(const std::optional<double>& r) {
    if (!r || !std::isfinite(*r))
        return QCoreApplication::translate("ComparisonCharts", "r = —");
    return QCoreApplication::translate("ComparisonCharts", "r = %1").arg(FormatTwoDecimals(*r));
}

QString GoZoneQuadrantName(GoZoneQuadrant quadrant, const QString& xName, const QString& yName) {
    switch (quadrant) {
    case GoZoneQuadrant::Go:
        return QCoreApplication::translate("ComparisonCharts", "Go");
    case GoZoneQuadrant::HighX:
        return QCoreApplication::translate("ComparisonCharts", "%1 seulement")
            .arg(ShortSideName(xName, QStringLiteral("X")));
    case GoZoneQuadrant::HighY:
        return QCoreApplication::translate("ComparisonCharts", "%1 seulement")
            .arg(ShortSideName(yName, QStringLiteral("Y")));
    case GoZoneQuadrant::Neither:
        break;
    }
    return QCoreApplication::translate("ComparisonCharts", "Ni l'un ni l'autre");
}

QFont ComparisonChartFont(int pixels, bool bold) {
    QFont font;
    // Verdana where it is installed, else the nearest sans face, as on the bar chart.
    font.setFamilies(
        {QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

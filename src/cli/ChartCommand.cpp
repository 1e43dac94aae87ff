/*
 * Implements the chart command, which draws one visualiser chart to a picture file and can also
 * write a JSON account of where the chart placed its parts. ChartCommand checks every option
 * before opening the project: the chart, the format taken from --format or from the output's
 * extension, the resolution, the size, the variable and the comparison sides. It then runs the
 * clustering steps if the project has no adjusted table, builds the ChartModel for the chosen
 * chart and writes it with WriteChartFile. PlaceChart and layoutJson produce the layout into a
 * PendingFile, which is committed only after the picture is written.
 */
#include "ChartLayoutReport.h"
#include "ChartPictures.h"
#include "CliArguments.h"
#include "CliCommands.h"
#include "CliComparisons.h"
#include "CliDialogs.h"
#include "CliErrors.h"
#include "CliProject.h"
#include "CliStatementMap.h"
#include "ClusteringSteps.h"
#include "GoZoneChart.h"
#include "JsonWriter.h"
#include "LadderChart.h"
#include "NotebookRules.h"
#include "PendingFile.h"
#include "StatementMapChart.h"
#include "VisualiserCharts.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QString ChartHelp() {
    return QStringLiteral(
        "usage: tessaro-cli chart FILE.tsp --chart bar|map2d|map3d|pointmap|ladder|gozone --output OUT\n"
        "                         [--format F] [--dpi N] [--variable N] [--size WxH] [--locale NAME]\n"
        "                         [--layout FILE.json] [--side S]... [--pattern A,B] [--gozone X,Y]\n"
        "                         [--own-scales]\n"
        "\n"
        "Draws a chart of \"Visualiser\" as the window shows it, with the chart options the project keeps:\n"
        "  bar       \"Fréquences\", one bar per cluster, the largest value at the top\n"
        "  map2d     \"Carte 2-D\", the clusters placed by the 2-D map\n"
        "  map3d     \"Carte 3-D\", the clusters placed by the 3-D map\n"
        "  pointmap  the statement map: each statement a point with its number, in its cluster's colour,\n"
        "            placed by the scaling of the sorts (with the options the project keeps), each cluster\n"
        "            a light region around its statements, named\n"
        "  ladder    the pattern match between two sides as a ladder graph: side A's axis at the left, B's "
        "at\n"
        "            the right, each cluster a line in its colour from its mean on A to its mean on B, "
        "named\n"
        "            at both ends, r in the title (clusters without a mean on both sides are not drawn; a\n"
        "            warning names them)\n"
        "  gozone    the go-zone of side X against side Y: each statement a numbered point in its cluster's\n"
        "            colour at (mean on X, mean on Y), the split lines at the means, the four quadrants\n"
        "            shaded and named (\"Go\": both above), r in the title\n"
        "The sides and pairs come from --side, --pattern and --gozone as for analyze (see tessaro-cli "
        "analyze\n"
        "--help), else from the project: ladder draws the first pattern match, gozone the first go-zone.\n"
        "The clusters are those of the project's adjusted table; a project without one is analysed first "
        "with\n"
        "the default number of clusters, as analyze does (the file is not changed).\n"
        "\n"
        "The extension of OUT chooses the format: .bmp .png .jpg .jpeg .wmf .emf .svg .pdf, unless --format\n"
        "names it. SVG and PDF keep the chart's lines and text as such, for publications.\n"
        "\n"
        "  --format F     the picture's format whatever OUT's extension: bmp, png, jpg, jpeg, wmf, emf, svg\n"
        "                 or pdf\n"
        "  --dpi N        the resolution of a PNG picture, 96 to 600; 96 by default. The picture is N/96\n"
        "                 times the size each way, its text and lines too\n"
        "  --variable N   the chart's variable, by number from 1 or by name: the rating variables, then\n"
        "                 \"Nb énoncés\"; the first by default. It orders the bars and sizes the bubbles\n"
        "                 (not for pointmap, whose points are all alike).\n"
        "  --size WxH     the chart's size in pixels, 16 to 8000 each way; 800x600 by default\n"
        "  --locale NAME  the locale of the axis labels; the environment's by default\n"
        "  --own-scales   ladder: each axis spans its own side's means rather than both on one scale\n"
        "  --layout FILE  also writes, as JSON, where the chart placed its parts, in pixels of the picture:\n"
        "                 {\"canvas\": [w, h], \"plot\": [x, y, w, h], \"bubbles\": [{\"cluster\", \"x\", "
        "\"y\",\n"
        "                 \"radius\", \"value\", \"colour\": \"#rrggbb\"}], \"bars\": [{\"cluster\", "
        "\"rect\",\n"
        "                 \"value\", \"colour\"}], \"labels\": [{\"text\", \"rect\"}], \"legend\", "
        "\"title\"}.\n"
        "                 Every chart writes every key: bubbles on the maps (on map3d where they land on\n"
        "                 the picture; on pointmap one per statement, and the clusters' names among the\n"
        "                 labels), bars on the bar chart, empty lists where there are none; legend\n"
        "                 (the maps' bubble-size key) and title are null when the chart shows none. On map3d "
        "the plot is the rectangle\n"
        "                 the turned box covers. On ladder the bubbles are the lines' ends (side A's, then\n"
        "                 B's; value: the mean), the labels the clusters' names, the plot the rectangle\n"
        "                 between the two axes; on gozone one bubble per statement plotted, and the\n"
        "                 quadrants' names among the labels\n");
}

namespace {

// The six values of --chart; IsComparison picks out Ladder and GoZone, the two charts built from a
// pair of sides.
enum class Chart { Bar, Map2D, Map3D, PointMap, Ladder, GoZone };

// Only the exact lower-case names match, so "Bar" is rejected.
Chart chartNamed(const QString& name) {
    if (name == QLatin1String("bar"))
        return Chart::Bar;
    if (name == QLatin1String("map2d"))
        return Chart::Map2D;
    if (name == QLatin1String("map3d"))
        return Chart::Map3D;
    if (name == QLatin1String("pointmap"))
        return Chart::PointMap;
    if (name == QLatin1String("ladder"))
        return Chart::Ladder;
    if (name == QLatin1String("gozone"))
        return Chart::GoZone;
    throw InputError(
        QStringLiteral("--chart: unknown chart \"%1\"; one of bar, map2d, map3d, pointmap, ladder, gozone")
            .arg(name));
}

bool IsComparison(Chart chart) {
    return chart == Chart::Ladder || chart == Chart::GoZone;
}

// The format whose own extension `name` is, in any case.
std::optional<ChartFileFormat> formatOfExtension(const QString& name) {
    // The filter index is cast to the enum, so this relies on ChartFileFormat's values running
    // from 0 in the order of ChartFileFilters; the first extension that matches in any case wins.
    for (int filter = 0; filter < ChartFileFilters().size(); ++filter) {
        const auto format = static_cast<ChartFileFormat>(filter);
        if (ChartFileExtension(format).compare(name, Qt::CaseInsensitive) == 0)
            return format;
    }
    return std::nullopt;
}

// "bmp, wmf, …" or ".bmp .wmf …", in the order of the save dialog's filters.
QString formatNames(const QString& prefix, const QString& separator) {
    // The same loop as formatOfExtension, so the names offered in an error are exactly the ones
    // accepted.
    QStringList names;
    for (int filter = 0; filter < ChartFileFilters().size(); ++filter)
        names << prefix + ChartFileExtension(static_cast<ChartFileFormat>(filter));
    return names.join(separator);
}

ChartFileFormat formatNamed(const QString& name) {
    // --format takes an extension as it stands, as in "png" or "PNG", compared with the format's
    // own extension text.
    if (const std::optional<ChartFileFormat> format = formatOfExtension(name))
        return *format;
    throw InputError(QStringLiteral("--format: unknown format \"%1\"; one of %2")
                         .arg(name, formatNames(QString(), QStringLiteral(", "))));
}

ChartFileFormat formatOfName(const QString& path) {
    // QFileInfo::suffix is the text after the last dot, so "chart.v2.PNG" gives png, and a name
    // without a dot has an empty suffix and fails here.
    if (const std::optional<ChartFileFormat> format = formatOfExtension(QFileInfo(path).suffix()))
        return *format;
    throw InputError(
        QStringLiteral("--output: %1 has no picture extension; one of %2 (or name the format with --format)")
            .arg(path, formatNames(QStringLiteral("."), QStringLiteral(" "))));
}

// Only a PNG picture is written at a resolution of its own; the vector formats have none, and the other
// pictures are the chart's pixels as the window shows them.
int dpiOption(const std::optional<QString>& value, ChartFileFormat format) {
    if (!value)
        return kChartScreenDpi;
    // The range is checked before the format, so --dpi 700 on an SVG reports the range. A --dpi
    // given at the default value on a non-PNG format is still refused, because only the option's
    // presence matters.
    const int dpi = ParseIntegerOption(QStringLiteral("dpi"), *value, kChartScreenDpi, kChartMaximumDpi);
    if (format != ChartFileFormat::Png)
        throw InputError(QStringLiteral("--dpi: only a PNG picture has a resolution; this one is %1")
                             .arg(ChartFileExtension(format)));
    return dpi;
}

QSize parseSize(const QString& text) {
    // The same pattern as the card grid; each side is held to 16..8000, so "8001x600" matches but
    // fails on its range.
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d+)\\s*[xX]\\s*(\\d+)\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        throw InputError(QStringLiteral("--size: \"%1\" is not width x height, as in 800x600").arg(text));
    return {ParseIntegerOption(QStringLiteral("size"), match.captured(1), 16, 8000),
            ParseIntegerOption(QStringLiteral("size"), match.captured(2), 16, 8000)};
}

// Variable `text` of the chart lists, by number from 1 or by name; 0-based.
int variableIndex(const QStringList& variables, const QString& text) {
    // A name is tried first, so a variable whose name is itself a number is found by name before
    // the text is read as a position.
    if (const qsizetype byName = variables.indexOf(text); byName >= 0)
        return static_cast<int>(byName);
    bool isNumber = false;
    // toInt only tests whether the text is a number. ParseIntegerOption reads it again within
    // 1..variables.size(), and the result is made 0-based: "3" gives 2.
    text.toInt(&isNumber);
    if (isNumber)
        return ParseIntegerOption(QStringLiteral("variable"), text, 1, static_cast<int>(variables.size())) -
               1;
    throw InputError(QStringLiteral("--variable: no variable \"%1\"; one of %2")
                         .arg(text, variables.join(QStringLiteral(", "))));
}

// A rectangle is written as [x, y, width, height], not as two corners.
void writeRect(JsonWriter& json, const QRectF& rect) {
    json.BeginArray();
    for (const double value : {rect.x(), rect.y(), rect.width(), rect.height()})
        json.Double(value);
    json.EndArray();
}

// Writes null for an absent rectangle, so the legend and title keys appear even when the chart has
// neither.
void writeOptionalRect(JsonWriter& json, const std::optional<QRectF>& rect) {
    if (rect)
        writeRect(json, *rect);
    else
        json.Null();
}

// Keys are written in a fixed order: canvas, plot, bubbles, bars, labels, legend, title. Every
// list is written even when empty, so all charts give the same shape. Colours use QColor's #rrggbb
// form, which drops any alpha.
QByteArray layoutJson(const ChartPlacement& placement) {
    JsonWriter json;
    json.BeginObject();
    json.Key("canvas");
    json.BeginArray();
    // The canvas is written as whole numbers; every other coordinate is written as a double.
    json.Integer(placement.canvas.width());
    json.Integer(placement.canvas.height());
    json.EndArray();
    json.Key("plot");
    writeRect(json, placement.plot);
    json.Key("bubbles");
    json.BeginArray();
    for (const PlacementBubble& bubble : placement.bubbles) {
        json.BeginObject();
        json.Key("cluster");
        json.String(bubble.cluster);
        json.Key("x");
        json.Double(bubble.centre.x());
        json.Key("y");
        json.Double(bubble.centre.y());
        json.Key("radius");
        json.Double(bubble.radius);
        json.Key("value");
        json.Double(bubble.value);
        json.Key("colour");
        json.String(bubble.colour.name(QColor::HexRgb));
        json.EndObject();
    }
    json.EndArray();
    json.Key("bars");
    json.BeginArray();
    for (const PlacementBar& bar : placement.bars) {
        json.BeginObject();
        json.Key("cluster");
        json.String(bar.cluster);
        json.Key("rect");
        writeRect(json, bar.rect);
        json.Key("value");
        json.Double(bar.value);
        json.Key("colour");
        json.String(bar.colour.name(QColor::HexRgb));
        json.EndObject();
    }
    json.EndArray();
    json.Key("labels");
    json.BeginArray();
    for (const PlacementLabel& label : placement.labels) {
        json.BeginObject();
        json.Key("text");
        json.String(label.text);
        json.Key("rect");
        writeRect(json, label.rect);
        json.EndObject();
    }
    json.EndArray();
    json.Key("legend");
    writeOptionalRect(json, placement.legend);
    json.Key("title");
    writeOptionalRect(json, placement.title);
    json.EndObject();
    return json.Text();
}

} // namespace

namespace {

// The comparison a ladder or a go-zone draws: the first pair of its kind asked, with only that pair kept.
ComparisonRequest comparedPair(ComparisonRequest request, Chart chart) {
    // The request is taken by value and only the copy is edited. The list of the chart's own kind
    // keeps only its first pair and the other kind's list is emptied, so ComputeComparisons later
    // works out just the pair drawn. With no pair of the chart's kind, whether from the options or
    // from the project, the command line is at fault.
    const bool ladder = chart == Chart::Ladder;
    std::vector<SidePair>& pairs = ladder ? request.patternMatches : request.goZones;
    if (pairs.empty())
        throw UsageError(ladder
                             ? QStringLiteral("--chart ladder draws a pattern match: give --side and "
                                              "--pattern A,B, or keep one in the project")
                             : QStringLiteral("--chart gozone draws a go-zone: give --side and --gozone X,Y, "
                                              "or keep one in the project"));
    pairs.resize(1);
    (ladder ? request.goZones : request.patternMatches).clear();
    return request;
}

} // namespace

int ChartCommand(const QStringList& args, Console& console) {
    // The chart's own options; the shared comparison options are appended below so that a single
    // parse accepts both sets.
    std::vector<OptionRule> options{
        {QStringLiteral("chart")},  {QStringLiteral("output")},   {QStringLiteral("format")},
        {QStringLiteral("dpi")},    {QStringLiteral("variable")}, {QStringLiteral("size")},
        {QStringLiteral("locale")}, {QStringLiteral("layout")},   {QStringLiteral("own-scales"), false}};
    for (const OptionRule& rule : ComparisonOptions())
        options.push_back(rule);
    const CliArguments arguments = CliArguments::Parse(args, options, 1, 1);
    if (arguments.HelpRequested()) {
        console.Print(ChartHelp());
        return kExitSuccess;
    }
    const QString path = arguments.Positional().first();
    const Chart chart = chartNamed(arguments.Required(QStringLiteral("chart")));
    const QString output = arguments.Required(QStringLiteral("output"));
    const std::optional<QString> formatOption = arguments.Value(QStringLiteral("format"));
    // When --format is given, OUT may have any name; without it, an output name with an unknown
    // extension fails here.
    const ChartFileFormat format = formatOption ? formatNamed(*formatOption) : formatOfName(output);
    // The format must be settled first, because the resolution is refused for every format but
    // PNG.
    const int dpi = dpiOption(arguments.Value(QStringLiteral("dpi")), format);
    const std::optional<QString> sizeOption = arguments.Value(QStringLiteral("size"));
    const QSize size = sizeOption ? parseSize(*sizeOption) : QSize(800, 600);
    const std::optional<QString> variableOption = arguments.Value(QStringLiteral("variable"));
    // Each option that applies only to some charts is refused for the others rather than ignored,
    // still before the project is read.
    if (variableOption && (chart == Chart::PointMap || IsComparison(chart)))
        throw UsageError(QStringLiteral("--variable applies to bar, map2d and map3d only"));
    if (NamesComparisons(arguments) && !IsComparison(chart))
        throw UsageError(QStringLiteral("--side, --pattern and --gozone apply to ladder and gozone only"));
    const bool ownScales = arguments.Has(QStringLiteral("own-scales"));
    if (ownScales && chart != Chart::Ladder)
        throw UsageError(QStringLiteral("--own-scales applies to ladder only"));
    // Set before any chart is built, since the axis labels are formatted in this locale.
    UseLocale(arguments.Value(QStringLiteral("locale")));

    CliDialogs dialogs(console);
    CliProject project(path, dialogs);
    Study& study = project.study;
    AnalysisState& analysis = *project.analysis;
    // A wrong side or pair is told before the analysis runs.
    std::optional<ComparisonRequest> request;
    // request is set only for ladder and gozone, and only those cases of the switch read it.
    if (IsComparison(chart))
        request = comparedPair(ReadComparisons(arguments, study, console), chart);
    VisualiserCharts charts;
    // Loads the chart options kept in the project into charts before any Show call draws with
    // them.
    ApplyOptionsFile(charts, study);
    // Without an adjusted table, the clustering steps run with no cluster count given (nullopt). A
    // failure becomes an InputError that joins the path with the text the Holding hands back
    // through TakeLast.
    if (!study.AdjustedTablePresent) {
        CliDialogs::Holding holding(dialogs);
        if (!RunClusteringSteps(study, analysis, std::nullopt, dialogs))
            throw InputError(QStringLiteral("%1: %2").arg(path, holding.TakeLast()));
    }
    // The variable is resolved after the possible clustering, against ChartVariables of the study;
    // without --variable it is index 0.
    const int item = variableOption ? variableIndex(ChartVariables(study), *variableOption) : 0;

    // Entering "Visualiser": the bar chart on the first variable orders the clusters the maps are computed
    // in.
    ShowClusterBarchart(study, analysis, charts.bar, 0);
    // model starts on the bar chart and each case points it elsewhere. pointMap and comparison are
    // declared outside the switch so the pointer stays valid until the picture and layout are
    // written.
    const ChartModel* model = &charts.bar;
    ChartModel pointMap;
    ChartModel comparison;
    switch (chart) {
    case Chart::Bar:
        // The bar case calls again with the chosen variable; when item is 0 it simply draws the
        // same chart a second time.
        ShowClusterBarchart(study, analysis, charts.bar, item);
        break;
    case Chart::Map2D:
        ShowMap2D(study, analysis, charts.map2d, item);
        model = &charts.map2d;
        break;
    case Chart::Map3D:
        ShowMap3D(study, analysis, charts.map3d, item);
        model = &charts.map3d;
        break;
    case Chart::PointMap: {
        const StatementMapResult result = ComputeProjectStatementMap(study);
        // A statement map that cannot be computed fails with its message reduced to one line.
        if (!result.map)
            throw InputError(QStringLiteral("%1: %2").arg(path, OneLine(result.message)));
        // As the window first shows it: points alike, numbered, the clusters as regions.
        pointMap =
            StatementMapChart(*result.map, StatementTexts(study), BuildClusterSummaryList(study.CGrid2));
        model = &pointMap;
        break;
    }
    case Chart::Ladder:
    case Chart::GoZone: {
        const ClusterSummaryList clusters = BuildClusterSummaryList(study.CGrid2);
        const ComparisonResults results = ComputeComparisons(study, *request, clusters);
        if (chart == Chart::Ladder) {
            const PatternMatchResult& match = results.patternMatches.front();
            // Clusters left out of the match are only warned about; the ladder is still drawn with
            // the rest.
            if (!match.match.leftOut.isEmpty())
                console.Warn(QStringLiteral("not drawn, without a mean on both sides: %1")
                                 .arg(match.match.leftOut.join(QStringLiteral(", "))));
            // LadderChartOptions receives the inverse of --own-scales, so by default both axes
            // share one scale.
            comparison = LadderChart(match.match, clusters, match.sides.first, match.sides.second,
                                     LadderChartOptions{!ownScales});
        } else {
            const GoZoneResult& zone = results.goZones.front();
            comparison = GoZoneChart(zone.zone, clusters, zone.sides.first, zone.sides.second);
        }
        model = &comparison;
        break;
    }
    }
    // The layout is complete, in its temporary file, before the picture is written, and takes its place
    // only once the picture has: a failed command leaves neither.
    const std::optional<QString> layoutPath = arguments.Value(QStringLiteral("layout"));
    std::optional<PendingFile> layoutFile;
    if (layoutPath) {
        // A PNG picture at a higher resolution is the chart of the screen magnified.
        const double scale =
            format == ChartFileFormat::Png ? dpi / static_cast<double>(kChartScreenDpi) : 1.0;
        layoutFile.emplace(*layoutPath, layoutJson(PlaceChart(*model, size, scale)));
    }
    // dpi stays kChartScreenDpi unless a PNG picture asked for more.
    WriteChartFile(*model, size, format, output, dpi);
    if (layoutFile)
        layoutFile->Commit();
    console.PrintLine(QStringLiteral("written: %1").arg(QDir::toNativeSeparators(output)));
    if (layoutPath)
        console.PrintLine(QStringLiteral("layout: %1").arg(QDir::toNativeSeparators(*layoutPath)));
    return kExitSuccess;
}

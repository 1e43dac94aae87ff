/*
 * Builds the whole quality report as one HTML string: the title, project and date, then the
 * summary, the sort checks, the agreement of each sorter, the reliability, the statement map and
 * the cluster count, always in that order. Each section is a function that returns its own
 * fragment, and most of them fill a ReportTable row by row. Charts come from QualityReportCharts,
 * and the caller's ReportImageSource decides what each picture's src holds. Numbers go through
 * whole and ReportDecimals in the current QLocale, and text is escaped before it enters the
 * markup.
 */
#include "QualityReportMarkup.h"

#include "DecimalFormat.h"
#include "QualityReport.h"
#include "SideMeans.h"
#include "SortChecks.h"
#include "Study.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <set>

namespace {

// Stands for any missing value: an absent optional, a non-finite number, or a section with nothing
// in it.
const QString kNone = QStringLiteral("—");
const QString kHeaderShade = QStringLiteral("#ececec");
// The rows of the sorters to check: a light shade of their bars' colour.
const QString kFlagShade = QStringLiteral("#fbe3d2");

// Translated text and study data (participant names, variable names) always pass through here
// first; table cells are inserted as HTML, so a caller that forgets this lets a name such as "a<b"
// break the markup.
QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// Whole numbers without grouping, so that 1234 reads "1234" and not "1 234" in a French locale, as
// counts and seeds do in the tables.
QString whole(qint64 value) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value);
}

// An absent value gives kNone here, and a present but non-finite one gives kNone in
// ReportDecimals, so every cell that holds a number shows the same dash.
QString decimals(const std::optional<double>& value, int count) {
    return value ? ReportDecimals(*value, count) : kNone;
}

// The level fills both %1 tags; the text is escaped, so callers pass plain text.
QString heading(int level, const QString& text) {
    return QStringLiteral("<h%1>%2</h%1>\n").arg(level).arg(escaped(text));
}

QString paragraph(const QString& text) {
    return QStringLiteral("<p>%1</p>\n").arg(escaped(text));
}

// A table of the report: cells are HTML, numbers right-aligned; a flagged row is shaded as the sorters to
// check are. The header row repeats on each page of the PDF.
class ReportTable {
  public:
    // `number` right-aligns the column's header and its cells alike; an empty header counts as no
    // header.
    struct Column {
        QString header;
        bool number = false;
    };

    // With fullWidth the table spans the page; otherwise it is only as wide as its content.
    explicit ReportTable(std::vector<Column> columns, bool fullWidth = false)
        : columns_(std::move(columns)), fullWidth_(fullWidth) {}

    // Cells are taken as ready HTML and are not escaped here. A row may have more cells than there
    // are columns; the extra cells are left-aligned.
    void AddRow(const QStringList& cells, bool flagged = false) {
        rows_ += flagged ? QStringLiteral("<tr bgcolor=\"%1\">").arg(kFlagShade) : QStringLiteral("<tr>");
        for (qsizetype c = 0; c < cells.size(); ++c)
            rows_ += QStringLiteral("<td valign=\"top\" align=\"%1\">%2</td>").arg(alignment(c), cells[c]);
        rows_ += QStringLiteral("</tr>\n");
    }

    // Rows are built as they are added; the table frame and the header are put around them only
    // here, so Html may be called at any point and shows the rows added so far.
    QString Html() const {
        QString html =
            QStringLiteral(
                "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
                "style=\"border-collapse: collapse; border-style: solid; border-color: #a0a0a0;\"%1>\n")
                .arg(fullWidth_ ? QStringLiteral(" width=\"100%\"") : QString());
        // A table whose headers are all empty (the summary's) gets no header row at all.
        const bool headed = std::any_of(columns_.begin(), columns_.end(),
                                        [](const Column& column) { return !column.header.isEmpty(); });
        if (headed) {
            html += QStringLiteral("<thead><tr>");
            for (std::size_t c = 0; c < columns_.size(); ++c)
                html +=
                    QStringLiteral("<th bgcolor=\"%1\" align=\"%2\">%3</th>")
                        .arg(kHeaderShade, alignment(static_cast<qsizetype>(c)), escaped(columns_[c].header));
            html += QStringLiteral("</tr></thead>\n");
        }
        return html + QStringLiteral("<tbody>\n") + rows_ + QStringLiteral("</tbody></table>\n");
    }

  private:
    // Out-of-range columns fall back to left alignment instead of reading past columns_.
    QString alignment(qsizetype column) const {
        const bool number = column < static_cast<qsizetype>(columns_.size()) &&
                            columns_[static_cast<std::size_t>(column)].number;
        return number ? QStringLiteral("right") : QStringLiteral("left");
    }

    std::vector<Column> columns_;
    bool fullWidth_ = false;
    QString rows_;
};

// The chart's own size sets the picture's size, and its description becomes the alt text, which is
// escaped like the src.
QString picture(const ReportChart& chart, const ReportImageSource& source) {
    return QStringLiteral("<p align=\"center\"><img src=\"%1\" width=\"%2\" height=\"%3\" alt=\"%4\"></p>\n")
        .arg(escaped(source(chart)), QString::number(chart.size.width()),
             QString::number(chart.size.height()), escaped(chart.description));
}

// The participants with at least one rating of `variable`: the raters its reliability splits.
int ratersOf(const Study& study, const QString& variable) {
    // A set, so a participant who rated many statements counts once: ratings by 5 participants
    // give 5, whatever the number of ratings.
    std::set<int> raters;
    for (const VariableRating& rating : VariableRatings(study, variable))
        raters.insert(rating.participant);
    return static_cast<int>(raters.size());
}

// Two columns with no headers, a label on the left and a count on the right. There is one rater
// row per variable that has a reliability entry, or a single "Aucune" row when there are none.
QString summary(const QualityReportInput& input) {
    const StudyQuality& quality = input.quality;
    ReportTable table({{}, {QString(), true}});
    table.AddRow(
        {escaped(QCoreApplication::translate("QualityReport", "Énoncés")), whole(quality.statements)});
    table.AddRow(
        {escaped(QCoreApplication::translate("QualityReport", "Tris valides")), whole(quality.sorters)});
    for (const RatingReliability& variable : quality.ratingReliability)
        table.AddRow({escaped(QCoreApplication::translate("QualityReport", "Évaluateurs de «\u00a0%1\u00a0»")
                                  .arg(variable.variable)),
                      whole(ratersOf(input.study, variable.variable))});
    if (quality.ratingReliability.empty())
        table.AddRow({escaped(QCoreApplication::translate("QualityReport", "Variables d'évaluation")),
                      escaped(QCoreApplication::translate("QualityReport", "Aucune"))});
    return heading(2, QCoreApplication::translate("QualityReport", "Résumé")) + table.Html();
}

// Lists only the sorts that have at least one warning. A sort with no warning gets no row, and
// when no sort has a warning the table becomes a single sentence.
QString sortChecks(const StudyQuality& quality) {
    QString html = heading(3, QCoreApplication::translate("QualityReport", "Vérification des tris"));
    html += paragraph(QCoreApplication::translate(
        "QualityReport",
        "Ces signes d'un tri fait à la hâte ou mal compris ne sont que des avertissements\u00a0: "
        "le tri reste valide et compte comme les autres."));
    ReportTable table({{QCoreApplication::translate("QualityReport", "Participant")},
                       {QCoreApplication::translate("QualityReport", "Avertissements")}});
    bool any = false;
    for (const SortCheck& check : quality.sortChecks) {
        if (check.warnings.empty())
            continue;
        QStringList warnings;
        // Each warning is escaped by itself and then joined with <br>, so the line breaks stay
        // markup while the warning text cannot add any.
        for (const SortWarning warning : check.warnings)
            warnings.append(escaped(SortWarningText(warning, quality.statements)));
        table.AddRow({escaped(check.participant), warnings.join(QStringLiteral("<br>"))});
        any = true;
    }
    return html + (any ? table.Html()
                       : paragraph(QCoreApplication::translate("QualityReport", "Aucun tri suspect.")));
}

// With no sorters there is only the heading, the explanation and a dash. Otherwise come the mean,
// SD and threshold lines, a table with one row per sorter (flagged rows shaded), and the chart.
QString agreement(const SorterAgreements& agreement, const ReportImageSource& source) {
    QString html =
        heading(3, QCoreApplication::translate("QualityReport", "Accord de chaque trieur avec l'ensemble"));
    html += paragraph(QCoreApplication::translate(
        "QualityReport",
        "Pour chaque paire d'énoncés, T est le nombre de tris qui les mettent dans la même pile. r est la "
        "corrélation de Pearson, sur les paires, entre le tri du participant (1 pour deux énoncés dans la "
        "même pile, 0 sinon) et T. Un trieur sous le seuil, ou sans r (tout dans une pile, chaque énoncé "
        "seul), est à vérifier."));
    if (agreement.sorters.empty())
        return html + paragraph(kNone);
    html += QStringLiteral("<p>%1<br>%2<br>%3</p>\n")
                .arg(escaped(QCoreApplication::translate("QualityReport", "Moyenne\u00a0: %1")
                                 .arg(decimals(agreement.mean, 2))),
                     escaped(QCoreApplication::translate("QualityReport", "Écart-type\u00a0: %1")
                                 .arg(decimals(agreement.sd, 2))),
                     escaped(QCoreApplication::translate("QualityReport",
                                                         "Seuil (moyenne moins deux écarts-types)\u00a0: %1")
                                 .arg(decimals(agreement.threshold, 2))));
    ReportTable table({{QCoreApplication::translate("QualityReport", "Participant")},
                       {QStringLiteral("r"), true},
                       {QCoreApplication::translate("QualityReport", "Vérification")}});
    const QString check = escaped(QCoreApplication::translate("QualityReport", "à vérifier"));
    bool anyR = false;
    for (const SorterAgreement& sorter : agreement.sorters) {
        // A sorter without r shows kNone; the last cell reads "à vérifier" only for flagged
        // sorters and is empty for the others.
        table.AddRow({escaped(sorter.participant), decimals(sorter.r, 2), sorter.flagged ? check : QString()},
                     sorter.flagged);
        anyR = anyR || sorter.r.has_value();
    }
    html += table.Html();
    // The chart comes only when at least one sorter has an r; if none has one, every bar would be
    // missing and the chart would be empty.
    if (anyR) {
        html += picture(SorterAgreementChart(agreement), source);
        html += paragraph(QCoreApplication::translate(
            "QualityReport", "En orange, les trieurs à vérifier. En pointillé, le seuil."));
    }
    return html;
}

// Writes one row of the six-column reliability table. With no reliability, the four measures show
// kNone and the data name and member count stay. When some splits had no r, the count names both:
// 1000 splits with 990 that have an r read "1000 (dont 990 avec un r)".
void addReliability(ReportTable& table, const QString& data, int members,
                    const std::optional<SplitHalfReliability>& reliability) {
    if (!reliability) {
        table.AddRow({escaped(data), whole(members), kNone, kNone, kNone, kNone});
        return;
    }
    QString splits = whole(reliability->splits);
    if (reliability->splitsWithR < reliability->splits)
        splits = QCoreApplication::translate("QualityReport", "%1 (dont %2 avec un r)")
                     .arg(splits, whole(reliability->splitsWithR));
    table.AddRow({escaped(data), whole(members), decimals(reliability->meanR, 2),
                  decimals(reliability->spearmanBrown, 2), escaped(splits), whole(reliability->seed)});
}

// The first row covers the sorts, with the number of valid sorts as members; then each rating
// variable gets a row, with its distinct raters as members.
QString reliability(const QualityReportInput& input) {
    const StudyQuality& quality = input.quality;
    QString html = heading(2, QCoreApplication::translate("QualityReport", "Fidélité"));
    html += paragraph(QCoreApplication::translate(
        "QualityReport",
        "Les membres (trieurs ou évaluateurs) sont partagés au hasard en deux moitiés, de nombreuses fois. À "
        "chaque partage, r compare les deux moitiés\u00a0: leurs totaux T pour les tris, leurs moyennes des "
        "énoncés pour une variable. La correction de Spearman–Brown, 2r / (1 + r), passe de la moitié au "
        "groupe entier. «\u00a0—\u00a0» quand il y a moins de 4 membres ou de 3 énoncés."));
    ReportTable table({{QCoreApplication::translate("QualityReport", "Données")},
                       {QCoreApplication::translate("QualityReport", "Membres"), true},
                       {QCoreApplication::translate("QualityReport", "r moyen"), true},
                       {QCoreApplication::translate("QualityReport", "Spearman–Brown"), true},
                       {QCoreApplication::translate("QualityReport", "Partages"), true},
                       {QCoreApplication::translate("QualityReport", "Graine"), true}});
    addReliability(table, QCoreApplication::translate("QualityReport", "Tris"), quality.sorters,
                   quality.sortReliability);
    for (const RatingReliability& variable : quality.ratingReliability)
        addReliability(table,
                       QCoreApplication::translate("QualityReport", "Évaluations de «\u00a0%1\u00a0»")
                           .arg(variable.variable),
                       ratersOf(input.study, variable.variable), variable.reliability);
    return html + table.Html();
}

// The published concept maps' stress, as a reader compares this map's with it.
constexpr double kPublishedStressLow = 0.205;
constexpr double kPublishedStressHigh = 0.365;

// Always gives the published range, and adds a verdict when there is a stress. The bounds count as
// inside: 0.205 and 0.365 both read "Dans l'intervalle", 0.2 reads lower and 0.4 reads higher.
QString stressReading(const std::optional<double>& stress) {
    QString reading =
        escaped(QCoreApplication::translate("QualityReport", "entre %1 et %2 dans les études publiées")
                    .arg(ReportDecimals(kPublishedStressLow, 3), ReportDecimals(kPublishedStressHigh, 3)));
    if (!stress)
        return reading;
    QString verdict;
    if (*stress < kPublishedStressLow)
        verdict = QCoreApplication::translate(
            "QualityReport", "Plus basse que dans les études publiées\u00a0: la carte rend bien les tris.");
    else if (*stress > kPublishedStressHigh)
        verdict = QCoreApplication::translate(
            "QualityReport", "Plus haute que dans les études publiées\u00a0: la carte rend mal les tris.");
    else
        verdict = QCoreApplication::translate("QualityReport", "Dans l'intervalle des études publiées.");
    return reading + QStringLiteral("<br>") + escaped(verdict);
}

// T counts how often two statements share a pile while the map gives distances, so a good map
// makes them fall together and r negative. No r gives an empty cell; only an r of exactly 0
// reaches the last case.
QString signReading(const std::optional<double>& r) {
    if (!r)
        return {};
    if (*r < 0)
        return escaped(QCoreApplication::translate(
            "QualityReport",
            "Négatif, comme attendu\u00a0: les énoncés souvent triés ensemble sont proches sur la carte."));
    if (*r > 0)
        return escaped(QCoreApplication::translate("QualityReport",
                                                   "Positif\u00a0: les énoncés souvent triés ensemble ne "
                                                   "sont pas plus proches sur la carte, qui rend mal "
                                                   "les tris."));
    return escaped(QCoreApplication::translate(
        "QualityReport", "Nul\u00a0: les distances sur la carte ne suivent pas les tris."));
}

// With no stress a sentence says there is no map, and the table still follows, its values then
// showing kNone and the stress reading only the published range.
QString statementMap(const StudyQuality& quality) {
    QString html = heading(2, QCoreApplication::translate("QualityReport", "Carte des énoncés"));
    if (!quality.mapStress)
        html += paragraph(
            QCoreApplication::translate("QualityReport", "Aucune carte des énoncés pour ces tris."));
    ReportTable table({{QCoreApplication::translate("QualityReport", "Mesure")},
                       {QCoreApplication::translate("QualityReport", "Valeur"), true},
                       {QCoreApplication::translate("QualityReport", "Lecture")}},
                      true);
    table.AddRow({escaped(QCoreApplication::translate("QualityReport", "Contrainte (stress de Kruskal)")),
                  decimals(quality.mapStress, 3), stressReading(quality.mapStress)});
    table.AddRow(
        {escaped(QCoreApplication::translate("QualityReport", "r entre T et les distances sur la carte")),
         decimals(quality.mapR, 2), signReading(quality.mapR)});
    return html + table.Html();
}

// The name of the adjusted table's cluster whose statements are exactly `statements` (increasing);
// empty when none is.
QString clusterNamed(const std::vector<int>& statements, const ClusterSummaryList& clusters) {
    // The first cluster whose sorted members equal `statements` gives its name. The members are
    // copied and sorted, so their own order does not matter, but `statements` must already be
    // increasing or no cluster can match.
    for (const auto& [name, cluster] : clusters) {
        std::vector<int> members(cluster.Members.begin(), cluster.Members.end());
        std::sort(members.begin(), members.end());
        if (members == statements)
            return name;
    }
    return {};
}

// The statement numbers are always shown; a matching cluster's name is put in bold before them,
// e.g. "<b>Coûts</b> (3–5, 9)".
QString mergedCluster(const std::vector<int>& statements, const ClusterSummaryList& clusters) {
    const QString numbers = escaped(StatementNumbersText(statements));
    const QString name = clusterNamed(statements, clusters);
    if (name.isEmpty())
        return numbers;
    return QStringLiteral("<b>%1</b> (%2)").arg(escaped(name), numbers);
}

// An empty guide gives a dash and a hint to run the clustering. Otherwise come the explanation,
// the widest width, the chart and one row per step in guide order. The widest step's K is bolded
// by comparing addresses, because WidestSilhouette returns a pointer into this same guide.
QString clusterCount(const QualityReportInput& input, const ReportImageSource& source) {
    const std::vector<ClusterCountStep>& guide = input.quality.clusterGuide;
    QString html = heading(2, QCoreApplication::translate("QualityReport", "Nombre de grappes"));
    if (guide.empty())
        return html + paragraph(kNone) +
               paragraph(QCoreApplication::translate(
                   "QualityReport", "Aucun arbre de regroupement de ces énoncés\u00a0: "
                                    "lancez le regroupement sur la page «\u00a0Grouper\u00a0»."));
    html += paragraph(QCoreApplication::translate(
        "QualityReport",
        "Pour chaque nombre de grappes K, la largeur moyenne de silhouette des K grappes de "
        "l'arbre, de −1 à 1 (plus elle est grande, mieux les grappes se tiennent et se séparent), "
        "puis la fusion qui laisse une grappe de moins\u00a0: les numéros des énoncés "
        "des deux grappes, et leur nom quand le tableau ajusté a une grappe de ces énoncés."));
    const ClusterCountStep* widest = WidestSilhouette(guide);
    // widest is null when every silhouette is non-finite; then the sentence is left out and no K
    // is bolded.
    if (widest)
        html += paragraph(
            QCoreApplication::translate("QualityReport", "La plus grande largeur\u00a0: %1 grappes (%2).")
                .arg(whole(widest->clusters), ReportDecimals(widest->silhouette, 2)));
    html += picture(SilhouetteChart(guide), source);
    ReportTable table({{QStringLiteral("K"), true},
                       {QCoreApplication::translate("QualityReport", "Silhouette"), true},
                       {QCoreApplication::translate("QualityReport", "Grappe gardée")},
                       {QCoreApplication::translate("QualityReport", "Grappe absorbée")}},
                      true);
    for (const ClusterCountStep& step : guide) {
        const QString k = whole(step.clusters);
        table.AddRow({&step == widest ? QStringLiteral("<b>%1</b>").arg(k) : k,
                      ReportDecimals(step.silhouette, 2), mergedCluster(step.kept, input.clusters),
                      mergedCluster(step.absorbed, input.clusters)});
    }
    return html + table.Html();
}

// The project file's name without its last extension: "/data/carte.finale.proj" gives
// "carte.finale". A project with no file name gets "Projet sans nom".
QString projectName(const Study& study) {
    const QString name = QFileInfo(study.ProjectFileName).completeBaseName();
    return name.isEmpty() ? QCoreApplication::translate("QualityReport", "Projet sans nom") : name;
}

// ASCII only, so it can be read as Latin-1 into the page's <style>.
const char* const kStyle = "body { font-family: Verdana, 'DejaVu Sans', sans-serif; font-size: 9pt; }\n"
                           "h1 { font-size: 17pt; }\n"
                           "h2 { font-size: 13pt; margin-top: 16px; }\n"
                           "h3 { font-size: 10pt; }\n"
                           "table { margin-bottom: 6px; }\n";

} // namespace

QString QualityReportTitle(const Study& study) {
    return QCoreApplication::translate("QualityReport", "Qualité de l'étude — %1").arg(projectName(study));
}

// Runs of three or more consecutive numbers become a range, while shorter runs are listed one by
// one: {1, 2, 3, 5, 6, 9} gives "1–3, 5, 6, 9". A repeated number ends a run, and an empty list
// gives an empty string.
QString StatementNumbersText(const std::vector<int>& statements) {
    QStringList parts;
    for (std::size_t i = 0; i < statements.size();) {
        std::size_t end = i + 1;
        while (end < statements.size() && statements[end] == statements[end - 1] + 1)
            ++end;
        if (end - i >= 3) {
            parts.append(QStringLiteral("%1–%2").arg(statements[i]).arg(statements[end - 1]));
        } else {
            for (std::size_t j = i; j < end; ++j)
                parts.append(QString::number(statements[j]));
        }
        i = end;
    }
    return parts.join(QStringLiteral(", "));
}

// Non-finite values give kNone, two decimals follow FormatTwoDecimals, and any other count is
// clamped to 0–6.
QString ReportDecimals(double value, int count) {
    if (!std::isfinite(value))
        return kNone;
    if (count == 2)
        return FormatTwoDecimals(value);
    count = std::clamp(count, 0, 6);
    // As FormatTwoDecimals: a value exactly halfway between two steps of 10^-count is an odd multiple of
    // 2^-(count + 1) (a binary fraction has no other form of it); one step away from zero makes the
    // correctly rounded formatting take it away from zero, and changes no other value.
    const double scaled = std::ldexp(value, count + 1); // exact
    // E.g. 0.25 with count 1: scaled is 1, whole and odd, so it lies halfway between 0.2 and 0.3;
    // nudging it up makes the output "0.3" and not the tie-to-even "0.2".
    if (scaled == std::trunc(scaled) && std::fmod(scaled, 2.0) != 0.0)
        value = std::nextafter(value, value > 0 ? std::numeric_limits<double>::infinity()
                                                : -std::numeric_limits<double>::infinity());
    // Fixed notation of the largest double has 309 digits before the point; with a sign, a point
    // and at most 6 decimals it fits in 400 characters, so to_chars cannot run out of room.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, count);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    const QLocale locale;
    // A negative value that rounds to all zeros: -0.0001 with two decimals gives "-0.00", where 3
    // zeros equal 5 characters minus the sign and the point, so the sign is dropped; with count 0
    // only the sign is subtracted ("-0").
    if (text.startsWith(u'-') && text.count(u'0') == text.size() - (count > 0 ? 2 : 1))
        text.remove(0, 1); // no negative zero
    // to_chars always writes '-' and '.'; the locale's sign and decimal point replace them, so 0.3
    // reads "0,3" in French.
    if (text.startsWith(u'-'))
        text.replace(0, 1, locale.negativeSign());
    return text.replace(u'.', locale.decimalPoint());
}

// The date is taken when this runs, in the locale's long format. The title goes into <title>, and
// the page heading is the report's name alone.
QString QualityReportMarkup(const QualityReportInput& input, const ReportImageSource& source) {
    const QString title = QualityReportTitle(input.study);
    QString html =
        QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n"
                       "<style>\n%2</style>\n</head>\n<body>\n")
            .arg(escaped(title), QString::fromLatin1(kStyle));
    html += heading(1, QCoreApplication::translate("QualityReport", "Qualité de l'étude"));
    html += QStringLiteral("<p>%1<br>%2</p>\n")
                .arg(escaped(QCoreApplication::translate("QualityReport", "Projet\u00a0: %1")
                                 .arg(projectName(input.study))),
                     escaped(QCoreApplication::translate("QualityReport", "Date\u00a0: %1")
                                 .arg(QLocale().toString(QDate::currentDate(), QLocale::LongFormat))));
    html += summary(input);
    // One h2 for the sorts; the checks and the agreement under it use h3.
    html += heading(2, QCoreApplication::translate("QualityReport", "Tris"));
    html += sortChecks(input.quality);
    html += agreement(input.quality.agreement, source);
    html += reliability(input);
    html += statementMap(input.quality);
    html += clusterCount(input, source);
    return html + QStringLiteral("</body>\n</html>\n");
}

// The "Qualité de l'étude" report: every section in the HTML, the sorters to check marked, « — » for a
// figure that does not exist, the numbers in the user's locale with halves away from zero, the replay naming
// a cluster only where the adjusted table has exactly its statements; its two charts as models and as
// pictures in the document and in the HTML; the PDF on A4 pages read back; a write that fails keeps the file
// that was there. The figures are written by hand: the report reads them as plain values.

#include "QualityReport.h"
#include "QualityReportCharts.h"
#include "QualityReportMarkup.h"

#include "AtomicFile.h"
#include "GuiApplication.h"
#include "PdfReadBack.h"
#include "Study.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <functional>

namespace {

class DefaultLocale {
  public:
    explicit DefaultLocale(const QLocale& locale) { QLocale::setDefault(locale); }
    ~DefaultLocale() { QLocale::setDefault(before_); }

  private:
    QLocale before_;
};

const QLocale kFrench(QLocale::French, QLocale::France);
const QString kNone = QStringLiteral("—");

// Six statements, five participants; everyone rates "Importance", only P1 and P2 rate "Faisabilité".
Study pilotStudy(int participants = 5) {
    Study study;
    study.ProjectFileName = QStringLiteral("/tmp/études/Étude pilote.tsp");
    study.SGrid.SetRowCount(7);
    for (int s = 1; s <= 6; ++s) {
        study.SGrid.SetCell(0, s, QString::number(s));
        study.SGrid.SetCell(1, s, QStringLiteral("Énoncé %1").arg(s));
    }
    study.UGrid.SetRowCount(participants + 1);
    study.PGrid.SetRowCount(participants + 1);
    for (int p = 1; p <= participants; ++p) {
        study.UGrid.SetRow(p, {QString::number(p), QStringLiteral("P%1").arg(p), QStringLiteral("G")});
        study.PGrid.SetRow(
            p, {QString::number(p), QStringLiteral("P%1").arg(p), QStringLiteral("1 2\n3 4 5\n6")});
    }
    study.RatingList = QStringList{QStringLiteral("2\tImportance\tFaisabilité")};
    for (int p = 1; p <= participants; ++p)
        for (int s = 1; s <= 6; ++s)
            study.RatingList.append(
                QStringLiteral("%1\t%2\t%3\t%4").arg(p).arg(s).arg(1 + (p + s) % 5).arg(p <= 2 ? "3" : ""));
    return study;
}

SplitHalfReliability reliability(double meanR, int splits, int splitsWithR, int members) {
    SplitHalfReliability r;
    r.meanR = meanR;
    r.spearmanBrown = SpearmanBrown(meanR);
    r.splits = splits;
    r.splitsWithR = splitsWithR;
    r.seed = 7;
    r.members = members;
    return r;
}

ClusterCountStep step(int k, double silhouette, std::vector<int> kept, std::vector<int> absorbed) {
    return {k, silhouette, std::move(kept), std::move(absorbed)};
}

// P4 put everything in one pile (warned, no r, flagged); P5 lies below the threshold. r of P2 and the map's
// figures are exact halves of the last decimal shown. The tree of six statements joins {4, 5} to {3}, {1, 2}
// to {6}, then those two; the widest silhouette is at K = 3.
StudyQuality pilotQuality() {
    StudyQuality q;
    q.statements = 6;
    q.sorters = 5;
    q.options = {7, 50};
    q.sortChecks = {
        {1, "P1", {}}, {2, "P2", {}}, {3, "P3", {}}, {4, "P4", {SortWarning::AllInOnePile}}, {5, "P5", {}}};
    q.agreement.sorters = {{1, "P1", 0.8125, false},
                           {2, "P2", 0.625, false},
                           {3, "P3", 0.875, false},
                           {4, "P4", std::nullopt, true},
                           {5, "P5", 0.125, true}};
    q.agreement.mean = 0.6;
    q.agreement.sd = 0.2;
    q.agreement.threshold = 0.2;
    q.sortReliability = reliability(0.9, 50, 50, 5);
    q.ratingReliability = {{"Importance", reliability(0.7, 50, 48, 5)}, {"Faisabilité", std::nullopt}};
    q.mapStress = 0.0625;
    q.mapR = -0.125;
    q.clusterGuide = {step(5, 0.1, {1}, {2}), step(4, 0.3, {3}, {4, 5}), step(3, 0.55, {1, 2}, {6}),
                      step(2, 0.4, {1, 2, 6}, {3, 4, 5})};
    return q;
}

ClusterInfo members(std::vector<std::int32_t> statements) {
    ClusterInfo info;
    info.Members = std::move(statements);
    return info;
}

// The adjusted table: its clusters' statements in row order, which need not be increasing.
ClusterSummaryList pilotClusters() {
    return {{"Accueil", members({2, 1})}, {"Coûts & délais", members({5, 3, 4})}, {"Suivi", members({6})}};
}

// What `html` holds from the first `from` to the next `to` after it (to the end without one).
QString between(const QString& html, const QString& from, const QString& to) {
    const qsizetype start = html.indexOf(from);
    if (start < 0)
        return {};
    const qsizetype end = html.indexOf(to, start + from.size());
    return html.mid(start, end < 0 ? -1 : end - start);
}

// The table row of `html` that holds `text`.
QString rowWith(const QString& html, const QString& text) {
    const qsizetype at = html.indexOf(text);
    if (at < 0)
        return {};
    const qsizetype start = html.lastIndexOf(QStringLiteral("<tr"), at);
    const qsizetype end = html.indexOf(QStringLiteral("</tr>"), at);
    return start < 0 || end < 0 ? QString() : html.mid(start, end - start);
}

QString agreementSection(const QString& html) {
    return between(html, QStringLiteral("<h3>Accord de chaque trieur"), QStringLiteral("<h2>"));
}

QString reliabilitySection(const QString& html) {
    return between(html, QStringLiteral("<h2>Fidélité"), QStringLiteral("<h2>"));
}

QString mapSection(const QString& html) {
    return between(html, QStringLiteral("<h2>Carte des énoncés"), QStringLiteral("<h2>"));
}

QString guideSection(const QString& html) {
    return between(html, QStringLiteral("<h2>Nombre de grappes"), QStringLiteral("</body>"));
}

class QualityReport : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureGuiApplication(); }

    QString html(const StudyQuality& quality, const ClusterSummaryList& clusters = pilotClusters()) const {
        return QualityReportHtml(QualityReportInput{study, quality, clusters});
    }

    DefaultLocale french{kFrench};
    Study study = pilotStudy();
    StudyQuality quality = pilotQuality();
};

TEST_F(QualityReport, TheHtmlHoldsEverySection) {
    const QString report = html(quality);
    for (const QString& text :
         {QStringLiteral("<title>Qualité de l'étude — Étude pilote</title>"),
          QStringLiteral("<h1>Qualité de l'étude</h1>"), QStringLiteral("Étude pilote"),
          QStringLiteral("<h2>Résumé</h2>"), QStringLiteral("<h2>Tris</h2>"),
          QStringLiteral("<h3>Vérification des tris</h3>"),
          QStringLiteral("<h3>Accord de chaque trieur avec l'ensemble</h3>"),
          QStringLiteral("<h2>Fidélité</h2>"), QStringLiteral("<h2>Carte des énoncés</h2>"),
          QStringLiteral("<h2>Nombre de grappes</h2>")})
        EXPECT_TRUE(report.contains(text)) << text.toStdString();
}

// N, the valid sorts and each variable's raters: the participants with a rating of it.
TEST_F(QualityReport, TheSummaryCountsStatementsSortsAndRaters) {
    const QString summary = between(html(quality), QStringLiteral("<h2>Résumé"), QStringLiteral("<h2>"));
    const struct {
        const char* label;
        const char* count;
    } rows[] = {{"Énoncés", ">6<"},
                {"Tris valides", ">5<"},
                {"Évaluateurs de «\u00a0Importance\u00a0»", ">5<"},
                {"Évaluateurs de «\u00a0Faisabilité\u00a0»", ">2<"}};
    for (const auto& row : rows)
        EXPECT_TRUE(rowWith(summary, QString::fromUtf8(row.label)).contains(QLatin1String(row.count)))
            << row.label;
}

// Only the sorts with a warning are listed, with the warning in words; without any, one sentence says so.
TEST_F(QualityReport, TheSortChecksListOnlyTheSortsWithAWarning) {
    const QString checks =
        between(html(quality), QStringLiteral("<h3>Vérification des tris"), QStringLiteral("<h3>"));
    EXPECT_TRUE(
        rowWith(checks, QStringLiteral("P4")).contains(SortWarningText(SortWarning::AllInOnePile, 6)));
    EXPECT_FALSE(checks.contains(QStringLiteral("P1")));
    EXPECT_FALSE(checks.contains(QStringLiteral("Aucun tri suspect")));

    for (SortCheck& check : quality.sortChecks)
        check.warnings.clear();
    const QString none =
        between(html(quality), QStringLiteral("<h3>Vérification des tris"), QStringLiteral("<h3>"));
    EXPECT_TRUE(none.contains(QStringLiteral("Aucun tri suspect.")));
    EXPECT_FALSE(none.contains(QStringLiteral("<table")));
}

// The flagged sorters, below the threshold or without r, are marked « à vérifier » on a shaded row; the
// others are neither.
TEST_F(QualityReport, AFlaggedSorterIsMarkedAndShaded) {
    const QString agreement = agreementSection(html(quality));
    const struct {
        const char* sorter;
        const char* r;
        bool flagged;
    } rows[] = {{"P1", "0,81", false}, {"P2", "0,63", false}, {"P4", "—", true}, {"P5", "0,13", true}};
    for (const auto& row : rows) {
        const QString shown = rowWith(agreement, QStringLiteral(">%1<").arg(QLatin1String(row.sorter)));
        ASSERT_FALSE(shown.isEmpty()) << row.sorter;
        EXPECT_TRUE(shown.contains(QStringLiteral(">%1<").arg(QString::fromUtf8(row.r)))) << row.sorter;
        EXPECT_EQ(shown.contains(QStringLiteral("à vérifier")), row.flagged) << row.sorter;
        EXPECT_EQ(shown.contains(QStringLiteral("bgcolor")), row.flagged) << row.sorter;
    }
    EXPECT_TRUE(agreement.contains(QStringLiteral("Seuil (moyenne moins deux écarts-types)\u00a0: 0,20")));
}

// A figure the study does not have is « — »: a variable with too few raters, a study without a statement
// map, without a tree, without agreement; its chart is then left out.
TEST_F(QualityReport, AFigureThatIsNoneShowsADash) {
    const QString full = html(quality);
    const QString feasibility =
        rowWith(reliabilitySection(full), QStringLiteral("Évaluations de «\u00a0Faisabilité\u00a0»"));
    EXPECT_EQ(feasibility.count(kNone), 4) << feasibility.toStdString();
    EXPECT_TRUE(feasibility.contains(QStringLiteral(">2<"))) << "its raters are counted still";
    EXPECT_EQ(full.count(QStringLiteral("<img ")), 2);

    quality.mapStress.reset();
    quality.mapR.reset();
    quality.clusterGuide.clear();
    quality.sortReliability.reset();
    quality.agreement = {};
    const QString bare = html(quality);
    const QString map = mapSection(bare);
    EXPECT_TRUE(map.contains(QStringLiteral("Aucune carte des énoncés pour ces tris.")));
    EXPECT_TRUE(rowWith(map, QStringLiteral("Contrainte")).contains(QStringLiteral(">—<")));
    EXPECT_TRUE(rowWith(map, QStringLiteral("r entre T")).contains(QStringLiteral(">—<")));
    EXPECT_TRUE(rowWith(map, QStringLiteral("Contrainte")).contains(QStringLiteral("entre 0,205 et 0,365")))
        << "the published range is shown still";
    EXPECT_TRUE(guideSection(bare).contains(QStringLiteral("<p>—</p>")));
    EXPECT_EQ(rowWith(reliabilitySection(bare), QStringLiteral(">Tris<")).count(kNone), 4);
    EXPECT_TRUE(agreementSection(bare).contains(QStringLiteral("<p>—</p>")));
    EXPECT_EQ(bare.count(QStringLiteral("<img ")), 0) << "no chart of figures that are none";
}

// The numbers of the user's locale, each exact half of the last decimal shown taken away from zero, as the
// program's tables round: r of 0.625 is 0,63, the stress of 0.0625 is 0,063, r of −0.125 is −0,13.
TEST_F(QualityReport, NumbersAreInTheUsersLocaleWithHalvesAwayFromZero) {
    const QString minus = kFrench.negativeSign();
    const struct {
        QLocale locale;
        QStringList shown;
    } cases[] = {
        {kFrench,
         {">0,63<", ">0,063<", ">" + minus + "0,13<", "entre 0,205 et 0,365 dans les études publiées",
          ">0,90<", "50 (dont 48 avec un r)", "La plus grande largeur\u00a0: 3 grappes (0,55)."}},
        {QLocale::c(), {">0.63<", ">0.063<", ">-0.13<", "entre 0.205 et 0.365 dans les études publiées"}},
    };
    for (const auto& c : cases) {
        const DefaultLocale locale(c.locale);
        const QString report = html(quality);
        for (const QString& text : c.shown)
            EXPECT_TRUE(report.contains(text)) << c.locale.name().toStdString() << " " << text.toStdString();
    }
    EXPECT_FALSE(html(quality).contains(QStringLiteral("0.63"))) << "no point in French";
}

struct DecimalsCase {
    double value;
    int decimals;
    const char* shown;
};

TEST(ReportDecimals, RoundExactHalvesAwayFromZeroAndNothingElse) {
    const DefaultLocale c(QLocale::c());
    for (const DecimalsCase& t :
         {DecimalsCase{0.0625, 3, "0.063"}, DecimalsCase{-0.0625, 3, "-0.063"},
          DecimalsCase{0.1875, 3, "0.188"}, DecimalsCase{0.125, 3, "0.125"}, DecimalsCase{0.1324, 3, "0.132"},
          DecimalsCase{-0.0004, 3, "0.000"}, DecimalsCase{1.125, 2, "1.13"}, DecimalsCase{-2.5, 0, "-3"},
          DecimalsCase{std::nan(""), 3, "—"}})
        EXPECT_EQ(ReportDecimals(t.value, t.decimals), QString::fromUtf8(t.shown)) << t.value;
}

TEST(StatementNumbersText, WritesRunsOfThreeOrMoreFirstToLast) {
    const struct {
        std::vector<int> statements;
        const char* shown;
    } cases[] = {{{}, ""},
                 {{4}, "4"},
                 {{1, 2}, "1, 2"},
                 {{1, 2, 3}, "1–3"},
                 {{3, 4, 5, 8, 9, 11, 12, 13, 14}, "3–5, 8, 9, 11–14"},
                 {{2, 4, 6}, "2, 4, 6"}};
    for (const auto& c : cases)
        EXPECT_EQ(StatementNumbersText(c.statements), QString::fromUtf8(c.shown)) << c.shown;
}

// Each merge's two clusters by their statements, and by the adjusted table's name where one of its clusters
// has exactly those statements (in any order): {1, 2} is « Accueil », but {1, 2, 6}, which holds it, has no
// name.
TEST_F(QualityReport, TheReplayNamesAClusterWhereTheAdjustedTableHasExactlyItsStatements) {
    const QString guide = guideSection(html(quality));
    const QString three = rowWith(guide, QStringLiteral("Suivi"));
    EXPECT_TRUE(three.contains(QStringLiteral("<b>Accueil</b> (1, 2)"))) << three.toStdString();
    EXPECT_TRUE(three.contains(QStringLiteral("<b>Suivi</b> (6)")));
    EXPECT_TRUE(three.contains(QStringLiteral("<b>3</b>"))) << "the widest silhouette";
    const QString two = rowWith(guide, QStringLiteral("délais"));
    EXPECT_TRUE(two.contains(QStringLiteral(">1, 2, 6<"))) << two.toStdString();
    EXPECT_TRUE(two.contains(QStringLiteral("<b>Coûts &amp; délais</b> (3–5)"))) << "named, its name escaped";
    EXPECT_FALSE(guide.contains(QStringLiteral("Coûts & délais")));
    const QString five = rowWith(guide, QStringLiteral(">0,10<"));
    EXPECT_FALSE(five.contains(QStringLiteral("<b>"))) << "no cluster of the table is {1} or {2}";

    const QString unnamed = guideSection(html(quality, {}));
    EXPECT_FALSE(unnamed.contains(QStringLiteral("Accueil")));
    EXPECT_TRUE(unnamed.contains(QStringLiteral(">3–5<")));
}

// The bar chart: a bar per sorter in the order of the sorts, the flagged ones in the flag colour, none for a
// sorter without r, the threshold a dashed line; the value axis starts at 0 unless an r or the threshold is
// below it.
TEST_F(QualityReport, TheAgreementChartShowsEachSorterAndTheThreshold) {
    const ChartModel chart = SorterAgreementChart(quality.agreement).model;
    ASSERT_EQ(chart.series.size(), 1u);
    const std::vector<ChartPoint>& bars = chart.series[0].points;
    ASSERT_EQ(bars.size(), 5u);
    EXPECT_EQ(bars[1].label, QStringLiteral("P2"));
    EXPECT_DOUBLE_EQ(bars[1].x, 0.625);
    EXPECT_TRUE(bars[3].null) << "P4 has no r";
    EXPECT_EQ(bars[4].color, kReportFlagColor);
    EXPECT_FALSE(bars[0].color.isValid()) << "the series' colour";
    ASSERT_EQ(chart.lines.size(), 1u);
    EXPECT_DOUBLE_EQ(chart.lines[0].from.x(), 0.2);
    EXPECT_DOUBLE_EQ(chart.lines[0].to.x(), 0.2);

    const struct {
        double lowestR;
        double threshold;
        double axisFrom;
    } axes[] = {
        {0.3, 0.1, 0.0}, {-0.13, 0.1, -0.2}, {0.4, -0.2, -0.2}, {0.4, -0.21, -0.4}, {0.2, -1.3, -1.0}};
    for (const auto& axis : axes) {
        SorterAgreements agreement = quality.agreement;
        agreement.sorters[0].r = axis.lowestR;
        agreement.threshold = axis.threshold;
        const ChartModel drawn = SorterAgreementChart(agreement).model;
        EXPECT_FALSE(drawn.bottom.automatic);
        EXPECT_NEAR(drawn.bottom.minimum, axis.axisFrom, 1e-12) << axis.lowestR << " " << axis.threshold;
        EXPECT_DOUBLE_EQ(drawn.bottom.maximum, 1.0);
    }
}

// The silhouette by K: a point per K joined in order, the widest in its own colour (on a tie the fewer
// clusters), the axis on whole numbers of clusters.
TEST(QualityReportCharts, TheSilhouetteChartMarksTheWidest) {
    const std::vector<ClusterCountStep> guide = {step(5, 0.4, {1}, {2}), step(4, 0.6, {3}, {4}),
                                                 step(3, 0.6, {1, 2}, {5}), step(2, 0.2, {1, 2, 5}, {3, 4})};
    ASSERT_EQ(WidestSilhouette(guide), &guide[2]);
    const ChartModel chart = SilhouetteChart(guide).model;
    ASSERT_EQ(chart.series.size(), 1u);
    const std::vector<ChartPoint>& points = chart.series[0].points;
    ASSERT_EQ(points.size(), 4u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].x, guide[i].clusters);
        EXPECT_EQ(points[i].color.isValid(), i == 2) << i;
    }
    EXPECT_EQ(points[2].color, kReportBestColor);
    EXPECT_EQ(chart.lines.size(), 3u);
    EXPECT_DOUBLE_EQ(chart.bottom.minimum, 1.5);
    EXPECT_DOUBLE_EQ(chart.bottom.maximum, 5.5);
    EXPECT_LE(chart.left.minimum, 0.2);
    EXPECT_GE(chart.left.maximum, 0.6);
    EXPECT_EQ(WidestSilhouette({}), nullptr);
}

// The window's document holds the same text, and each chart as a picture it carries itself, drawn at twice
// the size it is shown; the HTML file carries the same pictures as PNG data.
TEST_F(QualityReport, TheChartsArePicturesInTheDocumentAndInTheHtml) {
    const QualityReportInput input{study, quality, pilotClusters()};
    const std::unique_ptr<QTextDocument> document = QualityReportDocument(input);
    const QString text = document->toPlainText();
    for (const char* heading : {"Qualité de l'étude", "Fidélité", "Carte des énoncés", "Nombre de grappes"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(heading))) << heading;
    int pictures = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QTextImageFormat image = format.toImageFormat();
            const QImage picture =
                document->resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
            ASSERT_FALSE(picture.isNull()) << image.name().toStdString();
            EXPECT_EQ(picture.width(), qRound(2 * image.width())) << image.name().toStdString();
            EXPECT_EQ(picture.height(), qRound(2 * image.height())) << image.name().toStdString();
            ++pictures;
        }
    }
    EXPECT_EQ(pictures, 2);

    static const QRegularExpression data(QStringLiteral("src=\"data:image/png;base64,([A-Za-z0-9+/=]+)\""));
    int inline_ = 0;
    for (const QRegularExpressionMatch& match : data.globalMatch(QualityReportHtml(input))) {
        const QImage picture = QImage::fromData(QByteArray::fromBase64(match.captured(1).toLatin1()), "PNG");
        EXPECT_EQ(picture.width(), 1280);
        ++inline_;
    }
    EXPECT_EQ(inline_, 2);
}

// The PDF: A4 pages whose text is text, each numbered; a table longer than a page goes on with its header
// on the next, and no row is lost. The HTML file is the report's HTML; the name's extension decides, in any
// case.
TEST_F(QualityReport, ThePdfAndTheHtmlFileAreWritten) {
    QTemporaryDir dir;
    // Eighty sorters: their table takes more than a page.
    study = pilotStudy(80);
    quality.sorters = 80;
    quality.agreement.sorters.clear();
    for (int p = 1; p <= 80; ++p)
        quality.agreement.sorters.push_back({p, QStringLiteral("Trieur%1").arg(p), 0.5 + p / 200.0, false});
    const QualityReportInput input{study, quality, pilotClusters()};
    const struct {
        const char* name;
        QByteArray starts;
    } files[] = {{"qualite.pdf", "%PDF"}, {"QUALITE.PDF", "%PDF"}, {"qualite.html", "<!DOCTYPE html>"}};
    for (const auto& file : files) {
        const QString path = dir.filePath(QString::fromLatin1(file.name));
        QString error;
        ASSERT_TRUE(WriteQualityReport(input, path, &error)) << error.toStdString();
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_TRUE(written.read(16).startsWith(file.starts)) << file.name;
    }
    QFile htmlFile(dir.filePath(QStringLiteral("qualite.html")));
    ASSERT_TRUE(htmlFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(htmlFile.readAll()), QualityReportHtml(input));

    const std::vector<PdfPage> pages = PdfWords(dir.filePath(QStringLiteral("qualite.pdf")));
    ASSERT_GE(pages.size(), 2u);
    QStringList words;
    int headedPages = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        EXPECT_NEAR(pages[p].size.width(), 595.3, 1.0) << p;
        EXPECT_NEAR(pages[p].size.height(), 841.9, 1.0) << p;
        const std::vector<PdfTextLine> lines = PdfLines(pages[p].words);
        ASSERT_FALSE(lines.empty()) << p;
        EXPECT_EQ(lines.back().text, QStringLiteral("Page %1 sur %2").arg(p + 1).arg(pages.size()));
        bool sorters = false;
        bool header = false;
        for (const PdfWord& word : pages[p].words) {
            words.append(word.text);
            sorters = sorters || word.text.startsWith(QStringLiteral("Trieur"));
            header = header || word.text == QStringLiteral("Vérification");
        }
        if (sorters) {
            EXPECT_TRUE(header) << "page " << p + 1 << " shows sorters under the table's header";
            ++headedPages;
        }
    }
    EXPECT_GE(headedPages, 2);
    for (int p = 1; p <= 80; ++p)
        EXPECT_EQ(words.count(QStringLiteral("Trieur%1").arg(p)), 1) << "each row whole, once: " << p;
    for (const char* word : {"Fidélité", "Spearman–Brown", "grappes", "Accueil"})
        EXPECT_TRUE(words.contains(QString::fromUtf8(word))) << word;
}

// A report that cannot be written says why, naming the file, and leaves what was there: a folder in the
// way, a folder that does not exist, a disk that fills up.
TEST_F(QualityReport, AWriteThatFailsSaysWhyAndKeepsTheFileThatWasThere) {
    QTemporaryDir dir;
    const QualityReportInput input{study, quality, pilotClusters()};
    const QByteArray before("the user's earlier file");
    for (const char* name : {"qualite.pdf", "qualite.html"}) {
        SCOPED_TRACE(name);
        const QString path = dir.filePath(QString::fromLatin1(name));
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(before);
        }
        const struct {
            QString path;
            QString reason;
        } cases[] = {
            {dir.path(), QStringLiteral("c'est un dossier")},
            {dir.filePath(QStringLiteral("absent/%1").arg(QLatin1String(name))), QString()},
        };
        for (const auto& c : cases) {
            QString error;
            EXPECT_FALSE(WriteQualityReport(input, c.path, &error)) << c.path.toStdString();
            EXPECT_TRUE(error.contains(QDir::toNativeSeparators(c.path))) << error.toStdString();
            EXPECT_TRUE(error.contains(c.reason)) << error.toStdString();
        }
        EXPECT_TRUE(QFileInfo(dir.path()).isDir());
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("absent"))));

        const ScopedWriteFailure full(100, dir.path());
        QString error;
        EXPECT_FALSE(WriteQualityReport(input, path, &error));
        EXPECT_TRUE(error.contains(QString::fromLocal8Bit(std::strerror(ENOSPC)))) << error.toStdString();
        QFile kept(path);
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), before);
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary file left";
}

} // namespace

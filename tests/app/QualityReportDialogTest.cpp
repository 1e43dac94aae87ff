// "Qualité de l'étude..." in the file menu: the report of the study's figures in its dialog, the statement
// map brought up to date first (the user may stop it), and the report exported through the file dialog.

#include "dialogs/QualityReportDialog.h"
#include "AnalysisState.h"
#include "ClusteredWindowFixture.h"
#include "FileMenu.h"
#include "QualityOptions.h"
#include "StatementMapState.h"
#include "StudyQuality.h"
#include "report/QualityReport.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

namespace {

// Each test here starts from a window whose study is already clustered; the helpers open the modal
// report, read the document it shows, and rebuild from the core the report it should show.
class QualityReportDialogTest : public ClusteredWindowFixture {
  protected:
    // Runs `act` on the report once it shows, closes it, after "Qualité de l'étude..." was chosen.
    void openReport(const std::function<void(QualityReportDialog&)>& act) {
        // The entry must be enabled, or `trigger()` would do nothing and the queued check would
        // never find a dialog.
        ASSERT_TRUE(window->PopupMenu1->Quality1->isEnabled());
        bool acted = false;
        // The report is modal, so `trigger()` does not return until it closes; the check is queued
        // before `trigger()` so it runs inside the dialog's own event loop. An `ASSERT` in the
        // lambda only leaves the lambda, so `acted` stays false and the outer `EXPECT` reports it.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QualityReportDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
            acted = true;
            // Closing through the dialog's own button ends its event loop and lets `trigger()`
            // return.
            Control<QPushButton>(dialog, "CloseQualityReport")->click();
        });
        window->PopupMenu1->Quality1->trigger();
        EXPECT_TRUE(acted);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "« Fermer » closes the report";
    }

    static QTextDocument* shown(const QualityReportDialog& dialog) {
        return Control<QTextBrowser>(&dialog, "QualityReportView")->document();
    }

    // The titles of the report's sections, in order.
    static QStringList headings(const QTextDocument& document) {
        // Only blocks whose format carries a heading level count; paragraphs and other blocks
        // between the headings are skipped.
        QStringList titles;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            if (block.blockFormat().headingLevel() > 0)
                titles << block.text();
        return titles;
    }

    // The report of the window's study as the core gives it, with the statement map given or none.
    std::unique_ptr<QTextDocument> expectedReport(const StatementMap* map) const {
        // The options are built from the study the same way the dialog is expected to build them,
        // so both sides compute the same figures.
        const Study& study = window->study();
        const StudyQuality quality = ComputeStudyQuality(study, map, StudyQualityOptions(study));
        // Clusters appear only once the adjusted table exists; otherwise the report is given an
        // empty list.
        const ClusterSummaryList clusters =
            study.AdjustedTablePresent ? BuildClusterSummaryList(study.CGrid2) : ClusterSummaryList();
        return QualityReportDocument({study, quality, clusters});
    }
};

TEST_F(QualityReportDialogTest, TheEntryIsOfferedOnceThereAreSortsToJudge) {
    window = makeWindow();
    EXPECT_FALSE(window->PopupMenu1->Quality1->isEnabled()) << "a new project has no sorts";
    openOnAdjust();
    EXPECT_TRUE(window->PopupMenu1->Quality1->isEnabled());
}

TEST_F(QualityReportDialogTest, TheReportShowsEverySectionWithTheFiguresOfTheStudyAndItsMap) {
    openOnAdjust();
    // Importing the clusters sets `AdjustedTablePresent`, so the report also carries the cluster
    // section.
    On<AdjustPage>(*window).ImportCluster->click(); // the adjusted table names the clusters
    ASSERT_TRUE(window->study().AdjustedTablePresent);
    // Progress dialogs shown before the report are left out of the count, so only the one the
    // report starts is checked.
    const std::size_t before = dialogs.progress.size();
    openReport([this](QualityReportDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Qualité de l'étude"));
        const StatementMapState& state = window->analysis().statementMap;
        // The expected report can be built from the stored map only if that map matches the
        // current sorts.
        ASSERT_TRUE(StatementMapIsCurrent(window->study(), state)) << "the map was brought up to date";
        ASSERT_TRUE(state.map.has_value());
        const std::unique_ptr<QTextDocument> expected = expectedReport(&*state.map);
        const QStringList titles = headings(*shown(dialog));
        EXPECT_GT(titles.size(), 2) << titles.join(u'|').toStdString();
        EXPECT_EQ(titles.value(0), QStringLiteral("Qualité de l'étude"));
        EXPECT_EQ(titles, headings(*expected));
        EXPECT_EQ(shown(dialog)->toPlainText(), expected->toPlainText()) << "the figures of the map";
        // The report without a map must differ, which shows that the map's figures really reach
        // the text.
        EXPECT_NE(shown(dialog)->toPlainText(), expectedReport(nullptr)->toPlainText());
        EXPECT_FALSE(Control<QLabel>(&dialog, "QualityReportNotice")->isVisible());
    });
    // Exactly one progress dialog: the map computation, which the user may stop.
    ASSERT_EQ(dialogs.progress.size(), before + 1);
    EXPECT_EQ(dialogs.progress.back().text, QStringLiteral("Calcul de la carte des énoncés"));
    EXPECT_EQ(dialogs.progress.back().cancel, CanCancel::Yes);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();

    // Opened again on the same sorts, the map is not computed again.
    openReport([](QualityReportDialog&) {});
    // Nothing was computed the second time, because the stored map still matches the sorts.
    EXPECT_EQ(dialogs.progress.size(), before + 1);
}

TEST_F(QualityReportDialogTest, StoppingTheMapGivesTheReportWithoutItsFigures) {
    openOnAdjust();
    // The stop is counted from the advances already made, so it falls within the map computation
    // that opening the report starts.
    dialogs.stopAtAdvance = dialogs.advances + 1;
    openReport([this](QualityReportDialog& dialog) {
        EXPECT_TRUE(dialogs.progress.back().stopped);
        // A stopped computation leaves no current map behind.
        EXPECT_FALSE(StatementMapIsCurrent(window->study(), window->analysis().statementMap));
        const QLabel* notice = Control<QLabel>(&dialog, "QualityReportNotice");
        EXPECT_TRUE(notice->isVisible());
        EXPECT_TRUE(notice->text().startsWith(QStringLiteral("Calcul de la carte des énoncés arrêté")))
            << notice->text().toStdString();
        // Without a map, the dialog falls back to the report computed with no map at all.
        const std::unique_ptr<QTextDocument> expected = expectedReport(nullptr);
        EXPECT_EQ(headings(*shown(dialog)), headings(*expected));
        EXPECT_EQ(shown(dialog)->toPlainText(), expected->toPlainText());
    });
}

TEST_F(QualityReportDialogTest, ExportWritesTheFileChosenOrSaysWhyItCouldNot) {
    openOnAdjust();
    // The folder does not exist, so writing there fails and must be reported.
    const QString missingFolder = path("absent/rapport.html");
    struct Case {
        std::optional<QString> chosen; // none: the file dialog cancelled
        const char* starts;            // what the file written begins with; null: none written
    };
    // The format follows the suffix chosen, HTML or PDF; a cancelled dialog writes nothing and
    // says nothing; a failed write leaves no file and gives one message.
    const Case cases[] = {
        {path("rapport.html"), "<!DOCTYPE html"},
        {path("rapport.pdf"), "%PDF"},
        {std::nullopt, nullptr},
        {missingFolder, nullptr},
    };
    for (const Case& c : cases) {
        // `name` only labels failures; a cancelled case has no path to show.
        const QString name = c.chosen.value_or(QStringLiteral("(annulé)"));
        // Messages from the previous case are cleared so each case is judged on its own.
        dialogs.messages.clear();
        dialogs.fileAnswers = {c.chosen};
        openReport([](QualityReportDialog& dialog) {
            Control<QPushButton>(&dialog, "ExportQualityReport")->click();
        });
        // An empty answer queue shows the export did ask for a file.
        EXPECT_TRUE(dialogs.fileAnswers.empty()) << name.toStdString();
        if (!c.chosen)
            continue;
        QFile file(*c.chosen);
        if (c.starts) {
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            const QByteArray bytes = file.readAll();
            EXPECT_TRUE(bytes.startsWith(c.starts)) << name.toStdString();
            EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
        } else {
            EXPECT_FALSE(file.exists()) << name.toStdString();
            // One message, the fixed sentence first and then the reason, as the length check at
            // 158 requires.
            ASSERT_EQ(dialogs.messages.size(), 1) << name.toStdString();
            const QString told = QStringLiteral("Le rapport n'a pas été enregistré.\n");
            EXPECT_TRUE(dialogs.messages[0].startsWith(told)) << dialogs.messages[0].toStdString();
            EXPECT_GT(dialogs.messages[0].size(), told.size()) << "with the reason";
        }
    }
    // Read back as UTF-8, the accented title is found only if the file was written in that
    // encoding.
    const QString html = [this] {
        QFile file(path("rapport.html"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }();
    EXPECT_TRUE(html.contains(QStringLiteral("Qualité de l'étude"))) << "written in UTF-8";
    // The closing tag at the end shows the file was written out in full.
    EXPECT_TRUE(html.trimmed().endsWith(QStringLiteral("</html>")));
}

} // namespace

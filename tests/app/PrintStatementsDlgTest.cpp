/*
 * Tests the dialog that prints statements as cards, with its printer set to write a PDF in the
 * test folder. The PDF is then read back to check what was printed. The fixture builds the dialog
 * on a blank study and scripted user dialogs, which answer file prompts and record messages.
 * show() opens it without blocking the way the statements page does, so that each test can set
 * controls and click buttons directly. The last test checks that the statements page's print
 * button opens this dialog as the window's modal dialog.
 */
#include "../presentation/PdfReadBack.h"
#include "PageScreens.h"
#include "ProjectFixture.h"
#include "TForm1.h"
#include "dialogs/TPrintStatementsDlg.h"
#include "pages/StatementsPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>

namespace {

class PrintStatementsDlgTest : public ProjectFixture {
  protected:
    Study study = blankStudy();
    // Built after `study`, on which it depends; members are initialised in the order they are
    // declared.
    TPrintStatementsDlg dlg{study, dialogs};
    QString pdf = path(QStringLiteral("cartes.pdf"));

    void SetUp() override {
        // PDF output into the temporary folder makes OK write a file that can be read back, not a
        // print job.
        dlg.Printer().setOutputFormat(QPrinter::PdfFormat);
        dlg.Printer().setOutputFileName(pdf);
    }

    // Shows the dialog as the statements page does, without waiting in its event loop.
    void show() {
        // open() returns at once, unlike exec(), so the test keeps control while the dialog shows.
        dlg.open();
        QCoreApplication::processEvents();
    }

    // Flattens every page into its text lines in reading order, so a card's text can be compared
    // as a whole.
    QStringList printedLines() {
        QStringList lines;
        for (const PdfPage& page : PdfWords(pdf))
            for (const PdfTextLine& line : PdfLines(page.words))
                lines << line.text;
        return lines;
    }
};

TEST_F(PrintStatementsDlgTest, ShowsItsControlsWithTheirCaptionsAndDefaults) {
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Impression des énoncés"));
    EXPECT_EQ(dlg.isCustom->text(), QStringLiteral("Sur mesure\u00a0:"));
    EXPECT_TRUE(dlg.isCustom->isChecked());
    EXPECT_EQ(dlg.isAvery->text(), QStringLiteral("Cartes d'affaires (AVERY 3040)"));
    EXPECT_FALSE(dlg.isAvery->isChecked());
    EXPECT_EQ(dlg.CutMarks->text(), QStringLiteral("Imprimer les marques de coupe"));
    EXPECT_TRUE(dlg.CutMarks->isChecked());
    EXPECT_EQ(dlg.isCollate->text(), QStringLiteral("Assembler les pages"));
    EXPECT_TRUE(dlg.isCollate->isChecked());
    EXPECT_EQ(dlg.CancelBtn->text(), QStringLiteral("Annuler"));
    EXPECT_EQ(dlg.OkBtn->text(), QStringLiteral("OK"));
    EXPECT_TRUE(dlg.PrinterName->isDefault());
    // The two labels have no member names, so they are found by their text among the dialog's
    // labels.
    for (const char* label : {"X", "Nombre de copies\u00a0:"}) {
        const auto labels = dlg.findChildren<QLabel*>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [&](const QLabel* l) {
            return l->text() == QString::fromUtf8(label);
        })) << label;
    }

    struct Spin {
        QSpinBox* box;
        const char* name;
        int minimum, maximum, value;
    };
    // The default grid is 2 columns by 5 rows, with 1 copy.
    for (const Spin& s : {Spin{dlg.NbCol, "NbCol", 1, 10, 2}, Spin{dlg.NbRow, "NbRow", 1, 20, 5},
                          Spin{dlg.NbCopies, "NbCopies", 1, 99, 1}}) {
        EXPECT_EQ(s.box->objectName(), QString::fromUtf8(s.name));
        EXPECT_EQ(s.box->minimum(), s.minimum) << s.name;
        EXPECT_EQ(s.box->maximum(), s.maximum) << s.name;
        EXPECT_EQ(s.box->value(), s.value) << s.name;
    }
}

TEST_F(PrintStatementsDlgTest, OkPrintsOneCardPerStatementAndCloses) {
    addStatement(study, QStringLiteral("Première idée"));
    addStatement(study, QStringLiteral("Deuxième idée"));
    addStatement(study, QStringLiteral("Troisième idée"));
    show();
    EXPECT_EQ(dlg.PrinterName->text(), QStringLiteral("cartes.pdf")) << "the chosen output on the button";
    // With the default of two columns, cards side by side would merge into one text line.
    dlg.NbCol->setValue(1); // one card a row: each card's text reads as one line of the page
    dlg.OkBtn->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(dlg.isVisible());
    // Each card is numbered by the statement's position, counting from 1.
    EXPECT_EQ(printedLines(), (QStringList{"1. Première idée", "2. Deuxième idée", "3. Troisième idée"}));
    EXPECT_EQ(PdfDottedLines(pdf, 1).size(), 8u) << "1 × 5: four doubled lines between the rows";
}

TEST_F(PrintStatementsDlgTest, AnEmptyListPrintsOnlyThePageOfCutLines) {
    show();
    dlg.OkBtn->click();
    // Even with no statements the job gives one page, holding the cut lines of the default 2 × 5
    // grid and no text.
    EXPECT_EQ(PdfPageCount(pdf), 1);
    EXPECT_TRUE(printedLines().isEmpty());
    EXPECT_EQ(PdfDottedLines(pdf, 1).size(), 10u);
}

TEST_F(PrintStatementsDlgTest, TheJobIsWhatTheControlsShowAndTheyKeepTheirValuesBetweenUses) {
    show();
    dlg.isAvery->setChecked(true);
    dlg.NbCol->setValue(4);
    dlg.NbRow->setValue(7);
    dlg.CutMarks->setChecked(false);
    dlg.NbCopies->setValue(3);
    dlg.isCollate->setChecked(false);
    // Cancelling closes the dialog without writing the PDF, but leaves the controls as they were
    // set.
    dlg.CancelBtn->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_FALSE(QFile::exists(pdf)) << "Annuler prints nothing";

    // Opening the dialog again keeps those values, and CardOptions builds the job from them.
    show();
    const CardPrintOptions options = dlg.CardOptions();
    EXPECT_EQ(options.layout, CardLayout::BusinessCards);
    EXPECT_EQ(options.columns, 4);
    EXPECT_EQ(options.rows, 7);
    EXPECT_FALSE(options.cutMarks);
    EXPECT_EQ(options.copies, 3);
    EXPECT_FALSE(options.collate);
    // The two layout radio buttons exclude each other, so checking Custom switches the layout
    // back.
    dlg.isCustom->setChecked(true);
    EXPECT_EQ(dlg.CardOptions().layout, CardLayout::Custom);
}

TEST_F(PrintStatementsDlgTest, APdfWithoutAFileAsksForOneAndPrintsNothingWhenRefused) {
    addStatement(study, QStringLiteral("Idée"));
    // With no file name the button reads just "PDF", and OK has to ask where to write.
    dlg.Printer().setOutputFileName(QString());
    show();
    EXPECT_EQ(dlg.PrinterName->text(), QStringLiteral("PDF"));

    // A nullopt answer stands for refusing the file prompt. The answer is used up, and the dialog
    // stays open.
    dialogs.fileAnswers = {std::nullopt};
    dlg.OkBtn->click();
    EXPECT_TRUE(dlg.isVisible()) << "the user may choose again";
    EXPECT_TRUE(dialogs.fileAnswers.empty());

    // An accepted path is set on the printer, and the button then shows its file name.
    dialogs.fileAnswers = {pdf};
    dlg.OkBtn->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(printedLines(), QStringList{"1. Idée"});
    EXPECT_EQ(dlg.PrinterName->text(), QStringLiteral("cartes.pdf"));
}

TEST_F(PrintStatementsDlgTest, APdfThatCannotBeWrittenIsReportedAndTheDialogStaysOpen) {
    // The folder does not exist, so opening the PDF fails.
    const QString unwritable = path(QStringLiteral("dossier-absent/cartes.pdf"));
    dlg.Printer().setOutputFileName(unwritable);
    show();
    dlg.OkBtn->click();
    ASSERT_EQ(dialogs.messages.size(), 1);
    // The message begins with the path in native separators; the reason after the colon may vary,
    // so only the start is compared.
    EXPECT_TRUE(dialogs.messages[0].startsWith(
        QStringLiteral("Impossible d'écrire le fichier «\u00a0%1\u00a0»\u00a0: ")
            .arg(QDir::toNativeSeparators(unwritable))))
        << dialogs.messages[0].toStdString();
    EXPECT_FALSE(QFileInfo::exists(unwritable));
    EXPECT_TRUE(dlg.isVisible());
    // Closes the dialog, which stayed open after the failure.
    dlg.reject();
}

TEST_F(PrintStatementsDlgTest, PrinterNameOpensThePrintDialogOnTheCardPrinter) {
    show();
    QPrinter* shown = nullptr;
    // The print dialog is modal, so the check is queued to run inside its loop. The printer it
    // edits is captured and the dialog rejected.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            shown = dialog->printer();
            dialog->reject();
        }
    });
    dlg.PrinterName->click();
    EXPECT_EQ(shown, &dlg.Printer());
    // Refusing the print dialog leaves the printer's output file as it was.
    EXPECT_EQ(dlg.PrinterName->text(), QStringLiteral("cartes.pdf")) << "refused: the printer stays";
    dlg.reject();
}

class StatementsPrintButtonTest : public ProjectFixture {
  protected:
    // Keeps the window's settings in a file inside the test folder.
    QSettings settings{dir.filePath("settings.ini"), QSettings::IniFormat};
};

TEST_F(StatementsPrintButtonTest, OpensTheCardDialogModally) {
    TForm1::Options options;
    options.dialogs = &dialogs;
    options.settings = &settings;
    TForm1 window(options);
    window.show();
    window.ShowPage(TForm1::Statements);
    QWidget* shown = nullptr;
    // Runs inside the modal loop that the click starts. Rejecting the dialog found there lets the
    // click return.
    QTimer::singleShot(0, [&] {
        shown = QApplication::activeModalWidget();
        if (shown)
            static_cast<QDialog*>(shown)->reject();
    });
    On(PageOf<StatementsPage>(window)).PrintBtn->click();
    // The page opens the window's own card dialog, not a new one.
    EXPECT_EQ(shown, window.PrintStatementsDlg);
}

} // namespace

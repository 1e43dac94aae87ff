/*
 * Tests the table exports by writing files into temporary folders and reading them back, most of
 * them from the same small grid built by sampleTable. Some read the result with an outside program
 * (python3 with openpyxl, soffice, pdftotext), so those tests need these programs installed.
 * SaveTableToDisk and PrintTheGrid are driven through ScriptedDialogs and a chooser whose answers
 * are set before each call. The questions, messages and progress that ScriptedDialogs records are
 * checked after the call.
 */
#include "TableExport.h"
#include "DelimitedText.h"
#include "ScriptedDialogs.h"
#include "TableOutput.h"
#include "TablePrinter.h"
#include "TableWriters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// An adjusted-table-like fixture: accents, a two-line cell, empty cells, a hidden column left out.
TableContent sampleTable() {
    // Six columns, the second and fifth with empty headers so that XmlElementName falls back to
    // COLn; row 0 is the header, so SetRowCount(4) leaves three data rows.
    Grid grid({"No.", "", "Énoncés", "Priorité moyenne", "", "hidden"});
    grid.SetRowCount(4);
    grid.SetRow(1, {"1", "Communication", "AMÉLIORER LA «COMMUNICATION», vite", "4,50", "", "1"});
    grid.SetRow(2, {"2", "", "FORMER LES ÉQUIPES\r\nDÈS L'EMBAUCHE", "3,00", "x", "1"});
    grid.SetRow(3, {"", "", "", "", "", "1"});
    // Column index 5, the "hidden" one, is hidden; the tests below expect it absent, and the RTF
    // count of five cells per row depends on it.
    grid.HideColumnsFrom(5);
    // The style depends only on the row: row 2 gets the light blue that the HTML test looks for as
    // #e0ebf5, and row 3, the all-empty one, is bold.
    return TableContent::FromGrid(grid, [](int, int row) {
        CellStyle style;
        style.bold = row == 3;
        if (row == 2)
            style.background = QColor(224, 235, 245);
        return style;
    });
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct NameCase {
    QString typed;
    ExportFormat dialog;
    QString written; // file name
    ExportFormat format;
};

// A known extension, compared without case, picks the format and is rewritten in that format's own
// spelling (.Txt becomes .TXT). An unknown or missing one (.html, .SAV, none) is replaced by the
// extension of the dialog's format. Only the part after the last dot counts, as v1.2.tab shows.
TEST(TableExport, ATypedKnownExtensionPicksTheFormatAndTheExtensionIsTheFormats) {
    const NameCase cases[] = {
        {"/d/resultats.doc", ExportFormat::Excel, "resultats.doc", ExportFormat::Word},
        {"/d/resultats.html", ExportFormat::Excel, "resultats.xls", ExportFormat::Excel},
        {"/d/resultats", ExportFormat::Comma, "resultats.csv", ExportFormat::Comma},
        {"/d/resultats.SAV", ExportFormat::Html, "resultats.htm", ExportFormat::Html},
        {"/d/resultats.Txt", ExportFormat::Xml, "resultats.TXT", ExportFormat::Text},
        {"/d/resultats.xlsx", ExportFormat::Tab, "resultats.xlsx", ExportFormat::Xlsx},
        {"/d/v1.2.tab", ExportFormat::Excel, "v1.2.tab", ExportFormat::Tab},
    };
    for (const auto& c : cases) {
        const ExportTarget target = ResolveExportName(c.typed, c.dialog);
        EXPECT_EQ(QFileInfo(target.path).fileName(), c.written) << c.typed.toStdString();
        EXPECT_EQ(target.format, c.format) << c.typed.toStdString();
    }
}

TEST(TableExport, XmlElementNamesFollowTheThreeSteps) {
    // The cases show the steps: an empty header becomes COL plus the 1-based column (index 3 gives
    // COL4), and accented letters and the space become underscores. A name that then starts with
    // something other than a letter gets a leading D, so "Énoncés" gives D_nonc_s and "1er" gives
    // D1er; the dot of "No." is kept.
    EXPECT_EQ(XmlElementName("Priorité moyenne", 0), QStringLiteral("Priorit__moyenne"));
    EXPECT_EQ(XmlElementName("", 3), QStringLiteral("COL4"));
    EXPECT_EQ(XmlElementName("Énoncés", 2), QStringLiteral("D_nonc_s"));
    EXPECT_EQ(XmlElementName("1er", 0), QStringLiteral("D1er"));
    EXPECT_EQ(XmlElementName("No.", 0), QStringLiteral("No."));
}

TEST(TableExport, XmlOmitsEmptyCellsAndHiddenColumnsAndParses) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.xml");
    TableContent table = sampleTable();
    // rows[1] is the first data row and index 2 its statement. Ł and ź fall outside the ISO-8859-1
    // the file declares, and <&> are markup characters; the parsed text must still hold them
    // unchanged.
    table.rows[1][2] += QStringLiteral(" Łódź <&>");
    WriteXmlTable(table, path);
    const QByteArray bytes = readAll(path);
    EXPECT_TRUE(
        bytes.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<Table>\r\n  <Row>\r\n"));
    EXPECT_TRUE(bytes.contains("  <Row>\r\n  </Row>\r\n")) << "an all-empty row is an empty Row";
    EXPECT_FALSE(bytes.contains("hidden"));

    // Collects every element except Table and Row as name=text. An empty cell writes no element,
    // so rows 1 and 2 give four names each and row 3 gives none.
    QXmlStreamReader xml(bytes);
    QStringList seen;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() != u"Table" &&
            xml.name() != u"Row")
            seen << xml.name().toString() + u'=' + xml.readElementText();
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(
        seen,
        QStringList({"No.=1", "COL2=Communication", "D_nonc_s=AMÉLIORER LA «COMMUNICATION», vite Łódź <&>",
                     "Priorit__moyenne=4,50", "No.=2", "D_nonc_s=FORMER LES ÉQUIPES\r\nDÈS L'EMBAUCHE",
                     "Priorit__moyenne=3,00", "COL5=x"}));
}

TEST(TableExport, DelimitedTextQuotesWhatWouldSplitACell) {
    QTemporaryDir dir;
    Grid grid({"a", "b"});
    grid.SetRowCount(3);
    grid.SetRow(1, {"un, deux", "dit \"oui\""});
    grid.SetRow(2, {"deux\r\nlignes", "tab\there"});
    const TableContent table = TableContent::FromGrid(grid);
    // A cell is quoted when it holds the delimiter, a quote or a line break, and inner quotes are
    // doubled. The expected bytes begin with the three bytes the writer puts before the header,
    // and each row ends with CRLF.
    WriteDelimitedTable(table, dir.filePath("t.csv"), u',');
    EXPECT_EQ(readAll(dir.filePath("t.csv")),
              QByteArray("\xEF\xBB\xBF"
                         "a,b\r\n\"un, deux\",\"dit \"\"oui\"\"\"\r\n\"deux\r\nlignes\",tab\there\r\n"));
    WriteDelimitedTable(table, dir.filePath("t.tab"), u'\t');
    // With a tab delimiter, the tab cell needs quotes and the comma cell no longer does; only the
    // last row is checked.
    EXPECT_TRUE(readAll(dir.filePath("t.tab")).endsWith("\"deux\r\nlignes\"\t\"tab\there\"\r\n"));
}

// A statement such as "=HYPERLINK(...)" or a participant "+33 ..." would run as a formula in a spreadsheet:
// delimited exports write such cells after an apostrophe, numbers as they are, and the import takes the
// apostrophe off again.
TEST(TableExport, DelimitedCellsThatLookLikeFormulasAreKeptAsTextAndImportBack) {
    QTemporaryDir dir;
    // Formula starts (=, +, @, a leading tab), signed or comma numbers that must stay numbers, a
    // lone dash, plain text, and text already starting with an apostrophe, which must also come
    // back as it was.
    const QStringList cells = {"=HYPERLINK(\"http://x\";\"ici\")",
                               "+33 6 12 34 56 78",
                               "-1,5",
                               "@SOMME(A1)",
                               "-",
                               "\tdécalé",
                               "2,5",
                               "+4",
                               "texte",
                               "'déjà entre apostrophes"};
    Grid grid({"No.", "Cellule"});
    grid.SetRowCount(int(cells.size()) + 1);
    for (int r = 0; r < cells.size(); ++r)
        grid.SetRow(r + 1, {QString::number(r + 1), cells[r]});
    const TableContent table = TableContent::FromGrid(grid);
    for (const QChar delimiter : {QChar(u','), QChar(u'\t')}) {
        SCOPED_TRACE(delimiter == u',' ? "csv" : "tab");
        const QString file = dir.filePath(delimiter == u',' ? "t.csv" : "t.tab");
        WriteDelimitedTable(table, file, delimiter);
        const QString written = QString::fromUtf8(readAll(file));
        EXPECT_TRUE(written.contains(QStringLiteral("'=HYPERLINK"))) << written.toStdString();
        EXPECT_TRUE(written.contains(QStringLiteral("'+33 6")));
        EXPECT_TRUE(written.contains(QStringLiteral("'@SOMME")));
        // Row 3 holds -1,5; in the CSV its comma may force quotes, but in neither file may it get
        // the apostrophe.
        EXPECT_TRUE(written.contains(QStringLiteral("\r\n3%1-1,5").arg(delimiter)) ||
                    written.contains(QStringLiteral("\r\n3%1\"-1,5\"").arg(delimiter)))
            << "a number stays a number";
        EXPECT_FALSE(written.contains(QStringLiteral("'2,5")));
        // Reading back must give the header plus ten rows, each equal to the cell written, so the
        // import removes exactly what the export added; value(1) gives an empty string if a row
        // lost its second cell.
        const DelimitedText back = ParseDelimitedText(readAll(file));
        ASSERT_EQ(back.rows.size(), std::size_t(cells.size()) + 1);
        for (int r = 0; r < cells.size(); ++r)
            EXPECT_EQ(back.rows[std::size_t(r) + 1].cells.value(1), cells[r]);
    }
}

// Excel holds 32,767 characters in a cell: a longer one is refused in both workbook formats, naming the
// cell, rather than cut or dropped; nothing is written.
TEST(TableExport, WorkbooksRefuseACellLongerThanExcelHolds) {
    QTemporaryDir dir;
    Grid grid({"No.", "Énoncé"});
    grid.SetRowCount(3);
    grid.SetRow(1, {"1", "court"});
    // 32,768 characters, one over the limit.
    grid.SetRow(2, {"2", QString(32768, u'x')});
    const TableContent table = TableContent::FromGrid(grid);
    for (const auto& [name, format] :
         {std::pair{"t.xls", ExportFormat::Excel}, {"t.xlsx", ExportFormat::Xlsx}}) {
        SCOPED_TRACE(name);
        const QString file = dir.filePath(QString::fromLatin1(name));
        try {
            ExportTable(table, {file, format});
            ADD_FAILURE() << "a cell was cut or dropped without a word";
        } catch (const std::runtime_error& e) {
            const QString message = QString::fromUtf8(e.what());
            EXPECT_TRUE(message.contains(QStringLiteral("ligne 3, colonne 2 («\u00a0Énoncé\u00a0»)")))
                << e.what();
            EXPECT_TRUE(message.contains(QStringLiteral(".csv"))) << e.what();
        }
        // After the refusal nothing is left under the target name.
        EXPECT_FALSE(QFile::exists(file));
    }
    // Exactly 32,767 characters is the boundary and must be accepted.
    grid.SetRow(2, {"2", QString(32767, u'x')});
    ExportTable(TableContent::FromGrid(grid), {dir.filePath("juste.xlsx"), ExportFormat::Xlsx});
    EXPECT_TRUE(QFile::exists(dir.filePath("juste.xlsx")));
}

TEST(TableExport, AlignedTextContinuesMultiLineCellsInTheirColumn) {
    QTemporaryDir dir;
    WriteTextTable(sampleTable(), dir.filePath("t.txt"));
    // mid(3) drops the three bytes written before the text. lines[0] is the header and lines[1] is
    // row 1; lines[2] and lines[3] are the two lines of row 2's statement.
    const QString text = QString::fromUtf8(readAll(dir.filePath("t.txt")).mid(3));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 5);
    const qsizetype column = lines[0].indexOf(QStringLiteral("Énoncés"));
    EXPECT_EQ(lines[2].indexOf(QStringLiteral("FORMER")), column);
    EXPECT_EQ(lines[3].indexOf(QStringLiteral("DÈS L'EMBAUCHE")), column)
        << "the second line stays in its column";
    // Values are left-aligned, so each starts where its header starts.
    EXPECT_EQ(lines[1].indexOf(QStringLiteral("4,50")), lines[0].indexOf(QStringLiteral("Priorité moyenne")));
}

TEST(TableExport, HtmlKeepsTheCellsLook) {
    QTemporaryDir dir;
    WriteHtmlTable(sampleTable(), dir.filePath("t.htm"));
    const QString html = QString::fromUtf8(readAll(dir.filePath("t.htm")));
    EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    // 224, 235, 245 in hex are e0, eb, f5. The CRLF inside the cell becomes <br>, and the
    // apostrophe may come out escaped or literal.
    EXPECT_TRUE(
        html.contains(
            QStringLiteral("background-color:#e0ebf5\">FORMER LES ÉQUIPES<br>DÈS L&#39;EMBAUCHE")) ||
        html.contains(QStringLiteral("background-color:#e0ebf5\">FORMER LES ÉQUIPES<br>DÈS L'EMBAUCHE")));
    EXPECT_TRUE(html.contains(QStringLiteral("font-weight:bold")));
    EXPECT_TRUE(html.contains(QStringLiteral("AMÉLIORER LA «COMMUNICATION», vite")));
}

// A real reader opens what we write.
QString runPython(const QString& script, const QString& path) {
    QProcess python;
    // The script and the path travel as separate arguments, so the path needs no quoting inside
    // the script.
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, path});
    // A timeout after 60 seconds or a non-zero exit returns the error text after "failed: ", which
    // makes the caller's comparison fail and show why.
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return QStringLiteral("failed: ") + QString::fromUtf8(python.readAllStandardError());
    return QString::fromUtf8(python.readAllStandardOutput());
}

TEST(TableExport, Excel2007WorkbooksReadBackCellForCell) {
    QTemporaryDir dir;
    const QString path = dir.filePath("t.xlsx");
    // The typed .xlsx overrides the Excel format passed as the dialog's choice.
    ExportTable(sampleTable(), ResolveExportName(path, ExportFormat::Excel));
    const QString cells = runPython(QStringLiteral("import json,sys,openpyxl\n"
                                                   "ws=openpyxl.load_workbook(sys.argv[1]).active\n"
                                                   "print(json.dumps([[c if c is not None else '' for c in "
                                                   "r] for r in ws.iter_rows(values_only=True)]))"),
                                    path);
    // The header and two data rows come back in five columns. The all-empty row and the hidden
    // column do not appear, empty cells read as "", and the cell's CRLF comes back as a single \n.
    EXPECT_EQ(
        cells.trimmed(),
        QStringLiteral("[[\"No.\", \"\", \"\\u00c9nonc\\u00e9s\", \"Priorit\\u00e9 moyenne\", \"\"], "
                       "[\"1\", \"Communication\", \"AM\\u00c9LIORER LA \\u00abCOMMUNICATION\\u00bb, vite\", "
                       "\"4,50\", \"\"], [\"2\", \"\", \"FORMER LES \\u00c9QUIPES\\nD\\u00c8S L'EMBAUCHE\", "
                       "\"3,00\", \"x\"]]"));
    // Readable by others as any file the program writes, not only by its owner as a temporary file is.
    QFile plain(dir.filePath("t.csv"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // A file that QFile has just created is the yardstick, so the check holds whatever permission
    // mask the process runs with.
    EXPECT_EQ(QFileInfo(path).permissions(), QFileInfo(plain.fileName()).permissions());
}

TEST(TableExport, WordDocumentsAreAnRtfTable) {
    QTemporaryDir dir;
    WriteRtfTable(sampleTable(), dir.filePath("t.doc"));
    const QByteArray rtf = readAll(dir.filePath("t.doc"));
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi"));
    // Four rows: the header, the two filled rows and the empty one. Each has five cells, since the
    // hidden column is left out.
    EXPECT_EQ(rtf.count("\\row"), 4);
    EXPECT_EQ(rtf.count("\\cell\n"), 4 * 5);
    EXPECT_TRUE(rtf.contains("AM\\u201?LIORER") || rtf.contains("AM\\u201?"));
    // The line break inside a cell must become \line, not a new row.
    EXPECT_TRUE(rtf.contains("\\line D\\u200?S"));
    // Equal brace counts are a quick check that every group is closed.
    EXPECT_EQ(rtf.count('{'), rtf.count('}'));
}

TEST(TableExport, WordDocumentsOpenInAWordProcessorAsATable) {
    QTemporaryDir dir;
    const QString doc = dir.filePath("resultats.doc");
    WriteRtfTable(sampleTable(), doc);
    QProcess office;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), dir.path()); // a profile of its own, whatever else runs
    office.setProcessEnvironment(environment);
    // Converting to HTML shows how soffice read the document; the result is named after the input
    // with .html and lands in --outdir.
    office.start(QStringLiteral("soffice"),
                 {QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("html"),
                  QStringLiteral("--outdir"), dir.path(), doc});
    ASSERT_TRUE(office.waitForFinished(180000)) << "soffice (libreoffice-writer-nogui) did not finish";
    const QString html = QString::fromUtf8(readAll(dir.filePath("resultats.html")));
    ASSERT_TRUE(html.contains(QStringLiteral("<table"), Qt::CaseInsensitive)) << html.left(400).toStdString();
    // Four <tr> means the document reads as one table with the same four rows counted in the RTF
    // test.
    EXPECT_EQ(html.count(QStringLiteral("<tr"), Qt::CaseInsensitive), 4);
    for (const QString& text :
         {QStringLiteral("Énoncés"), QStringLiteral("AMÉLIORER LA «COMMUNICATION», vite"),
          QStringLiteral("DÈS L'EMBAUCHE"), QStringLiteral("Priorité moyenne")})
        EXPECT_TRUE(QTextDocumentFragment::fromHtml(html).toPlainText().contains(text)) << text.toStdString();
}

// Records the format the dialog was opened with and returns whatever answer the test set, where
// nullopt means the dialog was cancelled.
class FakeChooser : public ExportFileChooser {
  public:
    std::optional<ExportChoice> answer;
    ExportFormat offered = ExportFormat::Text;
    std::optional<ExportChoice> Choose(ExportFormat current) override {
        offered = current;
        return answer;
    }
};

TEST(SaveTableToDisk, OffersToOpenEveryFormatButTabDelimitedAndRemembersTheDialogsFormat) {
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    FakeChooser chooser;
    ExportFormat format = ExportFormat::Excel;
    QStringList opened;
    auto open = [&](const QString& path) { opened << path; };

    // A .tab name with Excel in the dialog: the file keeps .tab and nothing is asked, and the
    // dialog's format stays Excel.
    chooser.answer = ExportChoice{dir.filePath("a.tab"), ExportFormat::Excel};
    EXPECT_EQ(SaveTableToDisk(true, sampleTable(), chooser, dialogs, format, open), dir.filePath("a.tab"));
    EXPECT_TRUE(dialogs.questions.isEmpty()) << "tab-delimited never asks";
    EXPECT_EQ(chooser.offered, ExportFormat::Excel) << "Excel at start";
    EXPECT_EQ(format, ExportFormat::Excel) << "the typed extension does not change the dialog's format";

    // With no extension, the dialog's Html format adds .htm. The open question is answered yes,
    // the callback gets the written path, and Html becomes the remembered format.
    chooser.answer = ExportChoice{dir.filePath("b"), ExportFormat::Html};
    dialogs.yesNoAnswers = {true};
    EXPECT_EQ(SaveTableToDisk(true, sampleTable(), chooser, dialogs, format, open), dir.filePath("b.htm"));
    EXPECT_EQ(dialogs.questions, QStringList{"Voulez-vous ouvrir le fichier\u00a0?"});
    EXPECT_EQ(opened, QStringList{dir.filePath("b.htm")});
    EXPECT_EQ(format, ExportFormat::Html);

    // The name typed was "b.html", the file written "b.htm" exists already: asked before it is replaced.
    chooser.answer = ExportChoice{dir.filePath("b.html"), ExportFormat::Html};
    // The only scripted answer is no to the replace question, so the call returns an empty path.
    dialogs.yesNoAnswers = {false};
    EXPECT_TRUE(SaveTableToDisk(true, sampleTable(), chooser, dialogs, format, open).isEmpty());

    // A cancelled choice gives an empty result for either value of the first argument.
    chooser.answer = std::nullopt;
    EXPECT_TRUE(SaveTableToDisk(true, sampleTable(), chooser, dialogs, format, open).isEmpty());
    EXPECT_TRUE(SaveTableToDisk(false, sampleTable(), chooser, dialogs, format, open).isEmpty());

    // A missing folder makes the write fail: the result is empty and one message is shown, with no
    // exception reaching the test.
    chooser.answer = ExportChoice{dir.filePath("no/such/folder/c.csv"), ExportFormat::Comma};
    EXPECT_TRUE(SaveTableToDisk(true, sampleTable(), chooser, dialogs, format, open).isEmpty());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith(QStringLiteral("Impossible d'écrire le fichier")));
}

TEST(PrintTheGrid, CancellingTheTitlePrintsNothingAndAPrintedTableRepeatsItsHeader) {
    ScriptedDialogs dialogs;
    bool ran = false;
    // A cancelled title stops before the print callback runs, and the one recorded question is
    // what ScriptedDialogs logged for the title prompt.
    dialogs.inputAnswers = {std::nullopt};
    EXPECT_FALSE(
        PrintTheGrid("Grappes ajustées", sampleTable(), dialogs, [&](const auto&) { return ran = true; }));
    EXPECT_FALSE(ran);
    EXPECT_EQ(dialogs.questions, QStringList{"Titre|Titre"});

    Grid grid({"No.", "", "Énoncés", "Priorite"});
    // 300 short rows fill more than three pages, enough to see the header repeated on each one.
    grid.SetRowCount(301);
    for (int r = 1; r <= 300; ++r)
        grid.SetRow(r, {QString::number(r), "", QStringLiteral("ÉNONCÉ NUMÉRO %1").arg(r), "3,00"});
    QTemporaryDir dir;
    const QString pdf = dir.filePath("t.pdf");
    dialogs.inputAnswers = {QStringLiteral("Grappes ajustées")};
    int pages = 0;
    // The callback runs the job on a QPdfWriter writing t.pdf and reports success.
    EXPECT_TRUE(PrintTheGrid("Grappes ajustées", TableContent::FromGrid(grid), dialogs, [&](const auto& job) {
        QPdfWriter writer(pdf);
        job(writer);
        return true;
    }));
    QProcess text;
    // With -layout, pdftotext prints all pages to standard output separated by form feeds; the
    // split turns them into one text per page.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QStringList pageTexts =
        QString::fromUtf8(text.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
    pages = static_cast<int>(pageTexts.size());
    ASSERT_GT(pages, 3);
    for (const QString& page : pageTexts) {
        EXPECT_TRUE(page.contains(QStringLiteral("Grappes ajustées")));
        EXPECT_TRUE(page.contains(QStringLiteral("Énoncés"))) << "every page repeats the header row";
    }
    EXPECT_TRUE(pageTexts.last().contains(QStringLiteral("ÉNONCÉ NUMÉRO 300")));
}

// Printing shows its progress once the printer is chosen: one stage sized in the pages the table takes,
// advanced page after page to that count, which is the number of pages the PDF holds. A printer keeps the
// pages it has received, so the printing offers no "Annuler".
TEST(PrintTheGrid, ThePrintingReportsItsPagesOneByOneWithoutAnnuler) {
    struct Case {
        int rows;
        bool severalPages;
    };
    // One row fits on a single page while 300 rows need several, so both a one-page and a
    // many-page count are checked.
    for (const Case& c : {Case{1, false}, Case{300, true}}) {
        Grid grid({"No.", "Énoncés", "Priorite"});
        grid.SetRowCount(c.rows + 1);
        for (int r = 1; r <= c.rows; ++r)
            grid.SetRow(r, {QString::number(r), QStringLiteral("ÉNONCÉ NUMÉRO %1").arg(r), "3,00"});
        QTemporaryDir dir;
        const QString pdf = dir.filePath("t.pdf");
        ScriptedDialogs dialogs;
        dialogs.inputAnswers = {QStringLiteral("Grappes ajustées")};
        EXPECT_TRUE(
            PrintTheGrid("Grappes ajustées", TableContent::FromGrid(grid), dialogs, [&](const auto& job) {
                // Here the printer is chosen but the job has not started, and no progress may be
                // recorded yet.
                EXPECT_TRUE(dialogs.progress.empty()) << "nothing shows while the printer is chosen";
                // The job here is driven through a QPrinter set to PDF output rather than a
                // QPdfWriter.
                QPrinter printer(QPrinter::HighResolution);
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(pdf);
                job(printer);
                return true;
            }));

        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(30000));
        const QStringList pageTexts =
            QString::fromUtf8(text.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
        const qint64 pages = pageTexts.size();
        EXPECT_EQ(pages > 1, c.severalPages) << c.rows << " rows on " << pages << " pages";
        ASSERT_FALSE(pageTexts.isEmpty());
        EXPECT_TRUE(pageTexts.last().contains(QStringLiteral("ÉNONCÉ NUMÉRO %1").arg(c.rows)));

        ASSERT_EQ(dialogs.progress.size(), 1u) << c.rows;
        const ScriptedDialogs::ProgressRecord& shown = dialogs.progress[0];
        EXPECT_EQ(shown.text, QStringLiteral("Impression du tableau"));
        EXPECT_EQ(shown.cancel, CanCancel::No);
        EXPECT_EQ(shown.stages, QStringList{QStringLiteral("Impression des pages…")});
        // The stage is sized to the PDF's page count, and done lists each page in turn, so a
        // four-page print records done = {1, 2, 3, 4}.
        EXPECT_EQ(shown.sizes, QList<qint64>{pages}) << c.rows;
        QList<qint64> oneByOne;
        for (qint64 p = 1; p <= pages; ++p)
            oneByOne << p;
        EXPECT_EQ(shown.done, oneByOne) << c.rows;
        EXPECT_TRUE(shown.finished);
    }
}

} // namespace

/*
 * Splits fuzzer bytes into up to four import files, checks that each file parses into well-formed
 * rows, and passes them to ImportStudy. The result must be one of two things. Either it is a
 * refusal that lists from one to kMaxImportProblems problems. Or it is a study with no problems,
 * with data rows in every table, a participants table with two more columns than its 1 to 6
 * grouping variables, filled sorts that validate, and ratings that name an existing participant
 * and statement. Every broken rule is thrown as FuzzFailure through check.
 */
#include "FuzzTargets.h"

#include "DelimitedText.h"
#include "Sorts.h"
#include "SpreadsheetImport.h"
#include "Study.h"
#include "TextRoutines.h"

#include <QByteArray>

namespace {

void check(bool ok, const char* what) {
    if (!ok)
        throw FuzzFailure(what);
}

void checkParsed(const QByteArray& bytes) {
    const DelimitedText text = ParseDelimitedText(bytes);
    // A parse that is not ok must give no rows. Row line numbers must rise strictly, and each row
    // must hold from one to kMaxDelimitedCells cells.
    check(text.ok() || text.rows.empty(), "a file that could not be read gives rows");
    int line = 0;
    for (const DelimitedRow& row : text.rows) {
        check(row.line > line, "rows are not in the order of their lines");
        check(!row.cells.isEmpty() && row.cells.size() <= kMaxDelimitedCells,
              "a row has no cell or too many");
        line = row.line;
    }
}

// Parts beyond those found become nullopt. The statements part is dereferenced unchecked because
// the split loop always appends at least one part.
std::optional<ImportFile> part(const QList<QByteArray>& parts, int k, const char* name) {
    if (parts.size() <= k)
        return std::nullopt;
    checkParsed(parts[k]);
    return ImportFile{QString::fromLatin1(name), parts[k]};
}

} // namespace

void FuzzImport(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // The files are separated by a line "@@@@": no file of a study has one, and seeds stay readable.
    QList<QByteArray> parts;
    // Example: "a\n@@@@\nb" finds the separator at 1, keeps "a", resumes at 7 after the six
    // separator bytes, and keeps "b". After four parts the loop stops, so any later separator
    // stays inside the ratings part.
    for (qsizetype from = 0;;) {
        const qsizetype at = bytes.indexOf("\n@@@@\n", from);
        parts.append(bytes.mid(from, at < 0 ? -1 : at - from));
        if (at < 0 || parts.size() == 4)
            break;
        from = at + 6;
    }
    ImportFiles files{*part(parts, 0, "statements.csv"), part(parts, 1, "participants.csv"),
                      part(parts, 2, "sorts.csv"), part(parts, 3, "ratings.csv")};
    Study base;
    base.TempDir = QStringLiteral("/nonexistent/");
    base.OptionsFile = base.TempDir + QStringLiteral("TS.INI");
    const ImportResult result = ImportStudy(base, files);

    if (!result.study) {
        check(!result.problems.empty() && result.problems.size() <= std::size_t(kMaxImportProblems),
              "a refused import does not list its problems");
        return;
    }
    check(result.problems.empty() && !result.moreProblems, "an import with problems gives a study");
    const Study& s = *result.study;
    // Row 0 of each grid is its header, so the data rows number RowCount - 1.
    const int statements = s.SGrid.RowCount() - 1;
    const int participants = s.UGrid.RowCount() - 1;
    check(statements >= 1 && participants >= 1 && s.PGrid.RowCount() >= 2,
          "an imported table has no data row");
    check(s.GroupVarCount >= 1 && s.GroupVarCount <= 6 && s.UGrid.ColCount() == s.GroupVarCount + 2,
          "the participants table does not match its grouping variables");
    for (int r = 1; r < s.PGrid.RowCount(); ++r)
        if (!s.PGrid.Cells(1, r).isEmpty())
            check(!ValidateSort(s.PGrid.Cells(2, r), statements), "an imported sort is not valid");
    // Entry 0 of RatingList is skipped. For every other entry, fields 1 and 2 must parse as
    // integers within the participant and statement counts; for example, participant 3 of 2 fails.
    for (qsizetype k = 1; k < s.RatingList.size(); ++k) {
        bool pOk = false, sOk = false;
        const int p = FieldView(s.RatingList[k], 1).toInt(&pOk);
        const int st = FieldView(s.RatingList[k], 2).toInt(&sOk);
        check(pOk && sOk && p >= 1 && p <= participants && st >= 1 && st <= statements,
              "an imported rating names no participant or statement");
    }
}

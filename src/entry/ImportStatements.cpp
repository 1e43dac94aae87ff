#include "ImportTables.h"

#include "EntryText.h"
#include "Statements.h"
#include "StudyLimits.h"
#include "TableColumns.h"

#include <QCoreApplication>

// The statements file: one statement per row, its text in the first column, or in the second after a number
// column. The first row is a header when its first cell is one of the header words below, or when every later
// row holds a whole number followed by a text and it does not. A number column is there when the header's
// first cell is a number word or when the rows (after the header) all hold a number followed by a text; its
// numbers must then run 1, 2, 3... so that the numbers of the other files mean the same statements.

namespace {

const QStringList kNumberWords = {"no", "n°", "n", "#", "num", "numero", "number", "nr", "id"};
const QStringList kTextWords = {"enonce", "enonces", "statement", "statements", "texte", "text",
                                "idee",   "idees",   "idea",      "ideas",      "item",  "items"};

bool isNumberedRow(const DelimitedRow& row) {
    return WholeNumber(CellAt(row, 0)).has_value() && !IsBlank(CellAt(row, 1));
}

// Every non-blank row from `from` on is numbered, and there is one.
bool allNumbered(const std::vector<DelimitedRow>& rows, std::size_t from) {
    bool any = false;
    for (std::size_t i = from; i < rows.size(); ++i) {
        if (IsBlankRow(rows[i]))
            continue;
        if (!isNumberedRow(rows[i]))
            return false;
        any = true;
    }
    return any;
}

} // namespace

std::optional<int> ImportStatements(const ImportTable& file, Study& study, ImportProblems& problems) {
    if (!CheckReadable(file, problems))
        return std::nullopt;
    const std::vector<DelimitedRow>& rows = file.text.rows;
    std::size_t first = FirstFilledRow(file.text);
    if (first == rows.size()) {
        problems.Add(file, 0, QCoreApplication::translate("Import", "aucun énoncé"));
        return std::nullopt;
    }
    const QString firstCell = CellAt(rows[first], 0);
    const bool numberWord = IsHeaderWord(firstCell, kNumberWords);
    const bool restNumbered = allNumbered(rows, first + 1);
    const bool header =
        numberWord || IsHeaderWord(firstCell, kTextWords) || (restNumbered && !isNumberedRow(rows[first]));
    const bool numbered = header ? numberWord || restNumbered : allNumbered(rows, first);
    const int width = header ? std::max(UsedWidth(rows[first].cells), numbered ? 2 : 1) : (numbered ? 2 : 1);
    if (header)
        ++first;
    const int textCol = numbered ? 1 : 0;

    // Each statement is stored by the page's own rule, applied to an empty list.
    Study scratch;
    SilentDialogs silent;
    QHash<QString, int> lineOfKey;
    std::vector<QStringList> stored;
    int count = 0;
    for (std::size_t i = first; i < rows.size() && !problems.Stopped(); ++i) {
        const DelimitedRow& row = rows[i];
        if (IsBlankRow(row))
            continue;
        ++count;
        if (count > kMaxStatements) {
            // Told at once: the rest of a file this size is not worth reading.
            problems.Add(file, row.line, *StudySizeProblem(count, 0, 1));
            return std::nullopt;
        }
        const QString text = CellAt(row, textCol);
        if (numbered && WholeNumber(CellAt(row, 0)) != count) {
            problems.Add(file, row.line,
                         IsBlank(CellAt(row, 0))
                             ? QCoreApplication::translate("Import", "numéro d'énoncé manquant")
                             : QCoreApplication::translate("Import", "numéro %1 au lieu de %2")
                                   .arg(Quoted(CellAt(row, 0).trimmed()))
                                   .arg(count));
            continue;
        }
        if (IsBlank(text)) {
            problems.Add(file, row.line, QCoreApplication::translate("Import", "énoncé vide"));
            continue;
        }
        if (!CheckWidth(file, row, width, problems))
            continue;
        if (const std::optional<QString> problem = TextLengthProblem(text)) {
            problems.Add(file, row.line, *problem);
            continue;
        }
        const QString key = DuplicateKey(text);
        if (const auto seen = lineOfKey.constFind(key); seen != lineOfKey.constEnd()) {
            problems.Add(
                file, row.line,
                QCoreApplication::translate("Import", "Énoncé déjà présent\u00a0! (voir la ligne %1)")
                    .arg(*seen));
            continue;
        }
        scratch.SGrid.ClearDataRows();
        AddStatement(scratch, text, silent);
        const QString statement = scratch.SGrid.Cells(StatementColumn::kText, 1);
        lineOfKey.insert(DuplicateKey(statement), row.line);
        stored.push_back({QString::number(static_cast<int>(stored.size()) + 1), statement});
    }
    if (count == 0) {
        problems.Add(file, 0, QCoreApplication::translate("Import", "aucun énoncé"));
        return std::nullopt;
    }
    if (stored.empty())
        return count; // every row refused: the study is not made
    Grid& grid = study.SGrid;
    grid.SetRowCount(static_cast<int>(stored.size()) + 1);
    for (std::size_t k = 0; k < stored.size(); ++k)
        grid.SetRow(static_cast<int>(k) + 1, std::move(stored[k]));
    return count;
}

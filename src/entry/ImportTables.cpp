/*
 * Holds helpers shared by the table imports: collecting problems, reading blank rows and cells,
 * reading whole numbers and header words, and checking row width and statement numbers. Messages
 * are translated in the "Import" context. Each check reports through ImportProblems::Add and
 * returns whether the row or file may be used.
 */
#include "ImportTables.h"

#include "EntryText.h"
#include "Sorts.h"

#include <QCoreApplication>

void ImportProblems::Add(const ImportTable& file, int line, const QString& message) {
    // At most kMaxImportProblems are kept; after that only more_ records that some were left out.
    if (list_.size() < static_cast<std::size_t>(kMaxImportProblems))
        list_.push_back({file.name, line, message});
    else
        more_ = true;
}

bool CheckReadable(const ImportTable& file, ImportProblems& problems) {
    if (file.text.ok())
        return true;
    problems.Add(file, file.text.errorLine, file.text.error);
    return false;
}

bool IsBlankRow(const DelimitedRow& row) {
    for (const QString& cell : row.cells)
        if (!IsBlank(cell))
            return false;
    return true;
}

std::size_t FirstFilledRow(const DelimitedText& text) {
    std::size_t i = 0;
    while (i < text.rows.size() && IsBlankRow(text.rows[i]))
        ++i;
    return i;
}

QString CellAt(const DelimitedRow& row, int col) {
    // A cell past the row's end reads as empty, so short rows need no separate check.
    return col < row.cells.size() ? row.cells[col] : QString();
}

int UsedWidth(const QStringList& cells) {
    int width = static_cast<int>(cells.size());
    // Trailing blank cells are not counted: cells "a", "b", " " give width 2.
    while (width > 0 && IsBlank(cells[width - 1]))
        --width;
    return width;
}

std::optional<int> WholeNumber(QStringView cell) {
    bool ok = false;
    // Base 10 after trimming: " 12 " gives 12, while "12a", "" and values that overflow int give
    // nothing.
    const int value = cell.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

namespace {

QString foldHeader(QStringView cell) {
    // Decomposing and then dropping non-spacing marks removes accents, and case folding follows;
    // e.g. "Énoncé :" becomes "enonce".
    const QString decomposed = cell.trimmed().toString().normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    for (QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            folded += c.toCaseFolded();
    while (folded.endsWith(u'.') || folded.endsWith(u':'))
        folded.chop(1);
    return folded.trimmed();
}

} // namespace

bool IsHeaderWord(QStringView cell, const QStringList& words) {
    return words.contains(foldHeader(cell));
}

bool CheckWidth(const ImportTable& file, const DelimitedRow& row, int width, ImportProblems& problems) {
    const int used = UsedWidth(row.cells);
    if (used <= width)
        return true;
    int col = width;
    // Because used > width, a filled cell lies at or after width, so this loop stops inside the
    // row; the message gives its 1-based column.
    while (IsBlank(row.cells[col]))
        ++col;
    const QChar separator = file.text.separator;
    const QString message =
        separator == u'\t'
            ? QCoreApplication::translate("Import", "cellule en trop en colonne %1").arg(col + 1)
            : QCoreApplication::translate(
                  "Import", "cellule en trop en colonne %1 (un texte qui contient «\u00a0%2\u00a0» s'écrit "
                            "entre guillemets)")
                  .arg(col + 1)
                  .arg(separator);
    problems.Add(file, row.line, message);
    return false;
}

QString Quoted(const QString& text) {
    return QCoreApplication::translate("Import", "«\u00a0%1\u00a0»").arg(text);
}

std::optional<QString> StatementNumberProblem(QStringView cell, int statementCount) {
    // Checked in order: blank, then not a whole number, then out of range.
    if (IsBlank(cell.toString()))
        return QCoreApplication::translate("Import", "numéro d'énoncé manquant");
    const std::optional<int> number = WholeNumber(cell);
    if (!number)
        return QCoreApplication::translate("Import", "%1 n'est pas un numéro d'énoncé")
            .arg(Quoted(cell.trimmed().toString()));
    if (*number >= 1 && *number <= statementCount)
        return std::nullopt;
    // The page's dialog text, on one line.
    return SortProblemOnOneLine(ValidateSort(QString::number(*number), statementCount).value_or(QString()));
}

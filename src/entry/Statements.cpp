#include "Statements.h"

#include "EntryText.h"
#include "Numbers.h"
#include "StudyLimits.h"
#include "TableColumns.h"
#include "TextRoutines.h"

#include <QCoreApplication>

namespace {

// The statements listed: the data rows, but for the one blank row of an empty list.
int statementCount(const Grid& grid) {
    const int rows = grid.RowCount() - 1;
    return rows == 1 && grid.Cells(StatementColumn::kText, 1).isEmpty() ? 0 : rows;
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Every whole number of the text: k removed, k + 1 .. n lowered by one. This is what removing k and then
// replacing k + 1, k + 2, ... n in increasing order with ReplaceNumber gives (each number moves once, and a
// removal never joins two numbers), in one pass instead of n - k.
QString shiftNumbers(const QString& text, int k, int n) {
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (!isDigit(text[i])) {
            out += text[i++];
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && isDigit(text[end]))
            ++end;
        const QStringView digits = QStringView(text).mid(i, end - i);
        bool ok = false;
        const int value = digits.length() <= 9 ? digits.toInt(&ok) : 0;
        // Only a number written the plain way ("7", not "07") is that statement's number.
        if (ok && QString::number(value) == digits && value >= k && value <= n) {
            if (value > k)
                out += QString::number(value - 1);
        } else {
            out += digits;
        }
        i = end;
    }
    return out;
}

// One pile text after the deletion of statement k out of n.
QString renumberPiles(const QString& piles, int k, int n) {
    QString text = shiftNumbers(piles, k, n);
    text.replace(QStringLiteral("  "), QStringLiteral(" ")); // one pass: three spaces become two
    text = TrimBlank(text);
    text.replace(QStringLiteral("\n "), QStringLiteral("\n")); // a pile line does not begin with a space
    return text;
}

} // namespace

QString ReplaceNumber(const QString& text, int number, const QString& replacement) {
    const QString digits = QString::number(number);
    const QString source = text + u' ';
    QString out;
    out.reserve(source.size());
    qsizetype i = 0;
    while (i < source.size()) {
        if (QStringView(source).mid(i, digits.size()) == digits && i + digits.size() < source.size() &&
            !isDigit(source[i + digits.size()]) && (i == 0 || !isDigit(source[i - 1]))) {
            out += replacement;
            i += digits.size();
            continue;
        }
        out += source[i];
        ++i;
    }
    return out;
}

bool AddStatement(Study& study, const QString& boxText, UserDialogs& dialogs) {
    const QString key = DuplicateKey(boxText);
    Grid& grid = study.SGrid;
    for (int r = 1; r < grid.RowCount(); ++r)
        if (DuplicateKey(grid.Cells(StatementColumn::kText, r)) == key) {
            dialogs.Message(QCoreApplication::translate("Statements", "Énoncé déjà présent\u00a0!"));
            return false;
        }
    QStringList lines;
    for (const QString& line :
         QString(boxText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n'))
        if (!IsBlank(line))
            lines.append(line);
    const QString text = NormaliseTypedText(lines.join(QStringLiteral("\r\n")).trimmed());
    if (const std::optional<QString> problem = TextLengthProblem(text)) {
        dialogs.Message(QCoreApplication::translate("Statements", "L'énoncé n'a pas été ajouté\u00a0: %1.")
                            .arg(*problem));
        return false;
    }
    if (statementCount(grid) >= kMaxStatements) {
        static_assert(kMaxStatements == 5000, "the text names the limit");
        dialogs.Message(QCoreApplication::translate(
            "Statements", "L'énoncé n'a pas été ajouté\u00a0: une étude compte au plus 5 000 énoncés."));
        return false;
    }
    const int row = ChooseEntryRow(grid);
    grid.SetCell(StatementColumn::kNumber, row, QString::number(row));
    grid.SetCell(StatementColumn::kText, row, text);
    study.Modified = true;
    return true;
}

bool DeleteStatement(Study& study, int row, UserDialogs& dialogs) {
    Grid& grid = study.SGrid;
    if (row < 1 || row >= grid.RowCount())
        return false;
    if (!dialogs.AskYesNo(QCoreApplication::translate(
            "Statements", "Êtes-vous certain de vouloir effacer cet énoncé\u00a0?")))
        return false;
    const int n = grid.RowCount() - 1;
    RemoveOrBlankRow(grid, row);
    RenumberRows(grid);

    Grid& piles = study.PGrid;
    for (int r = 1; r < piles.RowCount(); ++r)
        if (!piles.Cells(SortColumn::kPiles, r).isEmpty())
            piles.SetCell(SortColumn::kPiles, r, renumberPiles(piles.Cells(SortColumn::kPiles, r), row, n));

    QStringList& ratings = study.RatingList;
    for (qsizetype i = ratings.size() - 1; i >= 1; --i) {
        const std::optional<int> s = ParseInteger(GetField(ratings[i], 2));
        if (!s)
            continue; // not a rating line: leave it, go on with the others
        if (*s == row) {
            ratings.removeAt(i);
        } else if (*s > row) {
            const QString& line = ratings[i];
            const qsizetype firstTab = line.indexOf(u'\t');
            const qsizetype secondTab = line.indexOf(u'\t', firstTab + 1);
            ratings[i] = line.left(firstTab + 1) + QString::number(*s - 1) +
                         (secondTab < 0 ? QString() : line.mid(secondTab));
        }
    }
    study.RatingIndex.clear();
    study.Modified = true;
    return true;
}

bool EditStatement(Study& study, int row, const QString& text, UserDialogs& dialogs) {
    if (row < 1 || row >= study.SGrid.RowCount() || IsBlank(text))
        return false;
    if (const std::optional<QString> problem = TextLengthProblem(text)) {
        dialogs.Message(QCoreApplication::translate("Statements", "L'énoncé n'a pas été modifié\u00a0: %1.")
                            .arg(*problem));
        return false;
    }
    study.SGrid.SetCell(StatementColumn::kText, row, NormaliseTypedText(text));
    if (study.SGrid.Cells(StatementColumn::kNumber, row).isEmpty())
        study.SGrid.SetCell(StatementColumn::kNumber, row, QString::number(row));
    study.Modified = true;
    return true;
}

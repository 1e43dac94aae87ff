/*
 * Checks and stores sorts, each a text of statement numbers split into piles by spaces and line
 * breaks, kept in PGrid under the participant's name. ValidateSort counts every numeric token
 * against 1..statementCount; StoreSort normalises line ends, validates, then writes into the last
 * row with that name after a confirmation to replace, or into a new row. PlainPiles rewrites each
 * number in plain form while copying every separator as it is.
 */
#include "Sorts.h"

#include "EntryText.h"
#include "TableColumns.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <vector>

namespace {

bool isSeparator(QChar c) {
    // Only space, CR and LF separate tokens; a TAB is part of a token.
    return c == u' ' || c == u'\r' || c == u'\n';
}

// A token read as a whole 32-bit number, sign allowed; nothing for anything else.
std::optional<int> tokenValue(QStringView token) {
    bool ok = false;
    // toInt fails on overflow and on any stray character, so "12a" gives nothing.
    const int value = token.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

template <typename F> void forEachToken(const QString& text, F&& f) {
    qsizetype i = 0;
    while (i < text.size()) {
        if (isSeparator(text[i])) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && !isSeparator(text[end]))
            ++end;
        // Each maximal run of non-separators is one token.
        f(QStringView(text).mid(i, end - i));
        i = end;
    }
}

QString withBreaks(const QString& typed) {
    QString text = typed;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Lone CRs become LFs too, then every LF becomes CRLF, so all three line-end styles come out
    // as CRLF.
    text.replace(u'\r', u'\n');
    return text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
}

} // namespace

std::optional<QString> ValidateSort(const QString& piles, int statementCount) {
    // Index 0 is unused; a negative count gives only that slot and no statements.
    std::vector<int> count(static_cast<std::size_t>(std::max(0, statementCount)) + 1, 0);
    QString invalid;
    forEachToken(piles, [&](QStringView token) {
        const std::optional<int> v = tokenValue(token);
        // Tokens that are not numbers are skipped, not reported.
        if (!v)
            return;
        // Example: with 10 statements, "0 3 12" lists "  0  12" as not existing.
        if (*v > statementCount || *v < 1)
            invalid += QStringLiteral("  ") + QString::number(*v);
        else
            ++count[static_cast<std::size_t>(*v)];
    });
    // Unknown numbers are reported alone; missing and repeated ones are checked only once every
    // number exists.
    if (!invalid.isEmpty())
        return QCoreApplication::translate("Sorts", "Ces numéros d'énoncés n'existent pas\u00a0:") +
               QStringLiteral("\r\n\r\n\t") + invalid;

    QString missing;
    QString repeated;
    // Example: "1 2 2" for 3 statements reports 3 as missing and 2 as repeated, in one message.
    for (int j = 1; j <= statementCount; ++j) {
        if (count[static_cast<std::size_t>(j)] == 0)
            missing += QStringLiteral("  ") + QString::number(j);
        if (count[static_cast<std::size_t>(j)] > 1)
            repeated += QStringLiteral("  ") + QString::number(j);
    }
    QString message;
    if (!missing.isEmpty())
        message = QCoreApplication::translate("Sorts", "Ces énoncés sont absents\u00a0:") +
                  QStringLiteral("\r\n\r\n\t") + missing;
    if (!repeated.isEmpty()) {
        if (!message.isEmpty())
            message += QStringLiteral("\r\n\r\n");
        message +=
            QCoreApplication::translate("Sorts", "Ces énoncés ont été utilisés plus d'une fois\u00a0:") +
            QStringLiteral("\r\n\r\n\t") + repeated;
    }
    return message.isEmpty() ? std::nullopt : std::optional<QString>(message);
}

QString SortProblemOnOneLine(const QString& problem) {
    // Only the plain blanks: the no-break spaces before the colons stay where they are.
    static const QRegularExpression blanks(QStringLiteral("[ \\t\\r\\n]+"));
    // Each run of plain blanks becomes one space and the ends are trimmed.
    return QString(problem).replace(blanks, QStringLiteral(" ")).trimmed();
}

QString PlainPiles(const QString& piles) {
    QString out;
    out.reserve(piles.size());
    qsizetype i = 0;
    while (i < piles.size()) {
        if (isSeparator(piles[i])) {
            // Separators are copied one by one, so pile breaks stay where they were.
            out += piles[i++];
            continue;
        }
        qsizetype end = i;
        while (end < piles.size() && !isSeparator(piles[end]))
            ++end;
        // A number is rewritten as toInt reads it, so "+07" becomes "7"; a token that is not a
        // number is dropped.
        if (const std::optional<int> v = tokenValue(QStringView(piles).mid(i, end - i)))
            out += QString::number(*v);
        i = end;
    }
    return out;
}

StoreSortResult StoreSort(Study& study, const QString& name, const QString& typed, UserDialogs& dialogs) {
    const QString piles = withBreaks(typed);
    if (const std::optional<QString> problem = ValidateSort(piles, study.SGrid.RowCount() - 1)) {
        dialogs.Message(*problem);
        return StoreSortResult::Invalid;
    }
    Grid& grid = study.PGrid;
    int row = -1;
    // The search runs from the last row, so of two sorts under one name the later one is replaced.
    for (int r = grid.RowCount() - 1; r >= 1 && row < 0; --r)
        if (grid.Cells(SortColumn::kParticipant, r) == name)
            row = r;
    if (row < 0) {
        // A new sort's number is its row.
        row = ChooseEntryRow(grid);
        grid.SetCell(SortColumn::kNumber, row, QString::number(row));
    } else if (!dialogs.AskYesNo(
                   QCoreApplication::translate("Sorts", "Des données de tri existent déjà pour ce "
                                                        "participant. Voulez-vous les remplacer\u00a0?"))) {
        // Declining leaves the stored sort and Modified untouched.
        return StoreSortResult::Kept;
    }
    grid.SetCell(SortColumn::kParticipant, row, name);
    grid.SetCell(SortColumn::kPiles, row, PlainPiles(piles));
    study.Modified = true;
    return StoreSortResult::Stored;
}

bool DeleteSort(Study& study, int row, UserDialogs& dialogs) {
    Grid& grid = study.PGrid;
    if (row < 1 || row >= grid.RowCount())
        return false;
    if (!dialogs.AskYesNo(QCoreApplication::translate(
            "Sorts", "Êtes-vous certain de vouloir effacer les données pour ce participant\u00a0?")))
        return false;
    RemoveOrBlankRow(grid, row);
    // Numbers are rows, so the remaining rows are renumbered.
    RenumberRows(grid);
    study.Modified = true;
    return true;
}

QString StoredSort(const Study& study, const QString& name) {
    for (int r = 1; r < study.PGrid.RowCount(); ++r)
        if (study.PGrid.Cells(SortColumn::kParticipant, r) == name)
            return TrimBlank(study.PGrid.Cells(SortColumn::kPiles, r));
    return {};
}

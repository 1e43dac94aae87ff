/*
 * Turns a ratings table into tab-separated lines. The first line is the variable count followed by
 * the variable names; each following line is one accepted row, giving the participant's number,
 * the statement number, then one rating or an empty field per variable. A missing or overlong
 * variable name refuses the whole file, with an empty list. A row is refused when its participant
 * is unknown, its statement number is invalid, its participant-statement pair was seen before, or
 * a rating falls outside [minimum, maximum].
 */
#include "ImportTables.h"

#include "EntryText.h"
#include "StudyLimits.h"
#include "TextRoutines.h"

#include <QCoreApplication>

// The ratings file: a header row, required (participant, statement, then one name per rating variable), then
// one row per participant and statement with a whole number in the rating range, or nothing, per variable.

namespace {

QString headerNeeded() {
    return QCoreApplication::translate(
        "Import", "la première ligne doit être l'en-tête\u00a0: participant, énoncé, puis le nom de "
                  "chaque variable de score");
}

quint64 pairKey(int p, int s) {
    // Packs p into the high 32 bits and s into the low 32 bits of one hash key; e.g. p = 3, s = 5
    // gives 3·2^32 + 5. The cast through quint32 keeps s from touching the high bits.
    return (quint64(quint32(p)) << 32) | quint32(s);
}

} // namespace

QStringList ImportRatings(const ImportTable& file, int statementCount, const ParticipantList& participants,
                          int minimum, int maximum, ImportProblems& problems) {
    if (!CheckReadable(file, problems))
        return {};
    const std::vector<DelimitedRow>& rows = file.text.rows;
    const std::size_t first = FirstFilledRow(file.text);
    // A whole number in the second cell means the first row is data, not a header; fewer than
    // three used cells leaves no rating variable.
    if (first == rows.size() || WholeNumber(CellAt(rows[first], 1)) || UsedWidth(rows[first].cells) < 3) {
        problems.Add(file, first == rows.size() ? 0 : rows[first].line, headerNeeded());
        return {};
    }
    const DelimitedRow& header = rows[first];
    const int width = UsedWidth(header.cells);
    // Example: a header with two rating variables starts this line with "2", then adds each name
    // after a tab.
    QString headerLine = QString::number(width - 2);
    bool unnamed = false;
    for (int c = 2; c < width; ++c) {
        const QString name = NormaliseTypedLine(header.cells[c].trimmed());
        // Every name is checked before the file is refused, so each missing one is reported.
        unnamed = unnamed || name.isEmpty();
        if (name.isEmpty())
            problems.Add(
                file, header.line,
                QCoreApplication::translate("Import", "nom de variable manquant en colonne %1").arg(c + 1));
        else if (const std::optional<QString> problem = TextLengthProblem(name)) {
            problems.Add(file, header.line, *problem);
            unnamed = true;
        }
        headerLine += u'\t' + name;
    }
    if (unnamed)
        return {};

    QStringList list{headerLine};
    QHash<quint64, int> lineOfPair;
    for (std::size_t i = first + 1; i < rows.size() && !problems.Stopped(); ++i) {
        const DelimitedRow& row = rows[i];
        if (IsBlankRow(row))
            continue;
        if (!CheckWidth(file, row, width, problems))
            continue;
        const QString name = CellAt(row, 0);
        // Find returns 0 for a name not in the participant list.
        const int p = participants.Find(name);
        if (!p) {
            problems.Add(file, row.line,
                         IsBlank(name) ? QCoreApplication::translate("Import", "participant manquant")
                                       : QCoreApplication::translate("Import", "participant %1 inconnu")
                                             .arg(Quoted(name.trimmed())));
            continue;
        }
        if (const std::optional<QString> problem = StatementNumberProblem(CellAt(row, 1), statementCount)) {
            problems.Add(file, row.line, *problem);
            continue;
        }
        // Safe to dereference: StatementNumberProblem returns no problem only for a whole number
        // from 1 to statementCount.
        const int s = *WholeNumber(CellAt(row, 1));
        // The first row for a pair is kept; a later one is refused and points to the first one's
        // line.
        if (const auto seen = lineOfPair.constFind(pairKey(p, s)); seen != lineOfPair.constEnd()) {
            problems.Add(file, row.line,
                         QCoreApplication::translate(
                             "Import", "ce participant a déjà noté cet énoncé (voir la ligne %1)")
                             .arg(*seen));
            continue;
        }
        // The pair is recorded before its ratings are checked, so a row refused for a rating still
        // blocks a later row for the same pair.
        lineOfPair.insert(pairKey(p, s), row.line);
        QString line = QString::number(p) + u'\t' + QString::number(s);
        bool refused = false;
        // Stops at the first bad rating, so a row reports at most one rating problem.
        for (int c = 2; c < width && !refused; ++c) {
            const QString cell = CellAt(row, c).trimmed();
            // An empty cell means no rating and is stored as an empty field, not refused.
            const std::optional<int> rating = cell.isEmpty() ? std::nullopt : WholeNumber(cell);
            refused = !cell.isEmpty() && (!rating || *rating < minimum || *rating > maximum);
            if (refused)
                problems.Add(file, row.line,
                             QCoreApplication::translate(
                                 "Import", "score %1 (%2)\u00a0: un nombre entier de %3 à %4 est attendu")
                                 .arg(Quoted(cell), FieldView(headerLine, c).toString())
                                 .arg(minimum)
                                 .arg(maximum));
            line += u'\t' + (rating ? QString::number(*rating) : QString());
        }
        if (!refused)
            list.append(line);
    }
    // Empty only when the file is refused; when every data row is refused, the list holds just the
    // header line.
    return list;
}

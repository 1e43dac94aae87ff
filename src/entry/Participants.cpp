/*
 * Applies the participants page's edits to UGrid and keeps PGrid and RatingList in step with them:
 * sorts follow a participant by name, ratings by row number. Each change can be refused or
 * confirmed through the dialogs, and Modified is set only when the study changes. Names are
 * compared through DuplicateKey, so an add or a rename is checked against every other row.
 */
#include "Participants.h"

#include "EntryText.h"
#include "Numbers.h"
#include "StudyLimits.h"
#include "TableColumns.h"
#include "TextRoutines.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSet>

namespace {

QString duplicateName() {
    return QCoreApplication::translate("Participants", "Ce nom existe déjà\u00a0!");
}

// The row of another participant with that name, or -1.
int namesakeRow(const Study& study, const QString& name, int exceptRow) {
    // Linear scan from row 1, the header excluded; exceptRow lets an edit ignore the participant's
    // own row.
    const QString key = DuplicateKey(name);
    for (int r = 1; r < study.UGrid.RowCount(); ++r)
        if (r != exceptRow && DuplicateKey(study.UGrid.Cells(ParticipantColumn::kName, r)) == key)
            return r;
    return -1;
}

// Tells why one of the texts is too long to keep; false when none is.
bool refusedTooLong(const QStringList& texts, const QString& what, UserDialogs& dialogs) {
    // Stops at the first text that is too long and reports only that one, prefixed by `what`.
    for (const QString& text : texts)
        if (const std::optional<QString> problem = TextLengthProblem(text)) {
            dialogs.Message(QCoreApplication::translate("Participants", "%1\u00a0: %2.").arg(what, *problem));
            return true;
        }
    return false;
}

} // namespace

bool AddParticipant(Study& study, const QString& name, const std::array<QString, 6>& groupValues,
                    UserDialogs& dialogs) {
    if (namesakeRow(study, name, -1) >= 0) {
        dialogs.Message(duplicateName());
        return false;
    }
    const QString notAdded = QCoreApplication::translate("Participants", "Le participant n'a pas été ajouté");
    if (refusedTooLong(QStringList{name} + QStringList(groupValues.begin(), groupValues.end()), notAdded,
                       dialogs))
        return false;
    // An empty table keeps one blank row: with RowCount 2 and a blank name in row 1, listed is 0
    // rather than 1.
    const int listed =
        study.UGrid.RowCount() - 1 -
        (study.UGrid.RowCount() == 2 && study.UGrid.Cells(ParticipantColumn::kName, 1).isEmpty());
    if (listed >= kMaxParticipants) {
        dialogs.Message(
            QCoreApplication::translate("Participants", "%1\u00a0: une étude compte au plus %2 participants.")
                .arg(notAdded, QLocale(QLocale::French).toString(kMaxParticipants)));
        return false;
    }
    Grid& grid = study.UGrid;
    // The participant's number is the row it lands in.
    const int row = ChooseEntryRow(grid);
    grid.SetCell(ParticipantColumn::kNumber, row, QString::number(row));
    grid.SetCell(ParticipantColumn::kName, row, NormaliseTypedLine(name.trimmed()));
    // Only the variables in use are stored: the first always, then 2 up to GroupVarCount, at most
    // 6.
    grid.SetCell(ParticipantColumn::kFirstGroup, row, NormaliseTypedLine(groupValues[0].trimmed()));
    for (int k = 2; k <= study.GroupVarCount && k <= 6; ++k)
        grid.SetCell(ParticipantColumn::kFirstGroup + k - 1, row, NormaliseTypedLine(groupValues[k - 1]));
    study.Modified = true;
    return true;
}

bool DeleteParticipant(Study& study, int row, UserDialogs& dialogs) {
    Grid& grid = study.UGrid;
    if (row < 1 || row >= grid.RowCount())
        return false;
    if (!dialogs.AskYesNo(QCoreApplication::translate(
            "Participants", "Êtes-vous sûr de vouloir éliminer ce participant\u00a0?")))
        return false;
    const QString name = grid.Cells(ParticipantColumn::kName, row);

    Grid& sorts = study.PGrid;
    for (int r = 1; r < sorts.RowCount(); ++r)
        if (sorts.Cells(SortColumn::kParticipant, r) == name) {
            RemoveOrBlankRow(sorts, r);
            break;
        }
    // Sort numbers are rows, so they are rewritten after a removal.
    RenumberRows(sorts);

    QStringList& ratings = study.RatingList;
    // Walks backwards to index 1 so that removeAt leaves the indices still to visit unchanged;
    // index 0 is the header. Example: deleting participant 3 drops the lines starting "3\t" and
    // turns a line starting "5\t" into "4\t".
    for (qsizetype i = ratings.size() - 1; i >= 1; --i) {
        const std::optional<int> p = ParseInteger(GetField(ratings[i], 1));
        // Lines whose first field is not a number are left as they are.
        if (!p)
            continue;
        if (*p == row)
            ratings.removeAt(i);
        else if (*p > row) {
            // A line cut short after its participant has no TAB to keep the rest from.
            const qsizetype tab = ratings[i].indexOf(u'\t');
            ratings[i] = QString::number(*p - 1) + (tab < 0 ? QString() : ratings[i].mid(tab));
        }
    }
    // Line positions and participant numbers changed, so the index must be rebuilt before the next
    // lookup.
    study.RatingIndex.clear();

    // The participant goes last, after its sort and ratings were found by its old name and row.
    RemoveOrBlankRow(grid, row);
    RenumberRows(grid);
    study.Modified = true;
    return true;
}

QString AddGroupVariable(Study& study, UserDialogs& dialogs) {
    // At most six grouping variables; a further request is ignored without a message.
    if (study.GroupVarCount >= 6)
        return {};
    const std::optional<QString> answer = dialogs.InputQuery(
        QCoreApplication::translate("Participants", "Ajouter une variable"),
        QCoreApplication::translate("Participants", "Nouvelle variable\u00a0:"), QString());
    // Cancel or a blank answer adds nothing.
    if (!answer || answer->trimmed().isEmpty())
        return {};
    const QString name = NormaliseTypedLine(*answer);
    if (refusedTooLong({name}, QCoreApplication::translate("Participants", "La variable n'a pas été ajoutée"),
                       dialogs))
        return {};
    study.GroupVarCount += 1;
    // The new variable is the last column; its header cell holds the name.
    study.UGrid.SetColCount(ParticipantColumn::kFirstGroup + study.GroupVarCount);
    study.UGrid.SetCell(ParticipantColumn::kFirstGroup + study.GroupVarCount - 1, 0, name);
    study.Modified = true;
    return name;
}

bool RemoveGroupVariable(Study& study, UserDialogs& dialogs) {
    if (study.GroupVarCount <= 1)
        return false;
    // The last column is the one removed, so its header names the variable in the question.
    const QString last = study.UGrid.Cells(study.UGrid.ColCount() - 1, 0);
    if (!dialogs.AskYesNo(QCoreApplication::translate(
                              "Participants", "Êtes-vous sûr de vouloir effacer la variable %1\u00a0?")
                              .arg(last.toUpper())))
        return false;
    study.GroupVarCount -= 1;
    // Shrinking the column count drops every participant's value for that variable.
    study.UGrid.SetColCount(ParticipantColumn::kFirstGroup + study.GroupVarCount);
    study.Modified = true;
    return true;
}

QStringList GroupValues(const Study& study, int variable) {
    QStringList values;
    QSet<QString> seen;
    for (int r = 1; r < study.UGrid.RowCount(); ++r) {
        const QString& value = study.UGrid.Cells(ParticipantColumn::kFirstGroup + variable - 1, r);
        // Blank values count too: empty cells give one empty entry.
        const QString key = value.toCaseFolded();
        if (seen.contains(key))
            continue;
        seen.insert(key);
        values.append(value);
    }
    return values;
}

bool EditParticipantCell(Study& study, int col, int row, const QString& typed, UserDialogs& dialogs) {
    Grid& grid = study.UGrid;
    // Columns before kName and the header row are refused.
    if (col < ParticipantColumn::kName || col >= grid.ColCount() || row < 1 || row >= grid.RowCount())
        return false;
    const QString text = NormaliseTypedLine(typed);
    const QString old = grid.Cells(col, row);
    // An unchanged text is accepted without a message and without setting Modified.
    if (text == old)
        return true;
    if (refusedTooLong({text}, QCoreApplication::translate("Participants", "La case n'a pas été modifiée"),
                       dialogs))
        return false;
    if (col == ParticipantColumn::kName) {
        // A blank name is refused without a message.
        if (IsBlank(text))
            return false;
        if (namesakeRow(study, text, row) >= 0) {
            dialogs.Message(duplicateName());
            return false;
        }
        // The sort follows its participant: it is stored under the name.
        if (!old.isEmpty() && !text.isEmpty())
            for (int r = 1; r < study.PGrid.RowCount(); ++r)
                if (study.PGrid.Cells(SortColumn::kParticipant, r) == old)
                    study.PGrid.SetCell(SortColumn::kParticipant, r, text);
    }
    grid.SetCell(col, row, text);
    // A row filled through editing gets its number here if it had none.
    if (grid.Cells(ParticipantColumn::kNumber, row).isEmpty())
        grid.SetCell(ParticipantColumn::kNumber, row, QString::number(row));
    study.Modified = true;
    return true;
}

/*
 * Reads a participants table into a ParticipantList, which Store later writes to the study's
 * participant grid. ImportParticipants checks the header: a name word first, at most six
 * variables, and names of allowed length. It sets the variable names, then passes each acceptable
 * row to Add. Add runs the participants page's own AddParticipant on a scratch study, so imported
 * rows get the same form as typed ones. Add numbers rows from 1 in arrival order and indexes them
 * by a normalised, upper-cased name key for Find. Blank rows are skipped, and a refused row is
 * reported while the rows after it are still read.
 */
#include "ImportTables.h"

#include "EntryText.h"
#include "Participants.h"
#include "StudyLimits.h"
#include "TableColumns.h"
#include "TextRoutines.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

// The participants file: a header row, required, whose first cell is one of the name words below and whose
// other cells name the grouping variables (1 to 6; one named "Groupe" when there is none), then one row per
// participant: the name, then the values.

namespace {

const QStringList kNameWords = {"nom",    "name",        "participant", "participants",
                                "prenom", "identifiant", "id",          "code"};
// Used for each variable whose name is empty and as the only variable when none is given.
const QString kDefaultVariable = QStringLiteral("Groupe");

// Names are compared as the participants page compares them, in the form it stores them.
QString nameKey(const QString& name) {
    // Example: "  anne" and "ANNE" give the same key, so Find treats them as one name.
    return DuplicateKey(NormaliseTypedLine(name));
}

} // namespace

ParticipantList::ParticipantList() {
    // An empty list yields one "Groupe" variable, so the list never has zero variables and the
    // scratch grid has at least one group column.
    SetVariables({});
}

void ParticipantList::SetVariables(const QStringList& names) {
    variables_.clear();
    for (const QString& name : names) {
        const QString variable = NormaliseTypedLine(name.trimmed());
        variables_.append(variable.isEmpty() ? kDefaultVariable : variable);
    }
    if (variables_.isEmpty())
        variables_.append(kDefaultVariable);
    // The scratch study is kept to the same variable count, so that AddParticipant in Add fills
    // the same group columns that Store writes.
    scratch_.GroupVarCount = VariableCount();
    scratch_.UGrid.SetColCount(ParticipantColumn::kFirstGroup + VariableCount());
}

int ParticipantList::Find(const QString& name) const {
    // Numbers start at 1, so 0 means "not found" and callers test the result as a boolean.
    return rowOfKey_.value(nameKey(name), 0);
}

int ParticipantList::Add(const QString& name, const QStringList& values, int line) {
    // Values past the sixth are dropped; boxes without a value stay empty.
    std::array<QString, 6> boxes;
    for (int k = 0; k < 6 && k < values.size(); ++k)
        boxes[static_cast<std::size_t>(k)] = values[k].trimmed();
    // The page's own rule, applied to an empty list.
    scratch_.UGrid.ClearDataRows();
    AddParticipant(scratch_, name, boxes, silent_);
    QStringList row = scratch_.UGrid.Row(1);
    const int number = static_cast<int>(rows_.size()) + 1;
    // The number the page gave in its one-row scratch table is replaced by the position in this
    // list.
    row[ParticipantColumn::kNumber] = QString::number(number);
    // The key comes from the name as the page stored it, not from the raw argument.
    rowOfKey_.insert(nameKey(row[ParticipantColumn::kName]), number);
    rows_.push_back(std::move(row));
    lines_.push_back(line);
    return number;
}

void ParticipantList::Store(Study& study) const {
    study.GroupVarCount = VariableCount();
    Grid& grid = study.UGrid;
    grid.SetColCount(ParticipantColumn::kFirstGroup + VariableCount());
    for (int k = 0; k < VariableCount(); ++k)
        grid.SetCell(ParticipantColumn::kFirstGroup + k, 0, variables_[k]);
    if (rows_.empty())
        return; // the blank row of an empty table stays
    // One row more than the participants, for the header row 0.
    grid.SetRowCount(static_cast<int>(rows_.size()) + 1);
    for (std::size_t k = 0; k < rows_.size(); ++k)
        grid.SetRow(static_cast<int>(k) + 1, rows_[k]);
}

bool ImportParticipants(const ImportTable& file, ParticipantList& participants, ImportProblems& problems) {
    if (!CheckReadable(file, problems))
        return false;
    const std::vector<DelimitedRow>& rows = file.text.rows;
    const std::size_t first = FirstFilledRow(file.text);
    if (first == rows.size() || !IsHeaderWord(CellAt(rows[first], 0), kNameWords)) {
        problems.Add(file, first == rows.size() ? 0 : rows[first].line,
                     QCoreApplication::translate("Import",
                                                 "la première ligne doit être l'en-tête\u00a0: "
                                                 "«\u00a0Nom\u00a0» (ou «\u00a0Participant\u00a0»), "
                                                 "puis le nom de chaque variable de groupe"));
        return false;
    }
    const DelimitedRow& header = rows[first];
    // At least 1, so a header holding only the name word gives no variable names and SetVariables
    // falls back to "Groupe".
    const int width = std::max(UsedWidth(header.cells), 1);
    // Example: "Nom" followed by 7 names gives width 8; 7 variables exceed 6 and the file is
    // refused.
    if (width - 1 > 6) {
        problems.Add(
            file, header.line,
            QCoreApplication::translate("Import", "%1 variables de groupe, 6 au plus").arg(width - 1));
        return false;
    }
    // Any overlong variable name refuses the whole file, since the variables define every row.
    for (int c = 1; c < width; ++c)
        if (const std::optional<QString> problem = TextLengthProblem(CellAt(header, c))) {
            problems.Add(file, header.line, *problem);
            return false;
        }
    participants.SetVariables(header.cells.mid(1, width - 1));
    int count = 0;

    for (std::size_t i = first + 1; i < rows.size() && !problems.Stopped(); ++i) {
        const DelimitedRow& row = rows[i];
        if (IsBlankRow(row))
            continue;
        const QString name = CellAt(row, 0);
        if (IsBlank(name)) {
            problems.Add(file, row.line, QCoreApplication::translate("Import", "nom manquant"));
            continue;
        }
        // Every row with a name counts, including rows later refused for width, length or
        // duplication; passing the limit ends the import with false.
        if (++count > kMaxParticipants) {
            problems.Add(file, row.line, *StudySizeProblem(0, count, 1));
            return false;
        }
        if (!CheckWidth(file, row, width, problems))
            continue;
        const auto tooLong = std::find_if(row.cells.begin(), row.cells.end(), [](const QString& cell) {
            return TextLengthProblem(cell).has_value();
        });
        if (tooLong != row.cells.end()) {
            problems.Add(file, row.line, *TextLengthProblem(*tooLong));
            continue;
        }
        // Compared only with names already accepted; the message gives the file line of the first
        // one.
        if (const int namesake = participants.Find(name)) {
            problems.Add(file, row.line,
                         QCoreApplication::translate("Import", "nom déjà présent (voir la ligne %1)")
                             .arg(participants.LineOf(namesake)));
            continue;
        }
        participants.Add(name, row.cells.mid(1), row.line);
    }
    // True even when rows were refused; the caller must look at the problems to know.
    return true;
}

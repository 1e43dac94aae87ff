/*
 * Converts the rating store between its text form in RatingList and the ZGrid table, with
 * RatingIndex mapping a (participant, statement) pair to its line. BuildRatingTable rebuilds the
 * index and fills one row per participant and statement; RebuildRatingList writes the table back
 * only when its shape still matches and clears the index, which must be rebuilt before any later
 * lookup. Typed ratings are reduced to digits and clamped to RatingMinimum..RatingMaximum, and the
 * variables dialog sets the range in the options file and the column names.
 */
#include "Ratings.h"

#include "EntryText.h"
#include "IniFile.h"
#include "StudyLimits.h"
#include "TableColumns.h"
#include "TextRoutines.h"

#include <QCoreApplication>

namespace {

// Participant in the high 32 bits, statement in the low, so each pair has its own key.
quint64 pairKey(quint32 p, quint32 s) {
    return (quint64(p) << 32) | s;
}

// A field written as a plain whole number ("12", not "012" or "+12"), as the index keys are.
std::optional<quint32> plainNumber(QStringView field) {
    // At most nine digits keeps the value below 10^9, within quint32; a leading zero is refused so
    // that "012" cannot stand for the same pair as "12".
    if (field.isEmpty() || field.size() > 9 || (field.size() > 1 && field[0] == u'0'))
        return std::nullopt;
    quint32 value = 0;
    for (QChar c : field) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

} // namespace

void RebuildRatingIndex(Study& study) {
    study.RatingIndex.clear();
    study.RatingIndex.reserve(study.RatingList.size());
    // Backwards, so that of two lines for one pair the first is the one kept. The header is no rating line,
    // even when its first variable is named by a number.
    for (int i = int(study.RatingList.size()) - 1; i >= 1; --i) {
        const QStringView line = study.RatingList[i];
        const auto p = plainNumber(FieldView(line, 1));
        // The statement field is read only when the participant field is valid.
        const auto s = p ? plainNumber(FieldView(line, 2)) : std::nullopt;
        if (p && s)
            study.RatingIndex.insert(pairKey(*p, *s), i);
    }
}

QString LookupRating(const Study& study, int p, int s, int j) {
    const auto it = study.RatingIndex.constFind(pairKey(quint32(p), quint32(s)));
    if (it == study.RatingIndex.constEnd())
        return {};
    // Field 1 is the participant and field 2 the statement, so rating j is field j + 2.
    return FieldView(study.RatingList[*it], j + 2).toString();
}

std::optional<int> RatingVariableCount(const Study& study) {
    // An empty store counts as one variable, as a header of 0 does.
    if (study.RatingList.isEmpty())
        return 1;
    bool ok = false;
    // Spaces around the number are allowed and a negative count is refused. Example: a header
    // "3\tA\tB\tC" gives 3.
    const int n = FieldView(study.RatingList.first(), 1).trimmed().toInt(&ok);
    if (!ok || n < 0)
        return std::nullopt;
    return n == 0 ? 1 : n;
}

bool BuildRatingTable(Study& study, UserDialogs& dialogs) {
    const std::optional<int> variables = RatingVariableCount(study);
    if (!variables) {
        dialogs.Message(
            QCoreApplication::translate(
                "Ratings",
                "Les scores ne peuvent pas être affichés\u00a0: l'en-tête «\u00a0%1\u00a0» ne donne pas "
                "le nombre de variables.")
                .arg(study.RatingList.first()));
        return false;
    }
    RebuildRatingIndex(study);
    const int n = *variables;
    const int P = study.UGrid.RowCount() - 1;
    // P and S exclude only the header row; with 4 participants and 10 statements the grid gets 41
    // rows.
    const int S = study.SGrid.RowCount() - 1;
    const QString header = study.RatingList.isEmpty() ? QString() : study.RatingList.first();

    Grid& grid = study.ZGrid;
    // Hidden columns and merges left by an earlier build are cleared before the new shape is set.
    grid.UnhideAllColumns();
    grid.ClearMerges();
    grid.SetColCount(RatingColumn::kFirstRating + n);
    grid.SetRowCount(P * S + 1);
    QStringList head{QStringLiteral("Participant"), QStringLiteral("Énoncé")};
    // Variable j's name is header field j + 1, after the count.
    for (int j = 1; j <= n; ++j)
        head.append(FieldView(header, j + 1).toString());
    grid.SetRow(0, head);
    int row = 0;
    for (int p = 1; p <= P; ++p) {
        const QString& name = study.UGrid.Cells(ParticipantColumn::kName, p);
        for (int s = 1; s <= S; ++s) {
            QStringList cells;
            cells.reserve(RatingColumn::kFirstRating + n);
            cells.append(name); // shared, not copied
            cells.append(study.SGrid.Cells(StatementColumn::kText, s));
            for (int j = 1; j <= n; ++j)
                cells.append(LookupRating(study, p, s, j));
            // Rows are filled participant by participant, the order RebuildRatingList walks them
            // back in.
            grid.SetRow(++row, std::move(cells));
        }
    }
    return true;
}

bool RebuildRatingList(Study& study) {
    const Grid& grid = study.ZGrid;
    const int P = study.UGrid.RowCount() - 1;
    const int S = study.SGrid.RowCount() - 1;
    // A table built before participants or statements changed, or one with no rating column, is
    // not written.
    if (grid.RowCount() != P * S + 1 || grid.ColCount() <= RatingColumn::kFirstRating)
        return false;
    const int n = grid.ColCount() - RatingColumn::kFirstRating;
    QStringList list;
    list.reserve(P * S + 1);
    // The header starts with the count, then the column names, the form RatingVariableCount reads
    // back.
    QString header = QString::number(n);
    for (int c = RatingColumn::kFirstRating; c < grid.ColCount(); ++c)
        header += u'\t' + grid.Cells(c, 0);
    list.append(header);
    int row = 0;
    for (int p = 1; p <= P; ++p) {
        const QString prefix = QString::number(p) + u'\t';
        for (int s = 1; s <= S; ++s) {
            // Grid row r is participant (r-1)/S + 1 and statement (r-1)%S + 1, the same walk as
            // the build.
            const QStringList& cells = grid.Row(++row);
            // Every pair gets a line, unrated ones included with empty rating fields.
            QString line = prefix + QString::number(s);
            for (int c = RatingColumn::kFirstRating; c < grid.ColCount(); ++c) {
                line += u'\t';
                line += cells[c];
            }
            list.append(std::move(line));
        }
    }
    study.RatingList = std::move(list);
    // Line positions no longer match the index, so it is cleared.
    study.RatingIndex.clear();
    return true;
}

QString CleanRating(const QString& typed, int minimum, int maximum, bool* outOfRange) {
    QString digits;
    // Every non-digit is dropped, signs and separators too: "-5" becomes 5 and "1,5" becomes 15.
    for (QChar c : typed)
        if (c >= u'0' && c <= u'9')
            digits += c;
    if (outOfRange)
        *outOfRange = false;
    if (digits.isEmpty())
        return {};
    // More than nine digits is more than any range.
    const qint64 value = digits.size() > 9 ? qint64(maximum) + 1 : digits.toLongLong();
    // Example: with the range 1..5, "7" gives "5" and "0" gives "1", both flagged as corrected.
    if (value < minimum || value > maximum) {
        if (outOfRange)
            *outOfRange = true;
        return QString::number(value < minimum ? minimum : maximum);
    }
    return QString::number(value);
}

void ZGridEditCellDone(Study& study, int col, int row, const QString& typed, UserDialogs& dialogs) {
    Grid& grid = study.ZGrid;
    // Only rating columns of data rows take edits; any other cell is ignored.
    if (col < RatingColumn::kFirstRating || col >= grid.ColCount() || row < 1 || row >= grid.RowCount())
        return;
    bool corrected = false;
    const QString value = CleanRating(typed, study.RatingMinimum, study.RatingMaximum, &corrected);
    if (corrected) {
        dialogs.Beep();
        // Said, not only heard: the user sees what was kept and why.
        dialogs.Note(QCoreApplication::translate("Ratings", "%1 ramené à %2\u00a0: la plage est %3..%4")
                         .arg(typed.trimmed(), value)
                         .arg(study.RatingMinimum)
                         .arg(study.RatingMaximum));
    }
    // Modified is set only when the stored value actually changes.
    if (value != grid.Cells(col, row)) {
        grid.SetCell(col, row, value);
        study.Modified = true;
    }
}

QStringList RatingVariables(const Study& study) {
    QStringList names;
    for (int c = RatingColumn::kFirstRating; c < study.ZGrid.ColCount(); ++c)
        names.append(study.ZGrid.Cells(c, 0));
    return names;
}

void ApplyRatingVariables(Study& study, const QStringList& names, int minimum, int maximum,
                          UserDialogs& dialogs) {
    // More could be neither saved nor read back.
    static_assert(kMaxRatingVariables == 1000, "the text names the limit");
    // Either refusal below leaves the range, the options file and the columns as they were.
    if (names.size() > kMaxRatingVariables) {
        dialogs.Message(QCoreApplication::translate(
                            "Ratings",
                            "Un projet compte au plus 1 000 variables de score ; la liste en compte %1. "
                            "Rien n'a été changé.")
                            .arg(names.size()));
        return;
    }
    for (const QString& name : names)
        if (const std::optional<QString> problem = TextLengthProblem(name)) {
            dialogs.Message(
                QCoreApplication::translate("Ratings", "Les variables n'ont pas été changées\u00a0: %1.")
                    .arg(*problem));
            return;
        }
    // The range is saved and applied before the column question, so answering no keeps the new
    // range but not the new names.
    IniFile options = IniFile::Load(study.OptionsFile);
    options.WriteInteger(QStringLiteral("VARIABLES"), QStringLiteral("Minimum"), minimum);
    options.WriteInteger(QStringLiteral("VARIABLES"), QStringLiteral("Maximum"), maximum);
    options.Save(study.OptionsFile);
    study.RatingMinimum = minimum;
    study.RatingMaximum = maximum;
    study.Modified = true;

    const int old = static_cast<int>(RatingVariables(study).size());
    // Only a shorter list asks; a longer one adds columns without asking.
    const qsizetype dropped = old - names.size();
    if (dropped > 0 &&
        !dialogs.AskYesNo(
            dropped == 1 ? QCoreApplication::translate(
                               "Ratings", "Êtes-vous sûr de vouloir effacer la dernière colonne\u00a0?")
                         : QCoreApplication::translate(
                               "Ratings", "Êtes-vous sûr de vouloir effacer les %1 dernières colonnes\u00a0?")
                               .arg(dropped)))
        return;
    Grid& grid = study.ZGrid;
    // Names go by position: column kFirstRating + c takes names[c], whatever name it had before.
    grid.SetColCount(RatingColumn::kFirstRating + static_cast<int>(names.size()));
    for (int c = 0; c < names.size(); ++c)
        grid.SetCell(RatingColumn::kFirstRating + c, 0, NormaliseTypedLine(names[c]));
}

QStringList VariableNamesFromText(const QString& text) {
    QStringList names;
    // Windows line ends are turned into plain breaks before splitting.
    for (const QString& line :
         QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n'))
        if (!IsBlank(line))
            names.append(line);
    if (names.isEmpty())
        names.append(Study::DefaultRatingName());
    return names;
}

/*
 * Builds a new study from delimited-text tables. Both ImportStudy overloads turn each file into an
 * ImportTable (its name and parsed rows) and pass them to importTables. importTables starts from
 * base.FreshProject() and imports the statements, then the participants, then the sorts and
 * ratings, adding every problem to one ImportProblems list. It stops early when the statements or
 * participants fail, since the other files refer to them. Only when there is no problem does it
 * store the participants, check the size limits and rebuild the rating store.
 */
#include "SpreadsheetImport.h"

#include "ImportTables.h"
#include "Ratings.h"
#include "StudyLimits.h"
#include "TextRoutines.h"

#include <QFileInfo>

#include <QCoreApplication>

QString ImportProblem::Text() const {
    if (file.isEmpty())
        return message;
    // A line of 0 or below concerns the whole file, so only the file name goes before the message.
    if (line <= 0)
        return QCoreApplication::translate("Import", "%1\u00a0: %2").arg(file, message);
    return QCoreApplication::translate("Import", "%1, ligne %2\u00a0: %3").arg(file).arg(line).arg(message);
}

namespace {

// The tables handed to importTables: only the statements are always there, and an empty optional
// is a file not given.
struct ImportTables {
    ImportTable statements;
    std::optional<ImportTable> participants;
    std::optional<ImportTable> sorts;
    std::optional<ImportTable> ratings;
};

// A given file's bytes are parsed under its own name; no file gives no table.
std::optional<ImportTable> parsed(const std::optional<ImportFile>& file) {
    if (!file)
        return std::nullopt;
    return ImportTable{file->name, ParseDelimitedText(file->bytes)};
}

// An empty path is a file not given. Otherwise problems are reported under the file's name without
// its folder.
std::optional<ImportTable> read(const QString& path) {
    if (path.isEmpty())
        return std::nullopt;
    return ImportTable{QFileInfo(path).fileName(), ReadDelimitedFile(path)};
}

ImportResult importTables(const Study& base, const ImportTables& files) {
    ImportProblems problems;
    Study study = base.FreshProject();
    ParticipantList participants;
    const std::optional<int> statementCount = ImportStatements(files.statements, study, problems);
    if (statementCount && *statementCount > kMaxStatements) {
        problems.Add(files.statements, 0, *StudySizeProblem(*statementCount, 0, 1));
        return problems.Result();
    }
    // With no participants file this is true, and ImportSorts is told (!files.participants) to
    // take the participants from the sorts.
    const bool participantsRead =
        !files.participants || ImportParticipants(*files.participants, participants, problems);
    // The other files refer to these two: without them they cannot be checked.
    if (!statementCount || !participantsRead)
        return problems.Result();

    const bool sortsRead = !files.sorts || ImportSorts(*files.sorts, *statementCount, participants,
                                                       !files.participants, study, problems);
    QStringList ratings;
    if (files.ratings) {
        // Ratings with neither participants nor sorts have no participants to refer to. Ratings
        // are not checked when the sorts failed.
        if (!files.participants && !files.sorts)
            problems.Add(*files.ratings, 0,
                         QCoreApplication::translate(
                             "Import", "les scores demandent le fichier des participants ou celui des tris"));
        else if (sortsRead)
            ratings = ImportRatings(*files.ratings, *statementCount, participants, study.RatingMinimum,
                                    study.RatingMaximum, problems);
    }
    // A single problem anywhere and nothing is stored.
    if (!problems.Empty())
        return problems.Result();

    participants.Store(study);
    // The limits of a study read from a file: the ratings table and the similarities must fit.
    const QStringList& store = files.ratings ? ratings : study.RatingList;
    // The variable count is field 1 of the store's first line, read as a whole number. A missing
    // line, a missing field or a value below 1 counts as 1: "0" gives 1.
    const qint64 variables = std::max(WholeNumber(FieldView(store.value(0), 1)).value_or(1), 1);
    // Each grid's header row is left out of the counts. The pile sizes are checked only when the
    // table sizes fit.
    std::optional<QString> size =
        StudySizeProblem(study.SGrid.RowCount() - 1, study.UGrid.RowCount() - 1, variables);
    if (!size)
        size = PileSizeProblem(study.PGrid);
    if (size) {
        // Added under an empty ImportTable, so the problem has no file name and Text gives the
        // message alone.
        problems.Add(
            ImportTable{}, 0,
            QCoreApplication::translate("Import", "l'étude serait trop volumineuse\u00a0: %1").arg(*size));
        return problems.Result();
    }
    if (files.ratings) {
        // Through the ratings table, so that the store has the page's form: a line for every pair.
        study.RatingList = ratings;
        // The table is built with SilentDialogs, not the user's dialogs, and the list is then
        // rewritten from it.
        SilentDialogs silent;
        BuildRatingTable(study, silent);
        RebuildRatingList(study);
    }
    study.Modified = true;
    return {std::move(study), {}, false};
}

} // namespace

ImportResult ImportStudy(const Study& base, const ImportFiles& files) {
    // The statements file is required, so it is always parsed.
    ImportTable statements{files.statements.name, ParseDelimitedText(files.statements.bytes)};
    return importTables(base, {std::move(statements), parsed(files.participants), parsed(files.sorts),
                               parsed(files.ratings)});
}

ImportResult ImportStudy(const Study& base, const ImportPaths& paths) {
    // Without a statements path the result is this one problem with no file or line, and no other
    // file is read.
    if (paths.statements.isEmpty())
        return {
            std::nullopt,
            {{QString(), 0, QCoreApplication::translate("Import", "le fichier des énoncés est nécessaire")}},
            false};
    ImportTable statements{QFileInfo(paths.statements).fileName(), ReadDelimitedFile(paths.statements)};
    return importTables(
        base, {std::move(statements), read(paths.participants), read(paths.sorts), read(paths.ratings)});
}

/*
 * Runs the import command: reads the named options, builds a new project from spreadsheet files
 * through ImportStudy, and then either reports the import's problems or saves the project and
 * prints what it holds. Before the import, a temporary folder is made to give the study its
 * private folder and options file. While the project is saved, the dialogs' messages are held, so
 * a failed save becomes an InputError carrying the last message. A request for help is answered
 * before anything else is read.
 */
#include "CliArguments.h"
#include "CliCommands.h"
#include "CliDialogs.h"
#include "CliErrors.h"
#include "ProjectFile.h"
#include "SpreadsheetImport.h"
#include "StudyOverview.h"
#include "TempFolder.h"

#include <QDir>

// The %1 is filled with kMaxImportProblems, so the count the help quotes always follows that
// constant.
QString ImportHelp() {
    return QStringLiteral(
               "usage: tessaro-cli import --statements S.csv [--participants P.csv] [--sorts X.csv]\n"
               "                          [--ratings R.csv] --output OUT.tsp\n"
               "\n"
               "Builds a new project from the files online forms and spreadsheets save (CSV or TAB-separated "
               "text),\n"
               "every row going through the rules of the data-entry pages, and saves it. Without a "
               "participants file\n"
               "the participants are those of the sorts file. The ratings are checked against the range 1 to "
               "5.\n"
               "When a file has problems, the first %1 are listed on the error stream, one a line, and "
               "nothing is\n"
               "written.\n")
        .arg(kMaxImportProblems);
}

int ImportCommand(const QStringList& args, Console& console) {
    const CliArguments arguments = CliArguments::Parse(args,
                                                       {{QStringLiteral("statements")},
                                                        {QStringLiteral("participants")},
                                                        {QStringLiteral("sorts")},
                                                        {QStringLiteral("ratings")},
                                                        {QStringLiteral("output")}},
                                                       0, 0);
    // Help is answered before any option is read as required.
    if (arguments.HelpRequested()) {
        console.Print(ImportHelp());
        return kExitSuccess;
    }
    ImportPaths paths;
    paths.statements = arguments.Required(QStringLiteral("statements"));
    const QString output = arguments.Required(QStringLiteral("output"));
    // An option left out becomes an empty string, so ImportPaths carries an empty path for each
    // file that was not given.
    paths.participants = arguments.Value(QStringLiteral("participants")).value_or(QString());
    paths.sorts = arguments.Value(QStringLiteral("sorts")).value_or(QString());
    paths.ratings = arguments.Value(QStringLiteral("ratings")).value_or(QString());

    // The new project belongs to a running program: its private folder holds the options file it saves.
    TempFolder temp;
    // Stops the command before any input file is read.
    if (!temp.IsValid())
        throw InputError(QStringLiteral("cannot create a temporary folder"));
    // The base study carries only the temporary folder and its options file, and ImportStudy
    // builds the project on top of it.
    Study base;
    base.TempDir = temp.Path();
    base.OptionsFile = temp.OptionsFile();
    ImportResult result = ImportStudy(base, paths);
    // No study means the import failed. Each problem is printed on the error stream on one line,
    // flattened by OneLine and prefixed with "error: ". moreProblems reports that the list was cut
    // short. No output file is written in this case.
    if (!result.study) {
        for (const ImportProblem& problem : result.problems)
            console.err.write((QStringLiteral("error: ") + OneLine(problem.Text()) + u'\n').toUtf8());
        if (result.moreProblems)
            console.err.write("error: more problems follow; the first ones are listed\n");
        return kExitInputError;
    }

    CliDialogs dialogs(console);
    {
        // The braces end the holding before the counts are printed. When SaveProject fails, the
        // last held message becomes the error's text.
        CliDialogs::Holding holding(dialogs);
        if (!SaveProject(*result.study, output, dialogs))
            throw InputError(holding.TakeLast());
    }
    // Counts the imported study, for example "written: out.tsp (30 statements, 12 participants, 12
    // sorts, 24 rating lines)", with the path shown in the platform's separators.
    const StudyCounts counts = CountStudy(*result.study);
    console.PrintLine(
        QStringLiteral("written: %1 (%2 statements, %3 participants, %4 sorts, %5 rating lines)")
            .arg(QDir::toNativeSeparators(output))
            .arg(counts.statements)
            .arg(counts.participants)
            .arg(counts.sorts)
            .arg(counts.ratingLines));
    return kExitSuccess;
}

#pragma once

#include "Study.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// A new study from the files online forms and spreadsheets produce: statements, participants, sorts in long
// form and ratings, as CSV or TAB-separated text (read by DelimitedText). The formats are described for users
// in docs/import.md. Every row goes through the rules of the entry pages, so the tables hold what typing the
// same data would have stored; a single problem anywhere and nothing is imported.

// Beyond this many problems the list stops: the first ones are enough to see what is wrong with a file.
inline constexpr int kMaxImportProblems = 20;

struct ImportProblem {
    QString file; // the file's name as given
    int line = 0; // from 1; 0 when the problem concerns the whole file
    QString message;

    // "sorts.csv, ligne 14 : message", or "sorts.csv : message" without a line.
    QString Text() const;
    bool operator==(const ImportProblem&) const = default;
};

struct ImportResult {
    std::optional<Study> study; // only when there is no problem
    // The first kMaxImportProblems, in the order found: file by file (statements, participants, sorts,
    // ratings), rows in order, and last in the sorts file the sorts that miss or repeat statements.
    std::vector<ImportProblem> problems;
    bool moreProblems = false; // there were more than those
};

// One file: the name problems are reported under, and its bytes.
struct ImportFile {
    QString name;
    QByteArray bytes;
};

// The statements are required, the rest optional. Without a participants file the participants are those of
// the sorts file, in order of appearance, with one empty grouping variable.
struct ImportFiles {
    ImportFile statements;
    std::optional<ImportFile> participants;
    std::optional<ImportFile> sorts;
    std::optional<ImportFile> ratings;
};

// The same by path; an empty path is a file not given (the statements' path is required).
struct ImportPaths {
    QString statements;
    QString participants;
    QString sorts;
    QString ratings;
};

// The new study is base.FreshProject() (the running program's folders, options and rating range, which the
// ratings are checked against) holding the imported tables, marked modified and without a file name.
ImportResult ImportStudy(const Study& base, const ImportFiles& files);
ImportResult ImportStudy(const Study& base, const ImportPaths& paths);

#pragma once

#include "DelimitedText.h"
#include "SpreadsheetImport.h"
#include "TableColumns.h"
#include "UserDialogs.h"

#include <QHash>
#include <QStringList>

#include <optional>
#include <vector>

// The pieces the readers of the four import files share. Internal to the import.

// A file to import, read.
struct ImportTable {
    QString name;
    DelimitedText text;
};

// The problems found so far, in the order found; past the limit only the fact that there are more is kept.
class ImportProblems {
  public:
    void Add(const ImportTable& file, int line, const QString& message);
    // The limit is passed: readers stop, nothing more would be reported.
    bool Stopped() const { return more_; }
    bool Empty() const { return list_.empty(); }
    ImportResult Result() const { return {std::nullopt, list_, more_}; }

  private:
    std::vector<ImportProblem> list_;
    bool more_ = false;
};

// The page rules that add an item speak to the user only to refuse it; the import checks before it adds.
class SilentDialogs : public UserDialogs {
  public:
    bool AskYesNo(const QString&) override { return false; }
    void Message(const QString&) override {}
    std::optional<QString> InputQuery(const QString&, const QString&, const QString&) override { return {}; }
    void Beep() override {}
    std::optional<QString> PickFileToOpen(const QString&) override { return {}; }
    std::optional<QString> PickFileToSave(const QString&, const QString&) override { return {}; }
};

// False, with the reader's error as a problem, when the file could not be read.
bool CheckReadable(const ImportTable& file, ImportProblems& problems);

// The index of the first row with a non-blank cell, or rows.size().
std::size_t FirstFilledRow(const DelimitedText& text);
bool IsBlankRow(const DelimitedRow& row);
// The cell, or "" past the row's end.
QString CellAt(const DelimitedRow& row, int col);
// The number of cells up to the last non-blank one.
int UsedWidth(const QStringList& cells);

// A cell holding a whole number, spaces around it allowed.
std::optional<int> WholeNumber(QStringView cell);

// True when the cell is one of `words` (given lower-case, without accents), compared without regard to case,
// accents, spaces around it or a final "." or ":".
bool IsHeaderWord(QStringView cell, const QStringList& words);

// Reports a non-blank cell past `width` columns. A separator inside an unquoted text is the usual cause.
bool CheckWidth(const ImportTable& file, const DelimitedRow& row, int width, ImportProblems& problems);

// « text »
QString Quoted(const QString& text);

// The problem of a statement-number cell for `statementCount` statements, or nothing when it names one; a
// number outside the range gets the sorts page's words.
std::optional<QString> StatementNumberProblem(QStringView cell, int statementCount);

// The participants of the new study: read from their file or gathered from the sorts.
class ParticipantList {
  public:
    ParticipantList();
    // The grouping variables (1 to 6); a blank name becomes "Groupe".
    void SetVariables(const QStringList& names);
    int VariableCount() const { return static_cast<int>(variables_.size()); }
    // The row of the participant with that name, compared as the participants page compares; 0 when none.
    int Find(const QString& name) const;
    // The line of the file the participant was read from.
    int LineOf(int row) const { return lines_[static_cast<std::size_t>(row - 1)]; }
    const QString& NameOf(int row) const {
        return rows_[static_cast<std::size_t>(row - 1)][ParticipantColumn::kName];
    }
    // Adds a participant (not already there) as the participants page stores it; returns its row.
    int Add(const QString& name, const QStringList& values, int line);
    // UGrid and GroupVarCount.
    void Store(Study& study) const;

  private:
    QStringList variables_;
    std::vector<QStringList> rows_;
    std::vector<int> lines_;
    QHash<QString, int> rowOfKey_;
    Study scratch_;
    SilentDialogs silent_;
};

// The readers, each filling its part of `study`. The statements give the number of statements the other files
// may refer to (every statement row counts, refused ones too); nothing when the file could not be used.
std::optional<int> ImportStatements(const ImportTable& file, Study& study, ImportProblems& problems);
bool ImportParticipants(const ImportTable& file, ParticipantList& participants, ImportProblems& problems);
// `createParticipants`: names not in the list are added to it instead of being refused. False when the file
// could not be read.
bool ImportSorts(const ImportTable& file, int statementCount, ParticipantList& participants,
                 bool createParticipants, Study& study, ImportProblems& problems);
// The rating store with the rated pairs only: its header, then "p TAB s TAB ratings" lines.
QStringList ImportRatings(const ImportTable& file, int statementCount, const ParticipantList& participants,
                          int minimum, int maximum, ImportProblems& problems);

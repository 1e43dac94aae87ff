/*
 * Checks a ModelUser's program state against the Reference it keeps, and compares two projects.
 * CheckInvariants first checks the row numbering, the column counts and that the reference holds
 * one id per participant and statement row, and it stops there on any problem. Only then do the
 * sort, rating, cluster-table, adjusted-table and merge checks run, all appending to one shared
 * problem list. Sorts, ratings and cluster rows are compared through the stable ids of the
 * reference, looked up by the present row numbers, so renumbering after a deletion is checked too.
 * DataOf gathers a project's data into a ProjectData, taking the ratings from the ratings table or
 * from the store, and CompareReopened lists what differs between a saved study and the one read
 * back.
 */
#include "ModelChecks.h"

#include "AdjustedTable.h"
#include "IniFile.h"
#include "Numbers.h"
#include "Ratings.h"
#include "TextRoutines.h"

#include <QHash>

#include <set>

namespace {

// The one blank row of an empty table.
bool isBlankTable(const Grid& grid) {
    // A blank table has exactly the header row and one data row; its numbering column 0 is not
    // looked at here, and checkNumbering checks it separately.
    if (grid.RowCount() != 2)
        return false;
    for (int c = 1; c < grid.ColCount(); ++c)
        if (!grid.Cells(c, 1).isEmpty())
            return false;
    return true;
}

// Drops the trailing empty strings, so ["3", "", ""] becomes ["3"] and a list of only empty
// strings becomes empty.
QStringList trimmed(QStringList values) {
    while (!values.isEmpty() && values.last().isEmpty())
        values.removeLast();
    return values;
}

QString show(const QStringList& values) {
    // Used in problem texts only; an empty list shows as "[]".
    return u'[' + values.join(QStringLiteral(", ")) + u']';
}

QString show(const std::vector<int>& ids) {
    QStringList texts;
    for (int id : ids)
        texts.append(QString::number(id));
    return u'[' + texts.join(QStringLiteral(", ")) + u']';
}

QString rowText(const Grid& grid, int row) {
    // Rows past the end show as "(no row)", so gridDifference can name a row that only one of the
    // tables has.
    return row < grid.RowCount() ? u'«' + grid.Row(row).join(u'|') + u'»' : QStringLiteral("(no row)");
}

// How two tables differ, or nothing.
QString gridDifference(const QString& name, const Grid& expected, const Grid& actual) {
    if (expected == actual)
        return {};
    // A column mismatch is reported on its own, before any row is compared.
    if (expected.ColCount() != actual.ColCount() || expected.VisibleColCount() != actual.VisibleColCount())
        return QStringLiteral("%1: %2 columns (%3 shown) instead of %4 (%5 shown)")
            .arg(name)
            .arg(actual.ColCount())
            .arg(actual.VisibleColCount())
            .arg(expected.ColCount())
            .arg(expected.VisibleColCount());
    // Only the first row that differs, or that exists in just one table, is reported; later
    // differences are not listed.
    for (int r = 0; r < std::max(expected.RowCount(), actual.RowCount()); ++r)
        if (r >= expected.RowCount() || r >= actual.RowCount() || expected.Row(r) != actual.Row(r))
            return QStringLiteral("%1: row %2 is %3 instead of %4")
                .arg(name)
                .arg(r)
                .arg(rowText(actual, r), rowText(expected, r));
    // Same columns and same rows, yet the grids are unequal: what remains is reported as a
    // difference in merged cells.
    return QStringLiteral("%1: other merged cells").arg(name);
}

// The ratings table holds the ratings while "Prioriser" is shown, when it was built for these tables.
bool ratingsInTable(const Study& study, bool onRatingsPage) {
    const int P = study.UGrid.RowCount() - 1;
    const int S = study.SGrid.RowCount() - 1;
    // Example: 2 participants and 3 statements need a ratings table of 7 rows, the header plus one
    // per pair, and at least 3 columns leave room for a rating variable after the two name
    // columns.
    return onRatingsPage && study.ZGrid.RowCount() == P * S + 1 && study.ZGrid.ColCount() >= 3;
}

// A whole number written plainly, read without a copy.
std::optional<int> plainNumber(QStringView text) {
    // Empty text, more than 9 digits (which keeps the value within int) and leading zeros such as
    // "07" are refused; "0" passes the leading-zero test because it is one character. Signs and
    // spaces fail in the digit loop.
    if (text.isEmpty() || text.size() > 9 || (text.size() > 1 && text[0] == u'0'))
        return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

bool blankFrom(const QStringList& cells, int first) {
    // True when every cell from index first on is empty, and also when first is past the end.
    for (qsizetype c = first; c < cells.size(); ++c)
        if (!cells[c].isEmpty())
            return false;
    return true;
}

// The ratings of the P × S pairs of the tables, pair (p, s) at (p - 1) × S + s - 1, without trailing "": from
// the ratings table while it holds them, else from the store, whose first line of a pair wins as in the
// index.
std::vector<QStringList> pairRatings(const Study& study, bool inTable) {
    const int P = study.UGrid.RowCount() - 1;
    const int S = study.SGrid.RowCount() - 1;
    // Each pair starts with an empty list, which stays empty for pairs nobody rated.
    std::vector<QStringList> ratings(std::size_t(P * S));
    if (inTable) {
        // Row r holds pair index r - 1, which relies on ratingsInTable having checked for P × S +
        // 1 rows; columns 0 and 1 hold the names, so the ratings start at index 2.
        for (int row = 1; row < study.ZGrid.RowCount(); ++row)
            if (!blankFrom(study.ZGrid.Row(row), 2))
                ratings[std::size_t(row - 1)] = trimmed(study.ZGrid.Row(row).mid(2));
        return ratings;
    }
    // An unreadable header counts as no variables, which gives every pair an empty list.
    const int variables = RatingVariableCount(study).value_or(0);
    std::vector<bool> seen(ratings.size(), false);
    for (qsizetype i = 1; i < study.RatingList.size(); ++i) {
        const QStringView line = study.RatingList[i];
        const auto p = plainNumber(FieldView(line, 1));
        const auto s = plainNumber(FieldView(line, 2));
        // Lines with unreadable or out-of-range numbers are ignored here; checkRatings reports
        // them.
        if (!p || !s || *p < 1 || *p > P || *s < 1 || *s > S)
            continue;
        // With S = 3, pair (2, 1) is at index 3.
        const std::size_t at = std::size_t((*p - 1) * S + *s - 1);
        // A later line for the same pair is ignored, even when the first line was unrated, because
        // the pair is marked seen before its ratings are read.
        if (seen[at])
            continue;
        seen[at] = true;
        // Most lines are pairs nobody rated: only TABs after the two numbers.
        const qsizetype ratingsStart = line.indexOf(u'\t', line.indexOf(u'\t') + 1);
        // ratingsStart is the position of the second TAB; without one it is -1, the loop does not
        // run and the line counts as unrated.
        bool rated = false;
        for (qsizetype c = ratingsStart + 1; ratingsStart > 0 && c < line.size() && !rated; ++c)
            rated = line[c] != u'\t';
        if (!rated)
            continue;
        QStringList values;
        // Rating j is field j + 2, after the participant and statement numbers.
        for (int j = 1; j <= variables; ++j)
            values.append(FieldView(line, j + 2).toString());
        ratings[at] = trimmed(values);
    }
    return ratings;
}

// Every data row r must show r in column 0, but the blank row of an empty table must show nothing.
// Only the first misnumbered row is reported. A table with no data row is reported once and finds
// nothing further to check.
void checkNumbering(const QString& name, const Grid& grid, QStringList& problems) {
    if (grid.RowCount() < 2)
        problems << QStringLiteral("%1 has no data row").arg(name);
    if (isBlankTable(grid)) {
        if (!grid.Cells(0, 1).isEmpty())
            problems << QStringLiteral("%1: the blank row of the empty table is numbered %2")
                            .arg(name, grid.Cells(0, 1));
        return;
    }
    for (int r = 1; r < grid.RowCount(); ++r)
        if (grid.Cells(0, r) != QString::number(r)) {
            problems
                << QStringLiteral("%1: row %2 is numbered « %3 »").arg(name).arg(r).arg(grid.Cells(0, r));
            return;
        }
}

// Compares PGrid with the reference's sorts row by row: the participant name in column 1, and in
// column 2 the piles, one per CRLF line, each a space-separated list of statement numbers. The
// numbers are turned into statement ids, so a sort must keep its grouping when statements are
// renumbered. Empty piles are dropped on both sides, while the order of the piles and the order
// within a pile both count.
void checkSorts(const ModelUser& w, QStringList& problems) {
    const Study& study = w.study;
    const Grid& grid = study.PGrid;
    const int S = int(w.ref.statementIds.size());
    // With no sort stored, PGrid must be the blank table.
    if (w.ref.sorts.empty()) {
        if (!isBlankTable(grid))
            problems << QStringLiteral("PGrid holds %1 rows where no sort was stored; row 1 %2")
                            .arg(grid.RowCount() - 1)
                            .arg(rowText(grid, 1));
        return;
    }
    // A count mismatch stops the check, since the rows cannot then be paired with the reference.
    if (grid.RowCount() - 1 != int(w.ref.sorts.size())) {
        problems << QStringLiteral("PGrid holds %1 sorts instead of %2")
                        .arg(grid.RowCount() - 1)
                        .arg(w.ref.sorts.size());
        return;
    }
    for (int r = 1; r < grid.RowCount(); ++r) {
        const Reference::Sort& expected = w.ref.sorts[std::size_t(r - 1)];
        if (grid.Cells(1, r) != expected.name)
            problems << QStringLiteral("PGrid row %1 belongs to « %2 » instead of « %3 »")
                            .arg(r)
                            .arg(grid.Cells(1, r), expected.name);
        std::vector<std::vector<int>> piles;
        std::set<int> seen;
        for (const QString& line : grid.Cells(2, r).split(QStringLiteral("\r\n"))) {
            std::vector<int> pile;
            for (const QString& token : line.split(u' ', Qt::SkipEmptyParts)) {
                const auto number = plainNumber(token);
                // A number outside 1..S has no id to look up, so it stops the whole sort check.
                if (!number || *number < 1 || *number > S) {
                    problems << QStringLiteral("the sort of row %1 names « %2 », no statement of %3: « %4 »")
                                    .arg(r)
                                    .arg(token)
                                    .arg(S)
                                    .arg(grid.Cells(2, r));
                    return;
                }
                // A statement named twice is reported but still added to its pile.
                if (!seen.insert(*number).second)
                    problems
                        << QStringLiteral("the sort of row %1 names statement %2 twice").arg(r).arg(*number);
                pile.push_back(w.ref.statementIds[std::size_t(*number - 1)]);
            }
            if (!pile.empty())
                piles.push_back(pile);
        }
        std::vector<std::vector<int>> meant;
        for (const std::vector<int>& pile : expected.piles)
            if (!pile.empty())
                meant.push_back(pile);
        if (piles != meant)
            problems << QStringLiteral("the sort of row %1 « %2 » no longer groups the statements it grouped")
                            .arg(r)
                            .arg(grid.Cells(2, r));
    }
}

// Checks the lines of the rating store, then the labels of the ratings table while it holds the
// ratings, then each pair's ratings against what the reference records.
void checkRatings(const ModelUser& w, QStringList& problems) {
    const Study& study = w.study;
    const int P = study.UGrid.RowCount() - 1;
    const int S = study.SGrid.RowCount() - 1;
    const std::optional<int> variables = RatingVariableCount(study);
    if (!variables) {
        problems << QStringLiteral("the rating store's header « %1 » is unreadable")
                        .arg(study.RatingList.value(0));
        return;
    }
    // Every line names a participant and a statement of the tables.
    for (qsizetype i = 1; i < study.RatingList.size(); ++i) {
        const QString& line = study.RatingList[i];
        const auto p = plainNumber(FieldView(line, 1));
        const auto s = plainNumber(FieldView(line, 2));
        // The first line naming no participant or statement of the tables stops the check.
        if (!p || !s || *p < 1 || *p > P || *s < 1 || *s > S) {
            problems << QStringLiteral("rating line %1 « %2 » names no participant of %3 and statement of %4")
                            .arg(i)
                            .arg(QString(line).replace(u'\t', u' '))
                            .arg(P)
                            .arg(S);
            return;
        }
    }

    const bool inTable = ratingsInTable(study, w.flow.CurrentPage() == NotebookFlow::Ratings);
    // On the ratings page with a table of the wrong shape, the ratings are still compared, but
    // they are read from the store.
    if (w.flow.CurrentPage() == NotebookFlow::Ratings && !inTable)
        problems << QStringLiteral("the ratings table has %1 rows for %2 participants and %3 statements")
                        .arg(study.ZGrid.RowCount())
                        .arg(P)
                        .arg(S);
    const std::vector<QStringList> actual = pairRatings(study, inTable);
    if (inTable)
        for (int row = 1; row < study.ZGrid.RowCount(); ++row) {
            // Rows run participant by participant: with S = 3, row 5 is participant 2, statement
            // 2, and it must carry their names as UGrid and SGrid show them.
            const int p = (row - 1) / S + 1;
            const int s = (row - 1) % S + 1;
            if (study.ZGrid.Cells(0, row) != study.UGrid.Cells(1, p) ||
                study.ZGrid.Cells(1, row) != study.SGrid.Cells(1, s)) {
                problems << QStringLiteral(
                                "ratings table row %1 shows %2 instead of participant %3 and statement %4")
                                .arg(row)
                                .arg(rowText(study.ZGrid, row))
                                .arg(p)
                                .arg(s);
                return;
            }
        }
    // What the user typed, by the present number of each participant and statement.
    std::vector<QStringList> meant(actual.size());
    // Maps each reference id to its present 1-based row; QHash::value gives 0 for an id no longer
    // in the tables, so the ratings of deleted participants or statements are skipped below.
    QHash<int, int> participantRow, statementRow;
    for (int p = 1; p <= P; ++p)
        participantRow.insert(w.ref.participantIds[std::size_t(p - 1)], p);
    for (int s = 1; s <= S; ++s)
        statementRow.insert(w.ref.statementIds[std::size_t(s - 1)], s);
    for (const auto& [ids, values] : w.ref.ratings) {
        const int p = participantRow.value(ids.first);
        const int s = statementRow.value(ids.second);
        if (p > 0 && s > 0)
            meant[std::size_t((p - 1) * S + s - 1)] = values;
    }
    // Only the first differing pair is reported, along with where its ratings were read from.
    for (std::size_t at = 0; at < actual.size(); ++at)
        if (actual[at] != meant[at]) {
            problems << QStringLiteral("participant %1, statement %2 has the ratings %3 instead of %4 (%5)")
                            .arg(int(at) / S + 1)
                            .arg(int(at) % S + 1)
                            .arg(show(actual[at]), show(meant[at]),
                                 inTable ? QStringLiteral("ratings table") : QStringLiteral("rating store"));
            return;
        }
}

// A cluster table: statements then one mean row per cluster; the statements those of the reference.
void checkClusterTable(const QString& name, const Grid& table, int clusterColumn,
                       const std::vector<int>& expected, const ModelUser& w, QStringList& problems) {
    // Statement rows, those with a non-empty column 0, must give the expected ids in order; mean
    // rows have an empty column 0 and are left out.
    const std::vector<int> ids = StatementRowIds(table, w.ref);
    if (ids != expected) {
        problems << QStringLiteral("%1 shows the statements %2 instead of %3")
                        .arg(name, show(ids), show(expected));
        return;
    }
    // An empty table has nothing more to check.
    if (table.RowCount() < 2)
        return;
    if (table.Cells(0, 1).isEmpty() || !table.Cells(0, table.RowCount() - 1).isEmpty())
        problems << QStringLiteral("%1 does not begin with a statement and end with a mean row").arg(name);
    // No two mean rows may follow each other, so no cluster is empty.
    for (int r = 2; r < table.RowCount(); ++r)
        if (table.Cells(0, r).isEmpty() && table.Cells(0, r - 1).isEmpty())
            problems << QStringLiteral("%1: rows %2 and %3 are both mean rows").arg(name).arg(r - 1).arg(r);
    // Each cluster is one run of rows of one number.
    for (int r = 2; r < table.RowCount(); ++r)
        if (table.Cells(0, r - 1).isEmpty() == false &&
            table.Cells(clusterColumn, r) != table.Cells(clusterColumn, r - 1))
            problems
                << QStringLiteral("%1: row %2 leaves its cluster before its mean row").arg(name).arg(r - 1);
}

// Runs the shared cluster-table checks on CGrid2, then checks the cluster numbering, the merged
// name cells and the split marks. It stops after the shared checks whenever problems holds
// anything, including problems recorded before this call.
void checkAdjustedTable(const ModelUser& w, QStringList& problems) {
    const Grid& table = w.study.CGrid2;
    const int cc = ClusterNumberColumn(table);
    checkClusterTable(QStringLiteral("CGrid2"), table, cc, w.ref.adjustedTable, w, problems);
    if (!problems.isEmpty())
        return;
    // All columns but 3 are shown.
    if (table.VisibleColCount() != table.ColCount() - 3)
        problems << QStringLiteral("CGrid2 shows %1 of its %2 columns")
                        .arg(table.VisibleColCount())
                        .arg(table.ColCount());
    int clusters = 0;
    int first = 1;
    std::vector<Grid::MergedRange> merges;
    for (int r = 1; r < table.RowCount(); ++r) {
        // Row 1 and every row after a mean row start the next cluster, numbered from 1.
        if (r == 1 || table.Cells(0, r - 1).isEmpty()) {
            ++clusters;
            first = r;
        }
        if (table.Cells(cc, r) != QString::number(clusters)) {
            problems << QStringLiteral("CGrid2 row %1 is in cluster « %2 » instead of %3")
                            .arg(r)
                            .arg(table.Cells(cc, r))
                            .arg(clusters);
            return;
        }
        // A mean row closes its cluster, and the name cells from the cluster's first row down to
        // it must be one merged range. Example: statements in rows 1 and 2, a mean row 3, a
        // statement in row 4 and a mean row 5 give clusters 1, 1, 1, 2, 2 and the ranges (1, 3)
        // and (4, 5).
        if (table.Cells(0, r).isEmpty() && r > first)
            merges.push_back({kNameColumn, first, r});
    }
    // The header cell of the cluster column holds the number of clusters.
    if (table.Cells(cc, 0) != QString::number(clusters))
        problems << QStringLiteral("CGrid2's header counts « %1 » clusters instead of %2")
                        .arg(table.Cells(cc, 0))
                        .arg(clusters);
    std::vector<Grid::MergedRange> actual = table.MergedRanges();
    // The ranges are compared as a list, in row order.
    if (actual != merges)
        problems << QStringLiteral("CGrid2's name cells are not merged over their clusters");
    // There must be one split mark per cluster.
    if (w.study.SplitMarks.size() != clusters)
        problems
            << QStringLiteral("%1 split marks for %2 clusters").arg(w.study.SplitMarks.size()).arg(clusters);
}

} // namespace

// Returns after the basic checks when any of them failed. The later checks rely on that: each
// table then has a data row, so the divisions by S are sound, and there is one reference id per
// row to index.
QStringList CheckInvariants(const ModelUser& w) {
    QStringList problems;
    const Study& study = w.study;
    checkNumbering(QStringLiteral("UGrid"), study.UGrid, problems);
    checkNumbering(QStringLiteral("SGrid"), study.SGrid, problems);
    checkNumbering(QStringLiteral("PGrid"), study.PGrid, problems);
    if (study.ZGrid.RowCount() < 2)
        problems << QStringLiteral("ZGrid has no data row");
    // UGrid holds the number and name columns plus one column per grouping variable.
    if (study.UGrid.ColCount() != study.GroupVarCount + 2 || study.SGrid.ColCount() != 2 ||
        study.PGrid.ColCount() != 3)
        problems << QStringLiteral("an entry table has lost or gained columns");
    if (int(w.ref.statementIds.size()) != study.SGrid.RowCount() - 1 ||
        int(w.ref.participantIds.size()) != study.UGrid.RowCount() - 1)
        problems << QStringLiteral("%1 statement rows and %2 participant rows for %3 and %4 added")
                        .arg(study.SGrid.RowCount() - 1)
                        .arg(study.UGrid.RowCount() - 1)
                        .arg(w.ref.statementIds.size())
                        .arg(w.ref.participantIds.size());
    if (!problems.isEmpty())
        return problems;

    checkSorts(w, problems);
    checkRatings(w, problems);

    if (study.ClusterTablePresent) {
        // The cluster column must be the last column of CGrid and the only one hidden.
        if (study.ClusterColumn != study.CGrid.ColCount() - 1 ||
            study.CGrid.VisibleColCount() != study.ClusterColumn)
            problems << QStringLiteral("CGrid's cluster column is %1 of %2 columns, %3 shown")
                            .arg(study.ClusterColumn)
                            .arg(study.CGrid.ColCount())
                            .arg(study.CGrid.VisibleColCount());
        else
            checkClusterTable(QStringLiteral("CGrid"), study.CGrid, study.ClusterColumn, w.ref.clusterTable,
                              w, problems);
    }
    if (study.AdjustedTablePresent)
        checkAdjustedTable(w, problems);
    const int S = study.SGrid.RowCount() - 1;
    // Every merge entry except the last must join two statement numbers within 1..S; the first bad
    // one is reported alone.
    for (std::size_t k = 0; k + 1 < study.MergeSchedule.size(); ++k) {
        const ScheduleInfo& merge = study.MergeSchedule[k];
        if (merge.Kept < 1 || merge.Kept > S || merge.Absorbed < 1 || merge.Absorbed > S) {
            problems << QStringLiteral("merge %1 joins %2 and %3, of %4 statements")
                            .arg(k)
                            .arg(merge.Kept)
                            .arg(merge.Absorbed)
                            .arg(S);
            break;
        }
    }
    return problems;
}

// Rating variable names come from the ratings table's header, columns 2 on, while the table holds
// the ratings; otherwise they come from the store's header, where variable j is field j + 1.
ProjectData DataOf(const Study& study, bool onRatingsPage) {
    ProjectData data;
    data.UGrid = study.UGrid;
    data.SGrid = study.SGrid;
    data.PGrid = study.PGrid;
    data.GroupVarCount = study.GroupVarCount;
    data.RatingMinimum = study.RatingMinimum;
    data.RatingMaximum = study.RatingMaximum;
    const bool inTable = ratingsInTable(study, onRatingsPage);
    if (inTable) {
        for (int c = 2; c < study.ZGrid.ColCount(); ++c)
            data.ratingVariables.append(study.ZGrid.Cells(c, 0));
    } else {
        const int variables = RatingVariableCount(study).value_or(0);
        for (int j = 1; j <= variables; ++j)
            data.ratingVariables.append(GetField(study.RatingList.value(0), j + 1));
    }
    data.ratings = pairRatings(study, inTable);
    data.ClusterTablePresent = study.ClusterTablePresent;
    data.AdjustedTablePresent = study.AdjustedTablePresent;
    // The cluster grids are copied only when present, so a grid left behind in an absent table
    // does not make two equal projects differ.
    if (study.ClusterTablePresent)
        data.CGrid = study.CGrid;
    if (study.AdjustedTablePresent)
        data.CGrid2 = study.CGrid2;
    // Every merge entry is kept, the last one included.
    for (const ScheduleInfo& merge : study.MergeSchedule)
        data.merges.emplace_back(merge.Kept, merge.Absorbed);
    return data;
}

QStringList CompareReopened(const Study& saved, const std::optional<QString>& savedOptions,
                            const Study& reopened, const std::optional<QString>& reopenedOptions) {
    QStringList problems;
    // Each comparison adds at most one line; for the rating store and the merge schedule only the
    // first differing line or merge is named.
    for (const auto& [name, expected, actual] :
         {std::tuple{QStringLiteral("SGrid"), &saved.SGrid, &reopened.SGrid},
          std::tuple{QStringLiteral("UGrid"), &saved.UGrid, &reopened.UGrid},
          std::tuple{QStringLiteral("PGrid"), &saved.PGrid, &reopened.PGrid}})
        if (const QString difference = gridDifference(name, *expected, *actual); !difference.isEmpty())
            problems << difference;
    if (saved.GroupVarCount != reopened.GroupVarCount)
        problems << QStringLiteral("%1 grouping variables instead of %2")
                        .arg(reopened.GroupVarCount)
                        .arg(saved.GroupVarCount);
    if (saved.RatingList != reopened.RatingList) {
        // value() gives an empty string past the end, so the missing lines of a shorter list show
        // as empty.
        for (qsizetype i = 0; i < std::max(saved.RatingList.size(), reopened.RatingList.size()); ++i)
            if (saved.RatingList.value(i) != reopened.RatingList.value(i)) {
                problems << QStringLiteral("rating line %1 is « %2 » instead of « %3 »")
                                .arg(i)
                                .arg(reopened.RatingList.value(i), saved.RatingList.value(i));
                break;
            }
    }
    if (saved.RatingMinimum != reopened.RatingMinimum || saved.RatingMaximum != reopened.RatingMaximum)
        problems << QStringLiteral("the range %1 to %2 instead of %3 to %4")
                        .arg(reopened.RatingMinimum)
                        .arg(reopened.RatingMaximum)
                        .arg(saved.RatingMinimum)
                        .arg(saved.RatingMaximum);
    // The options are compared after IniFile has read them and written them back, so only
    // differences that survive that round trip count; a file present on one side only always
    // differs.
    auto iniText = [](const std::optional<QString>& text) {
        return text ? std::optional<QString>(IniFile::FromText(*text).Text()) : std::nullopt;
    };
    if (iniText(savedOptions) != iniText(reopenedOptions))
        problems << QStringLiteral("the options « %1 » instead of « %2 »")
                        .arg(reopenedOptions.value_or(QStringLiteral("(none)")),
                             savedOptions.value_or(QStringLiteral("(none)")));

    // The cluster grid, column and count are compared only when both studies have the table.
    if (saved.ClusterTablePresent != reopened.ClusterTablePresent)
        problems
            << QStringLiteral("a cluster table was %1").arg(saved.ClusterTablePresent ? "lost" : "added");
    else if (saved.ClusterTablePresent) {
        if (const QString difference = gridDifference(QStringLiteral("CGrid"), saved.CGrid, reopened.CGrid);
            !difference.isEmpty())
            problems << difference;
        if (saved.ClusterColumn != reopened.ClusterColumn || saved.NbCluster != reopened.NbCluster)
            problems << QStringLiteral("cluster column %1 and count %2 instead of %3 and %4")
                            .arg(reopened.ClusterColumn)
                            .arg(reopened.NbCluster)
                            .arg(saved.ClusterColumn)
                            .arg(saved.NbCluster);
    }
    // Merges are compared pair by pair only when the schedules have the same length.
    if (saved.MergeSchedule.size() != reopened.MergeSchedule.size())
        problems << QStringLiteral("%1 merges instead of %2")
                        .arg(reopened.MergeSchedule.size())
                        .arg(saved.MergeSchedule.size());
    else
        for (std::size_t k = 0; k < saved.MergeSchedule.size(); ++k)
            if (saved.MergeSchedule[k].Kept != reopened.MergeSchedule[k].Kept ||
                saved.MergeSchedule[k].Absorbed != reopened.MergeSchedule[k].Absorbed) {
                problems << QStringLiteral("merge %1 differs").arg(k);
                break;
            }
    // CGrid2 and the split marks are compared only when both studies have the adjusted table.
    if (saved.AdjustedTablePresent != reopened.AdjustedTablePresent)
        problems
            << QStringLiteral("the adjusted table was %1").arg(saved.AdjustedTablePresent ? "lost" : "added");
    else if (saved.AdjustedTablePresent) {
        if (const QString difference =
                gridDifference(QStringLiteral("CGrid2"), saved.CGrid2, reopened.CGrid2);
            !difference.isEmpty())
            problems << difference;
        if (saved.SplitMarks != reopened.SplitMarks)
            problems << QStringLiteral("the split marks %1 instead of %2")
                            .arg(show(reopened.SplitMarks), show(saved.SplitMarks));
    }
    return problems;
}

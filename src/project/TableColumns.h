#pragma once

// The columns of the study's six tables (Study.h), by name. The reader and the writer, the entry pages, the
// analysis and the outputs all address the same cells, so the layouts are stated once, here, side by side.
// Row 0 of every table is its header. Where a table's width depends on the study (grouping variables,
// rating variables), the columns after the variable part are given by functions of the variable count.

// The participants (UGrid): "No.", "Nom", then one column per grouping variable in use (1 to 6), the first
// headed "Groupe".
namespace ParticipantColumn {
constexpr int kNumber = 0;
constexpr int kName = 1;
constexpr int kFirstGroup = 2;
} // namespace ParticipantColumn

// The statements (SGrid): "No.", "Énoncés".
namespace StatementColumn {
constexpr int kNumber = 0;
constexpr int kText = 1;
constexpr int kCount = 2;
} // namespace StatementColumn

// The sorts (PGrid): "No.", "Participant", "Piles". A sort is stored under its participant's name; its piles
// are one a line, statement numbers apart by spaces.
namespace SortColumn {
constexpr int kNumber = 0;
constexpr int kParticipant = 1;
constexpr int kPiles = 2;
constexpr int kCount = 3;
} // namespace SortColumn

// The three tables of the entry pages share their first columns: the row's number, then its first text (the
// statement, the participant's name, the name the sort is stored under). An empty table keeps one blank row,
// known by that text being empty.
namespace EntryColumn {
constexpr int kNumber = 0;
constexpr int kFirstText = 1;
} // namespace EntryColumn

static_assert(StatementColumn::kNumber == EntryColumn::kNumber &&
              StatementColumn::kText == EntryColumn::kFirstText);
static_assert(ParticipantColumn::kNumber == EntryColumn::kNumber &&
              ParticipantColumn::kName == EntryColumn::kFirstText);
static_assert(SortColumn::kNumber == EntryColumn::kNumber &&
              SortColumn::kParticipant == EntryColumn::kFirstText);

// The ratings (ZGrid), rebuilt from the rating store whenever its page is entered: one row per participant
// and statement, "Participant" (the name), "Énoncé" (the statement's text, not its number), then one column
// per rating variable.
namespace RatingColumn {
constexpr int kParticipant = 0;
constexpr int kStatement = 1;
constexpr int kFirstRating = 2;
} // namespace RatingColumn

// The cluster table of "Grouper" (CGrid). With V rating variables: "No." (empty in a mean row), the statement
// text or "MOYENNE", the V means, "Spécificité", then the hidden cluster number (Study::ClusterColumn), whose
// header holds the number of clusters.
namespace ClusterTableColumn {
constexpr int kNumber = 0;
constexpr int kText = 1;
constexpr int kFirstMean = 2;

constexpr int Specificity(int variables) {
    return kFirstMean + variables;
}
constexpr int ClusterNumber(int variables) {
    return Specificity(variables) + 1;
}
// The rating variables of a table whose cluster-number column is `clusterColumn`.
constexpr int Variables(int clusterColumn) {
    return clusterColumn - ClusterNumber(0);
}

// The width of a table without rating variables: a narrower one is none the analysis can read.
constexpr int kFixedCount = ClusterNumber(0) + 1;
constexpr int kHiddenCount = 1;
} // namespace ClusterTableColumn

// The adjusted cluster table of "Ajuster" (CGrid2). With V rating variables: "No." (empty in a mean row), the
// cluster name (in the cluster's first row, merged over the cluster), the statement text or "MOYENNE", the V
// means, then three hidden ones counted from the end, so that the layout holds whatever the table's
// variables: the specificity, the name suggestions and the cluster number (see SpecificityColumn and the
// others in AdjustedTable.h). The analysis and the window have long known its named columns by these
// unqualified names.
constexpr int kNameColumn = 1;
constexpr int kTextColumn = 2;
constexpr int kFirstMeanColumn = 3;

namespace AdjustedColumn {
constexpr int kNumber = 0;
constexpr int kHiddenCount = 3;
// The width of a table without rating variables: a narrower one is none the analysis can read.
constexpr int kFixedCount = kFirstMeanColumn + kHiddenCount;
} // namespace AdjustedColumn

// Removing a statement renumbers either cluster table the same way, through the one "No." column.
static_assert(AdjustedColumn::kNumber == ClusterTableColumn::kNumber);

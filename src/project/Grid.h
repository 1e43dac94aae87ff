#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// A table of text cells, the data store of every page: row 0 is the header, cells are addressed
// (column, row). Only trailing columns are ever hidden; hidden columns keep their cells and travel
// with the table. Merged ranges join consecutive rows of one column (the cluster-name column of the
// adjusted cluster table). Nothing here knows about pixels. The rows are implicitly shared: a copy of a table
// (an undo step) costs nothing until one of the two is changed, and compares equal at once while unchanged.
class Grid {
  public:
    struct MergedRange {
        int col;
        int firstRow;
        int lastRow;
        bool operator==(const MergedRange&) const = default;
    };

    Grid(int colCount = 2, int rowCount = 2);
    Grid(std::initializer_list<QString> header);

    int ColCount() const { return colCount_; }
    int RowCount() const { return static_cast<int>(rows_.size()); }
    void SetColCount(int count);
    void SetRowCount(int count);

    // Reading outside the table yields an empty text; writing outside it is an error.
    const QString& Cells(int col, int row) const;
    void SetCell(int col, int row, const QString& text);
    const QStringList& Row(int row) const { return rows_.at(row); }
    void SetRow(int row, QStringList cells);

    void InsertRow(int row);
    void RemoveRow(int row);
    void MoveRow(int from, int to);
    // Empties every cell of the data rows and keeps the header.
    void ClearDataRows();

    // The number of columns not hidden; the hidden ones are the last ColCount() - VisibleColCount().
    int VisibleColCount() const { return colCount_ - hiddenCount_; }
    void HideColumnsFrom(int firstHidden);
    void UnhideAllColumns() { hiddenCount_ = 0; }

    const std::vector<MergedRange>& MergedRanges() const { return merged_; }
    void MergeRows(int col, int firstRow, int lastRow);
    void ClearMerges() { merged_.clear(); }

    bool operator==(const Grid&) const = default;

  private:
    void checkCell(int col, int row) const;

    int colCount_ = 0;
    int hiddenCount_ = 0;
    QList<QStringList> rows_;
    std::vector<MergedRange> merged_;
};

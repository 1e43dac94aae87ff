#pragma once

#include <cstdint>
#include <vector>

struct SorterPiles;

// The Jaccard similarities of the sorts as a clustering run computes them (CountPiles over every sort, then
// JaccardSimilarities), the same values to the bit, a few rows at a time: the two n × n tables of the
// largest study take 300 MB, a block of rows a megabyte. A block is counted from the piles holding its
// statements, which costs what counting the whole table costs, once over.
class JaccardRows {
  public:
    // `sorts` as ReadValidSorts reads them: the sorts it leaves out count nothing, and so do numbers that
    // name none of the statements.
    JaccardRows(const std::vector<SorterPiles>& sorts, int statements);

    int Statements() const { return n_; }

    // Rows first … last − 1, row after row, n values each: similarity(i, j), 1 on the diagonal. Valid until
    // the next call.
    const double* Rows(int first, int last);

  private:
    int n_ = 0;
    // Every pile of every sort, its statements in increasing order, a statement written twice kept twice:
    // pile p is members_[pileStart_[p] … pileStart_[p + 1]).
    std::vector<std::int64_t> pileStart_;
    std::vector<int> members_;
    // C(i, i): per pile, the times i is written in it, squared, as CountPiles counts a repeat.
    std::vector<std::int32_t> diagonal_;
    std::vector<std::int32_t> counts_;
    std::vector<double> rows_;
};

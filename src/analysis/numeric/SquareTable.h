#pragma once

#include <cassert>
#include <cstddef>
#include <vector>

// An n × n table addressed (i, j) from 0, zero-filled, one block row after row. The statement-by-statement
// counts and similarities are of this shape; the clustering reads and rewrites them in their innermost loops,
// so access is inline and unchecked (debug assertions only).
template <typename T> class SquareTable {
  public:
    SquareTable() = default;
    explicit SquareTable(int size) : size_(size), cells_(static_cast<std::size_t>(size) * size, T{}) {}

    int Size() const { return size_; }

    T& operator()(int i, int j) {
        assert(i >= 0 && i < size_ && j >= 0 && j < size_);
        return cells_[static_cast<std::size_t>(i) * size_ + j];
    }
    const T& operator()(int i, int j) const {
        assert(i >= 0 && i < size_ && j >= 0 && j < size_);
        return cells_[static_cast<std::size_t>(i) * size_ + j];
    }

    bool operator==(const SquareTable&) const = default;

  private:
    int size_ = 0;
    std::vector<T> cells_;
};

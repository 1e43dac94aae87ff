#pragma once

#include "Persistent.h"

#include <cassert>
#include <cstdint>
#include <memory>

// A matrix of doubles addressed (row, column) from 1, created zero-filled. Rows * Cols may not exceed
// HugeMaxCount (EHugeMemo otherwise).
//
// GetValue and SetValue are virtual so that a derived matrix can change element access in one place;
// Assign goes through them. The numeric loops use Row() instead: one table lookup, then plain indexed loads
// that the compiler can keep in registers and vectorise.
//
// The elements live in one block, row after row, with a table of row starts. Creation therefore makes two
// allocations, both owned from the moment they succeed: a failure in the second releases the first, and no
// half-built matrix can survive.
class T2dMatrix : public TPersistent {
  public:
    T2dMatrix(std::int32_t rows, std::int32_t cols);
    T2dMatrix(const T2dMatrix& other);
    T2dMatrix(T2dMatrix&& other) noexcept;
    T2dMatrix& operator=(T2dMatrix other) noexcept;

    std::int32_t Rows() const { return rows_; }
    std::int32_t Cols() const { return cols_; }
    std::uint8_t ElementSize() const { return sizeof(double); }
    // Rows * Cols, kept for information.
    std::int32_t Total() const { return rows_ * cols_; }

    virtual double GetValue(std::int32_t row, std::int32_t col) const { return Row(row)[col]; }
    virtual void SetValue(std::int32_t row, std::int32_t col, double value) { Row(row)[col] = value; }

    // Row(r)[c] is element (r, c) for 1 <= c <= Cols().
    double* Row(std::int32_t row) {
        assert(row >= 1 && row <= rows_);
        return rowStarts_[row];
    }
    const double* Row(std::int32_t row) const {
        assert(row >= 1 && row <= rows_);
        return rowStarts_[row];
    }

    // Copies a T2dMatrix element by element into the top-left block of this one; whatever lies outside the
    // source (or outside this matrix) is left as it was. Another class is refused.
    void Assign(const TPersistent& source) override;
    const char* ClassName() const override { return "T2dMatrix"; }

  private:
    void allocate();

    std::int32_t rows_ = 0;
    std::int32_t cols_ = 0;
    // Element (r, c) is elements_[(r - 1) * cols_ + c]; slot 0 is never used.
    std::unique_ptr<double[]> elements_;
    // rowStarts_[r] points so that rowStarts_[r][1] is the first element of row r; slot 0 is never used.
    std::unique_ptr<double*[]> rowStarts_;
};

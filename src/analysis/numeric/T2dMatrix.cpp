/*
 * Builds, copies and moves a matrix of doubles addressed from 1, whose elements sit in one
 * zero-filled block with a table of row starts. Every constructor except the move sets the size
 * and then calls allocate, which lays out both arrays. Assign copies the overlap of two matrices
 * through the virtual accessors.
 */
#include "T2dMatrix.h"

#include "HugeArrays.h"

#include <algorithm>
#include <utility>

T2dMatrix::T2dMatrix(std::int32_t rows, std::int32_t cols) {
    if (rows < 0 || cols < 0)
        throw EHugeMemo(HugeMaxCount, std::min(rows, cols));
    // The product is taken in 64 bits, so a size such as 50000 × 50000 is checked rather than
    // wrapping around.
    CheckHugeCount(static_cast<std::int64_t>(rows) * cols);
    rows_ = rows;
    cols_ = cols;
    allocate();
}

T2dMatrix::T2dMatrix(const T2dMatrix& other) : TPersistent(other), rows_(other.rows_), cols_(other.cols_) {
    allocate();
    // A moved-from matrix has no block at all.
    if (other.elements_)
        std::copy_n(other.elements_.get(), static_cast<std::size_t>(rows_) * cols_ + 1, elements_.get());
}

T2dMatrix::T2dMatrix(T2dMatrix&& other) noexcept
    : TPersistent(other), rows_(std::exchange(other.rows_, 0)), cols_(std::exchange(other.cols_, 0)),
      elements_(std::move(other.elements_)), rowStarts_(std::move(other.rowStarts_)) {}

T2dMatrix& T2dMatrix::operator=(T2dMatrix other) noexcept {
    std::swap(rows_, other.rows_);
    std::swap(cols_, other.cols_);
    std::swap(elements_, other.elements_);
    std::swap(rowStarts_, other.rowStarts_);
    return *this;
}

void T2dMatrix::allocate() {
    const std::size_t total = static_cast<std::size_t>(rows_) * cols_;
    rowStarts_.reset(new double*[static_cast<std::size_t>(rows_) + 1]());
    // One spare slot is needed because columns count from 1: in a 2 × 3 matrix, element (2, 3) is
    // elements_[6], the seventh slot.
    elements_.reset(new double[total + 1]());
    for (std::int32_t r = 1; r <= rows_; ++r)
        rowStarts_[r] = elements_.get() + static_cast<std::size_t>(r - 1) * cols_;
}

void T2dMatrix::Assign(const TPersistent& source) {
    const auto* matrix = dynamic_cast<const T2dMatrix*>(&source);
    if (matrix == nullptr) {
        TPersistent::Assign(source);
        return;
    }
    // Only the overlap is copied: a 3 × 4 source into a 2 × 5 matrix fills rows 1 to 2 and columns
    // 1 to 4.
    const std::int32_t rows = std::min(rows_, matrix->Rows());
    const std::int32_t cols = std::min(cols_, matrix->Cols());
    for (std::int32_t r = 1; r <= rows; ++r)
        for (std::int32_t c = 1; c <= cols; ++c)
            SetValue(r, c, matrix->GetValue(r, c));
}

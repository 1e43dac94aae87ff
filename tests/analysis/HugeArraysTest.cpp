/*
 * Exercises the one-based array containers and the 2-D matrix. Each container starts zero-filled,
 * reads and writes elements from index 1, and owns its storage, so copies stay independent. Assign
 * copies only the elements or block that both objects hold, and it calls the source's element
 * access to do so. A mismatched class makes Assign throw EAssignError and leaves the target
 * unchanged. A size request outside 0..2147483647 throws EHugeMemo before anything is allocated.
 * One typed suite runs the same element tests over four array classes, and the remaining tests
 * loop over tables whose failure messages name the case.
 */
#include "HugeArrays.h"
#include "T2dMatrix.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// An empty fixture, so that TYPED_TEST_SUITE runs each typed test once for every class in
// ArrayClasses.
template <typename Array> class HugeArray : public ::testing::Test {};

using ArrayClasses = ::testing::Types<THugeDoubleArray, THugeIntArray, THugeLongIntArray, THugePointerArray>;
TYPED_TEST_SUITE(HugeArray, ArrayClasses);

// The expected zero is the element type value-initialised, which is 0 for the numeric arrays and
// nullptr for the pointer array. ElementSize is compared with the width of the type GetValue
// returns, and a count of 0 must also construct.
TYPED_TEST(HugeArray, StartsZeroFilledWithItsCountAndElementWidth) {
    const TypeParam array(1000);
    EXPECT_EQ(array.Count(), 1000);
    EXPECT_EQ(array.ElementSize(), sizeof(array.GetValue(1)));
    // The loop runs over indices 1..Count inclusive. ASSERT stops at the first bad element instead
    // of reporting up to 1000 failures.
    for (std::int32_t i = 1; i <= array.Count(); ++i)
        ASSERT_EQ(array.GetValue(i), decltype(array.GetValue(1)){}) << "element " << i;
    EXPECT_EQ(TypeParam(0).Count(), 0);
}

// Values()[i] must see the same storage as GetValue(i), also counted from 1, so Values()[1] is the
// first element rather than the second.
TYPED_TEST(HugeArray, CountsFromOneAndValuesShareTheElements) {
    TypeParam array(3);
    using Element = decltype(array.GetValue(1));
    Element first{}, last{};
    // A pointer array cannot hold 7 or -9, so it stores the array's own address instead. Any
    // non-null pointer would do, because only equality is checked.
    if constexpr (std::is_pointer_v<Element>) {
        first = &array;
        last = first;
    } else {
        first = Element(7);
        last = Element(-9);
    }
    array.SetValue(1, first);
    array.SetValue(3, last);
    EXPECT_EQ(array.GetValue(1), first);
    EXPECT_EQ(array.GetValue(2), Element{});
    EXPECT_EQ(array.GetValue(3), last);
    EXPECT_EQ(array.Values()[1], first);
    EXPECT_EQ(array.Values()[3], last);
}

// Writing into the copy after copy-construction must not show up in the original, so the two
// cannot share a buffer.
TYPED_TEST(HugeArray, CopiesAreIndependent) {
    TypeParam original(2);
    TypeParam copy = original;
    using Element = decltype(original.GetValue(1));
    if constexpr (std::is_pointer_v<Element>)
        copy.SetValue(2, &original);
    else
        copy.SetValue(2, Element(5));
    EXPECT_EQ(original.GetValue(2), Element{});
    EXPECT_NE(copy.GetValue(2), Element{});
}

// One Assign case; expected lists the target's elements from index 1 to targetCount.
struct ArrayAssignCase {
    int sourceCount;
    int targetCount;
    // Elements of the target afterwards; the source holds 1, 2, 3, ... and the target started as -1s.
    std::vector<double> expected;
};

// The target keeps its own count, and min(sourceCount, targetCount) leading elements are copied.
// For example, {10, 4} copies 1..4 and drops 5..10, while {2, 5} copies 1 and 2 and leaves 3..5 at
// -1.
TEST(HugeArrayAssign, CopiesTheElementsBothArraysHold) {
    const ArrayAssignCase cases[] = {
        {10, 4, {1, 2, 3, 4}},
        {4, 4, {1, 2, 3, 4}},
        // A shorter source copies what it has and leaves the rest.
        {2, 5, {1, 2, -1, -1, -1}},
        {0, 2, {-1, -1}},
        {3, 0, {}},
    };
    for (const auto& c : cases) {
        THugeDoubleArray source(c.sourceCount);
        for (int i = 1; i <= c.sourceCount; ++i)
            source.SetValue(i, i);
        THugeDoubleArray target(c.targetCount);
        for (int i = 1; i <= c.targetCount; ++i)
            target.SetValue(i, -1);
        target.Assign(source);
        ASSERT_EQ(target.Count(), c.targetCount);
        for (int i = 1; i <= c.targetCount; ++i)
            EXPECT_EQ(target.GetValue(i), c.expected[i - 1])
                << c.sourceCount << " into " << c.targetCount << ", element " << i;
    }
}

// Assign succeeds only between objects of the same class. Each mismatch must throw EAssignError
// whose text names the source class first and then the target class.
TEST(HugeArrayAssign, RefusesEveryOtherClassAndKeepsItsElements) {
    THugeIntArray ints(2);
    ints.SetValue(1, 11);
    THugeLongIntArray longInts(2);
    longInts.SetValue(1, 22);
    THugeDoubleArray doubles(2);
    THugePointerArray pointers(2);
    T2dMatrix matrix(2, 2);

    // Holds references, so the same object can be the target in one case and the source in
    // another.
    struct Case {
        TPersistent& target;
        const TPersistent& source;
        std::string message;
    };
    const Case cases[] = {
        {ints, longInts, "Cannot assign a THugeLongIntArray to a THugeIntArray."},
        {longInts, ints, "Cannot assign a THugeIntArray to a THugeLongIntArray."},
        {doubles, ints, "Cannot assign a THugeIntArray to a THugeDoubleArray."},
        {pointers, doubles, "Cannot assign a THugeDoubleArray to a THugePointerArray."},
        {doubles, matrix, "Cannot assign a T2dMatrix to a THugeDoubleArray."},
        {matrix, doubles, "Cannot assign a THugeDoubleArray to a T2dMatrix."},
    };
    for (const auto& c : cases) {
        try {
            c.target.Assign(c.source);
            // Reached only if Assign returned instead of throwing.
            ADD_FAILURE() << "accepted: " << c.message;
        } catch (const EAssignError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
    // The refused assignments into ints and longInts must have left their first elements
    // untouched.
    EXPECT_EQ(ints.GetValue(1), 11);
    EXPECT_EQ(longInts.GetValue(1), 22);
}

struct HugeRequest {
    std::int64_t rows;
    // rows is 64-bit so that requests past the 32-bit limit can be written at all.
    std::int64_t cols; // 0: a one-dimensional request of `rows` elements
    std::string message;
};

// The element count is checked in 64 bits against 2147483647, so products are reported rather than
// wrapped. For example, 50000 x 50000 is reported as 2500000000 and 65536 x 32768 as 2147483648. A
// negative dimension is reported as the value itself, -3 rather than -12.
TEST(HugeMemo, RequestsBeyondTheMaximumFailBeforeAllocating) {
    const HugeRequest cases[] = {
        {2147483648LL, 0, "Error creating array, maximum size is 2147483647, requested size is 2147483648."},
        {-1, 0, "Error creating array, maximum size is 2147483647, requested size is -1."},
        {50000, 50000, "Error creating array, maximum size is 2147483647, requested size is 2500000000."},
        {65536, 32768, "Error creating array, maximum size is 2147483647, requested size is 2147483648."},
        {-3, 4, "Error creating array, maximum size is 2147483647, requested size is -3."},
    };
    for (const auto& c : cases) {
        try {
            // A cols of 0 selects the 1-D container. Each object lives only for its own statement,
            // so any successful construction is destroyed at once.
            if (c.cols == 0)
                THugeIntArray array(c.rows);
            else
                T2dMatrix matrix(static_cast<std::int32_t>(c.rows), static_cast<std::int32_t>(c.cols));
            ADD_FAILURE() << "created: " << c.message;
        } catch (const EHugeMemo& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
}

// Element (r, c) holds 10r + c, for example (3, 2) = 32, so for sizes below 10 each value shows
// where it came from.
T2dMatrix numbered(int rows, int cols) {
    T2dMatrix m(rows, cols);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= cols; ++c)
            m.SetValue(r, c, 10 * r + c);
    return m;
}

// Row(r)[c] indexes the same storage as GetValue(r, c), with columns counted from 1. An element
// size of 8 matches double.
TEST(Matrix, StartsZeroFilledAndAddressesRowThenColumnFromOne) {
    T2dMatrix m(3, 4);
    EXPECT_EQ(m.Rows(), 3);
    EXPECT_EQ(m.Cols(), 4);
    EXPECT_EQ(m.ElementSize(), 8);
    EXPECT_EQ(m.Total(), 12);
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 4; ++c)
            EXPECT_EQ(m.GetValue(r, c), 0.0);
    m.SetValue(2, 4, 2.5);
    m.SetValue(3, 1, -1.0);
    EXPECT_EQ(m.Row(2)[4], 2.5);
    EXPECT_EQ(m.Row(3)[1], -1.0);
    EXPECT_EQ(m.GetValue(2, 3), 0.0);
    EXPECT_EQ(m.GetValue(3, 2), 0.0);
    EXPECT_EQ(m.GetValue(1, 4), 0.0);
}

struct MatrixAssignCase {
    int sourceRows, sourceCols, targetRows, targetCols;
};

// The cases cover a source that is smaller, equal, larger or empty in either dimension. Only cells
// with r <= both row counts and col <= both column counts change; all other cells stay -1.
TEST(Matrix, AssignOverwritesOnlyTheBlockBothMatricesHold) {
    const MatrixAssignCase cases[] = {
        {3, 2, 5, 5}, {5, 5, 5, 5}, {5, 5, 2, 3}, {0, 0, 2, 2}, {2, 2, 0, 3}, {0, 4, 3, 0},
    };
    for (const auto& c : cases) {
        const T2dMatrix source = numbered(c.sourceRows, c.sourceCols);
        T2dMatrix target(c.targetRows, c.targetCols);
        for (int r = 1; r <= c.targetRows; ++r)
            for (int col = 1; col <= c.targetCols; ++col)
                target.SetValue(r, col, -1);
        target.Assign(source);
        ASSERT_EQ(target.Rows(), c.targetRows);
        ASSERT_EQ(target.Cols(), c.targetCols);
        for (int r = 1; r <= c.targetRows; ++r)
            for (int col = 1; col <= c.targetCols; ++col) {
                const bool copied = r <= c.sourceRows && col <= c.sourceCols;
                EXPECT_EQ(target.GetValue(r, col), copied ? 10 * r + col : -1)
                    << c.sourceRows << "x" << c.sourceCols << " into " << c.targetRows << "x" << c.targetCols
                    << " at (" << r << ", " << col << ")";
            }
    }
}

// Element access is the one place a derived matrix changes; assignment must go through it.
class TransposedView : public T2dMatrix {
  public:
    using T2dMatrix::T2dMatrix;
    // Swaps the indices, so reading (r, c) returns what SetValue stored at (c, r).
    double GetValue(std::int32_t row, std::int32_t col) const override {
        return T2dMatrix::GetValue(col, row);
    }
};

// SetValue is not overridden, so 12 is stored at (1, 2), yet the source reports 21 there. The
// target receiving 21 shows that Assign goes through the virtual GetValue rather than copying raw
// storage.
TEST(Matrix, AssignReadsThroughTheSourcesElementAccess) {
    TransposedView source(2, 2);
    source.SetValue(1, 2, 12);
    source.SetValue(2, 1, 21);
    T2dMatrix target(2, 2);
    target.Assign(source);
    EXPECT_EQ(target.GetValue(1, 2), 21);
    EXPECT_EQ(target.GetValue(2, 1), 12);
}

// After the move, the moved-from matrix reports 0 rows and can still take a copy assignment.
TEST(Matrix, CopiesOwnTheirElementsAndMovesTakeThem) {
    T2dMatrix original = numbered(3, 2);
    T2dMatrix copy = original;
    copy.SetValue(3, 2, -5);
    EXPECT_EQ(original.GetValue(3, 2), 32);
    EXPECT_EQ(copy.GetValue(1, 1), 11);

    T2dMatrix moved = std::move(copy);
    EXPECT_EQ(moved.GetValue(3, 2), -5);
    EXPECT_EQ(copy.Rows(), 0);
    copy = original;
    EXPECT_EQ(copy.GetValue(2, 1), 21);
    EXPECT_EQ(copy.Rows(), 3);
}

} // namespace

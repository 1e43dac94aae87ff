#pragma once

#include "Persistent.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <memory>
#include <utility>

// Element counts of the numeric containers are 32-bit signed; this is the largest one they accept.
inline constexpr std::int32_t HugeMaxCount = 2147483647;

// Raised for a container request beyond HugeMaxCount elements, before anything is allocated.
class EHugeMemo : public std::runtime_error {
  public:
    EHugeMemo(std::int64_t maximum, std::int64_t requested);
};

// Throws EHugeMemo unless 0 <= count <= HugeMaxCount. A negative count is refused the same way: it can
// only come from an overflowed size computation.
void CheckHugeCount(std::int64_t count);

// The one-dimensional arrays of the numeric code: a fixed number of elements, addressed from 1, created
// zero-filled. There are no bounds checks (beyond debug assertions): every caller derives its indexes from
// Count(). Access is inline and non-virtual because the eigen solver and the scaling engine read elements in
// their innermost loops.
template <typename Element, typename Derived> class THugeArray : public TPersistent {
  public:
    explicit THugeArray(std::int64_t count) {
        CheckHugeCount(count);
        // One slot more than asked, so that Values()[1] .. Values()[Count()] are the elements.
        storage_.reset(new Element[static_cast<std::size_t>(count) + 1]());
        count_ = static_cast<std::int32_t>(count);
    }

    THugeArray(const THugeArray& other) : TPersistent(other), count_(other.count_) {
        storage_.reset(new Element[static_cast<std::size_t>(count_) + 1]());
        // A moved-from array has no storage at all.
        if (other.storage_)
            std::copy_n(other.storage_.get(), static_cast<std::size_t>(count_) + 1, storage_.get());
    }
    THugeArray(THugeArray&& other) noexcept
        : TPersistent(other), storage_(std::move(other.storage_)), count_(std::exchange(other.count_, 0)) {}
    // Copy and move assignment spelled out: the class is abstract, so it cannot be taken by value.
    THugeArray& operator=(const THugeArray& other) {
        if (this != &other) {
            std::unique_ptr<Element[]> copy(new Element[static_cast<std::size_t>(other.count_) + 1]());
            if (other.storage_)
                std::copy_n(other.storage_.get(), static_cast<std::size_t>(other.count_) + 1, copy.get());
            storage_ = std::move(copy);
            count_ = other.count_;
        }
        return *this;
    }
    THugeArray& operator=(THugeArray&& other) noexcept {
        storage_ = std::move(other.storage_);
        count_ = std::exchange(other.count_, 0);
        return *this;
    }

    std::int32_t Count() const { return count_; }
    std::uint8_t ElementSize() const { return sizeof(Element); }

    Element GetValue(std::int32_t index) const {
        assert(index >= 1 && index <= count_);
        return storage_[index];
    }
    void SetValue(std::int32_t index, Element value) {
        assert(index >= 1 && index <= count_);
        storage_[index] = value;
    }

    // The elements for loops that want a plain pointer: Values()[1] is the first, Values()[Count()] the last.
    Element* Values() { return storage_.get(); }
    const Element* Values() const { return storage_.get(); }

    // Copies the first Count() elements of an array of the same class. A shorter source copies what it has
    // and leaves the rest of this array as it was; another class is refused.
    void Assign(const TPersistent& source) override {
        const auto* same = dynamic_cast<const Derived*>(&source);
        if (same == nullptr) {
            TPersistent::Assign(source);
            return;
        }
        const std::int32_t n = std::min(count_, same->Count());
        std::copy_n(same->Values() + 1, n, Values() + 1);
    }

  private:
    std::unique_ptr<Element[]> storage_;
    std::int32_t count_ = 0;
};

class THugeDoubleArray : public THugeArray<double, THugeDoubleArray> {
  public:
    using THugeArray::THugeArray;
    const char* ClassName() const override { return "THugeDoubleArray"; }
};

class THugeIntArray : public THugeArray<std::int32_t, THugeIntArray> {
  public:
    using THugeArray::THugeArray;
    const char* ClassName() const override { return "THugeIntArray"; }
};

// Same elements and operations as THugeIntArray, but a class of its own: one does not assign to the other.
class THugeLongIntArray : public THugeArray<std::int32_t, THugeLongIntArray> {
  public:
    using THugeArray::THugeArray;
    const char* ClassName() const override { return "THugeLongIntArray"; }
};

// A table of references to objects it does not own: whoever fills it destroys what it refers to.
class THugePointerArray : public THugeArray<TPersistent*, THugePointerArray> {
  public:
    using THugeArray::THugeArray;
    const char* ClassName() const override { return "THugePointerArray"; }
};

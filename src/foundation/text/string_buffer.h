// An owned character array with the bounded string functions as its operations.
#pragma once

#include <cstddef>
#include <memory>

#include "foundation/core/printf_like.h"

class CStringBuffer {
  public:
    static constexpr std::size_t kDefaultCapacity = 260;

    CStringBuffer() : CStringBuffer(kDefaultCapacity) {}
    // A capacity of 0 makes no array; every operation then answers 0. Raises std::bad_alloc.
    explicit CStringBuffer(std::size_t capacity);

    // Each answers what its bounded string function answers, or 0 for a null argument.
    // Copy and Print clear the whole array first.
    int Copy(const char* text);
    int Append(const char* text);
    int Print(const char* format, ...) MV_PRINTF_LIKE(2, 3);
    std::size_t Length() const;

    // Null when there is no array.
    const char* Text() const { return data_.get(); }
    std::size_t Capacity() const { return capacity_; }

  private:
    std::unique_ptr<char[]> data_;
    std::size_t capacity_;
};

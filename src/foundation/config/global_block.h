// One owned block of movable global memory, zero-filled and locked for as long as it is held.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/memory.h"

class CGlobalBlock {
  public:
    CGlobalBlock() = default;
    CGlobalBlock(const CGlobalBlock&) = delete;
    CGlobalBlock& operator=(const CGlobalBlock&) = delete;
    CGlobalBlock(CGlobalBlock&& other) noexcept;
    CGlobalBlock& operator=(CGlobalBlock&& other) noexcept;
    ~CGlobalBlock() { Free(); }

    // Frees what is held, then holds a zero-filled block of bytes. 0 bytes holds nothing and
    // succeeds. False, with nothing held, when there is no memory.
    bool Allocate(std::size_t bytes);
    // Unlocks and frees the block; nothing is held afterwards.
    void Free();

    // The locked address; null while nothing is held. Valid until Free or the next Allocate.
    std::uint8_t* Data() const { return data_; }
    std::size_t Size() const { return size_; }

  private:
    platform::GlobalHandle handle_ = nullptr;
    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

// One heap block with an owner.
#pragma once

#include <cstddef>

class CHeapBuffer {
  public:
    CHeapBuffer() = default;
    CHeapBuffer(const CHeapBuffer&) = delete;
    CHeapBuffer& operator=(const CHeapBuffer&) = delete;
    ~CHeapBuffer();

    // Frees the block held, then allocates bytes (uninitialised) and holds them. Raises
    // std::bad_alloc when there is no memory; the buffer is then empty. Never null, also for 0.
    void* Allocate(std::size_t bytes);

    // Null while empty.
    void* Data() const { return data_; }

  private:
    void* data_ = nullptr;
};

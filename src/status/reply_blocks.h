// Building the global memory blocks of a status record: counted byte lists, counted int lists and
// text blocks. A writer owns its block until Release hands it to the record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>

#include "platform/memory.h"

namespace status {

class BlockWriter {
  public:
    explicit BlockWriter(std::size_t bytes) : block_(platform::AllocateMovable(bytes)) {
        if (block_ != nullptr) data_ = static_cast<std::uint8_t*>(platform::LockBlock(block_));
        if (data_ != nullptr) size_ = bytes;
    }
    BlockWriter(const BlockWriter&) = delete;
    BlockWriter& operator=(const BlockWriter&) = delete;
    ~BlockWriter() {
        if (data_ != nullptr) platform::UnlockBlock(block_);
        if (block_ != nullptr) platform::FreeBlock(block_);
    }

    // False when there was no memory.
    bool IsValid() const { return data_ != nullptr; }

    // Writes outside the block are dropped.
    void PutByte(std::size_t at, std::uint8_t value) {
        if (at < size_) data_[at] = value;
    }
    void PutBytes(std::size_t at, std::span<const std::uint8_t> bytes) {
        if (at <= size_ && bytes.size() <= size_ - at && !bytes.empty()) {
            std::memcpy(data_ + at, bytes.data(), bytes.size());
        }
    }
    void PutU32(std::size_t at, std::uint32_t value) {
        if (at <= size_ && size_ - at >= sizeof value) {
            std::memcpy(data_ + at, &value, sizeof value);
        }
    }

    // Unlocked, and now the caller's.
    platform::GlobalHandle Release() {
        if (data_ != nullptr) platform::UnlockBlock(block_);
        data_ = nullptr;
        size_ = 0;
        return std::exchange(block_, nullptr);
    }

  private:
    platform::GlobalHandle block_ = nullptr;
    std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

// Counted byte list: count byte, then the bytes.
inline std::size_t ByteListSize(std::size_t count) { return 1 + count; }
inline std::size_t ByteListOffset(std::size_t index) { return 1 + index; }
// Counted int list: 32-bit count, then 32-bit values.
inline std::size_t IntListSize(std::size_t count) { return 4 + 4 * count; }
inline std::size_t IntListOffset(std::size_t index) { return 4 + 4 * index; }

inline platform::GlobalHandle Freed(platform::GlobalHandle block) {
    if (block != nullptr) platform::FreeBlock(block);
    return nullptr;
}

}  // namespace status

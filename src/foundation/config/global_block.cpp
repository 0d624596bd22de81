#include "foundation/config/global_block.h"

#include <utility>

CGlobalBlock::CGlobalBlock(CGlobalBlock&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)),
      data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)) {}

CGlobalBlock& CGlobalBlock::operator=(CGlobalBlock&& other) noexcept {
    if (this != &other) {
        Free();
        handle_ = std::exchange(other.handle_, nullptr);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
    }
    return *this;
}

bool CGlobalBlock::Allocate(std::size_t bytes) {
    Free();
    if (bytes == 0) return true;
    platform::GlobalHandle handle = platform::AllocateMovable(bytes);
    if (handle == nullptr) return false;
    void* data = platform::LockBlock(handle);
    if (data == nullptr) {
        platform::FreeBlock(handle);
        return false;
    }
    handle_ = handle;
    data_ = static_cast<std::uint8_t*>(data);
    size_ = bytes;
    return true;
}

void CGlobalBlock::Free() {
    if (handle_ == nullptr) return;
    platform::UnlockBlock(handle_);
    platform::FreeBlock(handle_);
    handle_ = nullptr;
    data_ = nullptr;
    size_ = 0;
}

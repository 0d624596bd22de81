// Global memory: blocks that cross calls or reach callers. A movable block is addressed by its
// handle and must be locked to be used; this library never reallocates or discards one, so the
// address a lock gives holds for the block's life.
#pragma once

#include <cstddef>

namespace platform {

using GlobalHandle = void*;

// A zero-filled movable block, or null when there is no memory.
GlobalHandle AllocateMovable(std::size_t bytes);

// The block's address, counting one more lock; null when the handle is not a live block.
void* LockBlock(GlobalHandle block);

// Counts one lock less. True while the block is still locked afterwards.
bool UnlockBlock(GlobalHandle block);

// Frees the block (locked or not). True when it was freed.
bool FreeBlock(GlobalHandle block);

// The handle of the movable block whose locked address this is; null when there is none.
GlobalHandle BlockFromAddress(const void* address);

// The block's size in bytes; 0 for a handle that is not a live block.
std::size_t BlockSize(GlobalHandle block);

// A zero-filled fixed block: its handle is its address. Null when there is no memory.
void* AllocateFixed(std::size_t bytes);
// Frees a fixed block; null is accepted and ignored.
void FreeFixed(void* block);

}  // namespace platform

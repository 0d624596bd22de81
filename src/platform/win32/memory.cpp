// Global memory over the system's global heap. Movable blocks are zero-filled and movable;
// fixed blocks are zero-filled and fixed, so their handle is their address.
#include "platform/win32/system.h"

#include "platform/memory.h"

namespace platform {

GlobalHandle AllocateMovable(std::size_t bytes) {
    return ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes);
}

void* LockBlock(GlobalHandle block) { return ::GlobalLock(block); }

bool UnlockBlock(GlobalHandle block) { return ::GlobalUnlock(block) != FALSE; }

bool FreeBlock(GlobalHandle block) {
    // The system accepts a null handle as "nothing to free"; here it is no block at all.
    if (block == nullptr) {
        ::SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    return ::GlobalFree(block) == nullptr;
}

GlobalHandle BlockFromAddress(const void* address) {
    if (address == nullptr) {
        ::SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    return ::GlobalHandle(address);
}

std::size_t BlockSize(GlobalHandle block) { return ::GlobalSize(block); }

void* AllocateFixed(std::size_t bytes) { return ::GlobalAlloc(GPTR, bytes); }

void FreeFixed(void* block) {
    if (block != nullptr) ::GlobalFree(block);
}

}  // namespace platform

// Global memory of the simulated machine. A movable block's handle is a small number, far below
// any address the program maps, so using a handle as a pointer faults.
#include "platform/memory.h"

#include <algorithm>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/simulated/machine.h"

namespace platform {
namespace {

using namespace sim::detail;

// UnlockBlock's answer for a movable block whose lock count is already zero.
constexpr ErrorCode kErrorNotLocked = 158;
// More than this is "no memory": the sanitizers would stop the program on a huge request
// instead of answering null.
constexpr std::size_t kLargestBlock = std::size_t{256} << 20;

// The block owns its bytes, so erasing its map entry frees them. size is what the caller asked
// for, which for a request of zero is less than what was allocated.
struct Block {
    std::unique_ptr<std::uint8_t[]> data;
    std::size_t size = 0;
    int locks = 0;
    bool freeRefused = false;  // a FreeBlock of it failed on request
};

// handleOfAddress and movable describe the same blocks and must change together. A fixed block has
// no handle number: its address is both its key and its handle.
struct MemoryState {
    std::map<GlobalHandle, Block> movable;
    std::map<const void*, GlobalHandle> handleOfAddress;  // of the movable blocks
    std::map<const void*, Block> fixed;
};

MemoryState& Memory() {
    static MemoryState state;
    return state;
}

// A request of 0 still allocates one byte, so null from here means failure and the block has an
// address to be found by. The trailing () zeroes the bytes, and nothrow turns a failed allocation
// into null instead of an exception.
std::unique_ptr<std::uint8_t[]> ZeroedBytes(std::size_t bytes) {
    if (bytes > kLargestBlock) return nullptr;
    return std::unique_ptr<std::uint8_t[]>(new (std::nothrow)
                                               std::uint8_t[std::max<std::size_t>(bytes, 1)]());
}

// Sets the last error and hands the value back, so a caller can fail in one return statement.
template <typename T>
T Fail(ErrorCode code, T value) {
    SetLastError(code);
    return value;
}

Block* FindMovable(GlobalHandle block) {
    auto it = Memory().movable.find(block);
    return it == Memory().movable.end() ? nullptr : &it->second;
}

Block* FindFixed(const void* address) {
    auto it = Memory().fixed.find(address);
    return it == Memory().fixed.end() ? nullptr : &it->second;
}

}  // namespace

GlobalHandle AllocateMovable(std::size_t bytes) {
    auto lock = Lock();
    if (auto failure = TakeFailure(sim::Service::kMemory)) return Fail(*failure, GlobalHandle{});
    auto data = ZeroedBytes(bytes);
    if (!data) return Fail(kErrorNotEnoughMemory, GlobalHandle{});
    // A movable block's handle is a number, as the system's is: it is never dereferenced.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    auto handle = reinterpret_cast<GlobalHandle>(NewHandleValue());
    // The address has to be noted before the next line moves data into the block; after the move
    // data.get() would be null.
    Memory().handleOfAddress[data.get()] = handle;
    Memory().movable[handle] = Block{std::move(data), bytes, 0};
    return handle;
}

void* LockBlock(GlobalHandle block) {
    auto lock = Lock();
    if (auto failure = TakeFailure(sim::Service::kMemory)) return Fail(*failure, nullptr);
    // A fixed block locks to its own address and keeps no count, so it needs no matching unlock.
    if (Block* fixed = FindFixed(block)) return fixed->data.get();
    Block* movable = FindMovable(block);
    if (movable == nullptr) return Fail(kErrorInvalidHandle, nullptr);
    // Locks are counted: two LockBlock calls give the same address and need two UnlockBlock calls.
    ++movable->locks;
    return movable->data.get();
}

bool UnlockBlock(GlobalHandle block) {
    auto lock = Lock();
    if (FindFixed(block) != nullptr) return true;  // a fixed block is never unlocked
    Block* movable = FindMovable(block);
    if (movable == nullptr) return Fail(kErrorInvalidHandle, false);
    if (movable->locks == 0) return Fail(kErrorNotLocked, false);
    --movable->locks;
    // The unlock that brings the count to zero answers false with kSuccess as the last error. From
    // a count of 2, the first call gives true, the second false with kSuccess, and a third false
    // with kErrorNotLocked, so false alone does not mean failure.
    if (movable->locks == 0) return Fail(kSuccess, false);
    return true;
}

bool FreeBlock(GlobalHandle block) {
    auto lock = Lock();
    if (auto failure = TakeFailure(sim::Service::kMemory)) {
        // The block stays live after a refused free. The mark lets DescribeLiveBlocks tell it from
        // a block nobody tried to free.
        if (Block* movable = FindMovable(block)) movable->freeRefused = true;
        return Fail(*failure, false);
    }
    MemoryState& state = Memory();
    // The lock count plays no part in freeing, and the pointers LockBlock gave out end with the
    // block.
    if (state.fixed.erase(block) != 0) return true;
    Block* movable = FindMovable(block);
    if (movable == nullptr) return Fail(kErrorInvalidHandle, false);
    // The address entry goes first, because it is found through movable->data, which the next line
    // destroys along with the Block.
    state.handleOfAddress.erase(movable->data.get());
    state.movable.erase(block);
    return true;
}

GlobalHandle BlockFromAddress(const void* address) {
    auto lock = Lock();
    MemoryState& state = Memory();
    // The start address of a block is what matches; an address inside the block is not found.
    auto it = state.handleOfAddress.find(address);
    if (it != state.handleOfAddress.end()) return it->second;
    if (state.fixed.count(address) != 0) return const_cast<void*>(address);
    return Fail(kErrorInvalidHandle, GlobalHandle{});
}

// A block allocated with 0 bytes answers 0 without touching the last error, while an unknown
// handle answers 0 and sets kErrorInvalidHandle.
std::size_t BlockSize(GlobalHandle block) {
    auto lock = Lock();
    if (Block* fixed = FindFixed(block)) return fixed->size;
    if (Block* movable = FindMovable(block)) return movable->size;
    return Fail(kErrorInvalidHandle, std::size_t{0});
}

void* AllocateFixed(std::size_t bytes) {
    auto lock = Lock();
    if (auto failure = TakeFailure(sim::Service::kMemory)) return Fail(*failure, nullptr);
    auto data = ZeroedBytes(bytes);
    if (!data) return Fail(kErrorNotEnoughMemory, nullptr);
    void* address = data.get();
    Memory().fixed[address] = Block{std::move(data), bytes, 0};
    return address;
}

// Null is accepted and does nothing. Movable handles are not looked for here, so passing one sets
// kErrorInvalidHandle, and the call does not count towards failures on request.
void FreeFixed(void* block) {
    if (block == nullptr) return;
    auto lock = Lock();
    if (Memory().fixed.erase(block) == 0) SetLastError(kErrorInvalidHandle);
}

}  // namespace platform

namespace platform::sim::detail {

// Assigning a fresh state frees the bytes of every block still live, so handles and addresses
// given out earlier are unknown afterwards.
void ResetMemory() { Memory() = MemoryState{}; }

// Gives one line per live block, movable ones first, such as "movable global block of 16 bytes,
// locked 1 times, its free refused".
void DescribeLiveBlocks(std::vector<std::string>& out) {
    for (const auto& [handle, block] : Memory().movable) {
        out.push_back("movable global block of " + std::to_string(block.size) + " bytes, locked " +
                      std::to_string(block.locks) + " times" +
                      (block.freeRefused ? ", its free refused" : ""));
    }
    for (const auto& [address, block] : Memory().fixed) {
        out.push_back("fixed global block of " + std::to_string(block.size) + " bytes");
    }
}

}  // namespace platform::sim::detail

// Named mutexes shared between processes.
#pragma once

#include <cstdint>

#include "platform/owned.h"

namespace platform {

using MutexHandle = std::uintptr_t;
inline constexpr MutexHandle kNoMutex = 0;

inline constexpr std::uint32_t kWaitForever = 0xFFFFFFFFu;
inline constexpr std::uint32_t kWaitAcquired = 0;
inline constexpr std::uint32_t kWaitAbandoned = 0x80;
inline constexpr std::uint32_t kWaitTimedOut = 0x102;
inline constexpr std::uint32_t kWaitFailed = 0xFFFFFFFFu;

// Creates the named mutex, or opens it when another holder made it first: not inheritable,
// not owned. kNoMutex on failure.
MutexHandle CreateNamedMutex(const char* name);
// kWaitAcquired, kWaitAbandoned, kWaitTimedOut or kWaitFailed.
std::uint32_t WaitForMutex(MutexHandle mutex, std::uint32_t milliseconds);
bool ReleaseMutex(MutexHandle mutex);
bool CloseMutex(MutexHandle mutex);

struct MutexTraits {
    using Type = MutexHandle;
    static constexpr Type Invalid() { return kNoMutex; }
    static void Close(Type mutex) { CloseMutex(mutex); }
};
using UniqueMutex = Owned<MutexTraits>;

}  // namespace platform

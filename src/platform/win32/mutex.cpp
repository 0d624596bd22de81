#include "platform/win32/system.h"

#include "platform/mutex.h"

namespace platform {
namespace {

HANDLE Native(MutexHandle mutex) { return win32::FromValue<HANDLE>(mutex); }

}  // namespace

// Null security attributes: the handle is not inherited by child processes.
MutexHandle CreateNamedMutex(const char* name) {
    return win32::ToValue(::CreateMutexA(nullptr, FALSE, name));
}

std::uint32_t WaitForMutex(MutexHandle mutex, std::uint32_t milliseconds) {
    return ::WaitForSingleObject(Native(mutex), milliseconds);
}

bool ReleaseMutex(MutexHandle mutex) { return ::ReleaseMutex(Native(mutex)) != FALSE; }

bool CloseMutex(MutexHandle mutex) { return ::CloseHandle(Native(mutex)) != FALSE; }

}  // namespace platform

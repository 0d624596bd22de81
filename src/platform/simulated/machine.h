// What the services of the simulated machine share: the one lock over all of its state, handle
// numbers, failures on request, the clock's now and the system's directories.
// Functions named ...Locked, and everything in this header but the lock itself, expect the lock
// held.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"
#include "platform/simulated/simulation.h"

namespace platform::sim::detail {

// The machine's one lock, held for the life of the object. While the lock is hidden from the
// race checker (HideMachineLock), the holder's memory accesses and synchronisation are not seen.
class MachineLock {
  public:
    MachineLock();
    ~MachineLock();
    MachineLock(const MachineLock&) = delete;
    MachineLock& operator=(const MachineLock&) = delete;

    // For a wait on a condition variable, which gives the lock back before it returns.
    std::unique_lock<std::mutex>& Held() { return lock_; }
    // As the system's named mutexes order their owners, hidden lock or not: what one thread did
    // before Release(object) comes before what another does after a later Acquire(object).
    void Acquire(const void* object);
    void Release(const void* object);

  private:
    bool hidden_;
    std::unique_lock<std::mutex> lock_;
};

MachineLock Lock();

// Counts one call of the service; the code when this call is to fail.
std::optional<ErrorCode> TakeFailure(Service service);

// A handle number no other handle of any kind had since the program started, so a stale or
// mixed-up handle is never mistaken for a live one.
std::uintptr_t NewHandleValue();

// The clock's now in seconds since 1970 and as 100 ns units since 1601.
std::int64_t NowSeconds();
std::uint64_t NowFileTime();

// The directories, without a trailing backslash.
const std::string& SystemDirectoryPath();
const std::string& WindowsDirectoryPath();

// Upper-case ASCII: how the machine compares file, key, value, printer and variable names.
std::string Fold(std::string_view text);
bool EqualFold(std::string_view a, std::string_view b);

// Each service's part of Reset (the clock and the directories are the machine's own), and of
// the report of open handles.
void ResetFiles();
void ResetRegistry();
void ResetMemory();
void ResetModules();
void ResetLookup();
void ResetSpooler();
void ResetEnvironment();
void ResetMutexes();
void ResetText();
void ResetRecords();
void DescribeOpenFiles(std::vector<std::string>& out);
void DescribeOpenKeys(std::vector<std::string>& out);
void DescribeLiveBlocks(std::vector<std::string>& out);
void DescribeLoadedModules(std::vector<std::string>& out);
void DescribeOpenLookups(std::vector<std::string>& out);
void DescribeOpenPrinters(std::vector<std::string>& out);
void DescribeOpenMutexes(std::vector<std::string>& out);

// Shared between services.
void MakeDirectoryLocked(std::string_view path);
void CreateRegistryKeyLocked(RegRoot root, std::string_view keyPath);
bool IsDoubleByteLeadLocked(std::uint8_t byte);
// UTF-16 text in the current code page (unmappable characters become '?').
std::string WideToAnsiLocked(const char16_t* text);
// ANSI text of the current code page in UTF-16.
std::u16string AnsiToWideLocked(const char* text);

}  // namespace platform::sim::detail

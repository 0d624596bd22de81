// A mutex shared between processes under the name "MVUICORE_" and a caller's name, in which
// every '\' becomes ',' (the whole name cut to 259 characters).
#pragma once

#include <cstdint>

#include "platform/mutex.h"

class CNamedMutex {
  public:
    CNamedMutex() = default;
    CNamedMutex(const CNamedMutex&) = delete;
    CNamedMutex& operator=(const CNamedMutex&) = delete;
    ~CNamedMutex() = default;  // closes, without releasing

    // Creates or opens the mutex, not inheritable and not owned, closing one held before.
    bool Create(const char* name);
    // The name is the printer's name followed by suffix.
    bool CreateForPrinter(const char* printerName, const char* suffix);

    // The wait's result (platform::kWaitAcquired and so on), -1 when there is no mutex.
    int Wait(std::uint32_t milliseconds);
    bool Release();
    void Close() { mutex_.Reset(); }

    // Create, then Wait: the wait's result, -1 when the mutex cannot be created.
    int Acquire(const char* name, std::uint32_t milliseconds);
    int AcquireForPrinter(const char* printerName, const char* suffix, std::uint32_t milliseconds);

  private:
    platform::UniqueMutex mutex_;
};

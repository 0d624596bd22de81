/*
 * Builds a prefixed system-wide name and holds the handle of the mutex created under it. Creating
 * comes before waiting, and the acquire calls do both in turn; a failed wait leaves the handle
 * open, so waiting may be tried again.
 */
#include "foundation/sync/named_mutex.h"

#include <cstddef>

#include "foundation/text/char_tests.h"
#include "foundation/text/safe_string.h"

namespace {

constexpr std::size_t kNameChars = 260;
constexpr char kNamePrefix[] = "MVUICORE_";

}  // namespace

bool CNamedMutex::Create(const char* name) {
    // Closed before the name is checked, so no failure leaves the earlier mutex in place.
    mutex_.Reset();
    if (!name) return false;
    char fullName[kNameChars];
    SafeCopy(fullName, kNameChars, kNamePrefix);
    // The prefix takes 9 of the 259 characters, so at most 250 of the caller's name count.
    SafeAppend(fullName, kNameChars, name);
    ReplaceBackslashes(fullName);
    mutex_.Reset(platform::CreateNamedMutex(fullName));
    return mutex_.IsValid();
}

bool CNamedMutex::CreateForPrinter(const char* printerName, const char* suffix) {
    if (!printerName || !suffix) {
        mutex_.Reset();
        return false;
    }
    char name[kNameChars];
    SafeCopy(name, kNameChars, printerName);
    SafeAppend(name, kNameChars, suffix);
    return Create(name);
}

int CNamedMutex::Wait(std::uint32_t milliseconds) {
    if (!mutex_) return -1;
    return static_cast<int>(platform::WaitForMutex(mutex_.Get(), milliseconds));
}

bool CNamedMutex::Release() { return mutex_ && platform::ReleaseMutex(mutex_.Get()); }

int CNamedMutex::Acquire(const char* name, std::uint32_t milliseconds) {
    if (!Create(name)) return -1;
    return Wait(milliseconds);
}

int CNamedMutex::AcquireForPrinter(const char* printerName, const char* suffix,
                                   std::uint32_t milliseconds) {
    if (!CreateForPrinter(printerName, suffix)) return -1;
    return Wait(milliseconds);
}

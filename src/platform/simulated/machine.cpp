/*
 * Keeps what the simulated services have in common: one lock, the clock, the call counts and the
 * failures a test asks for. The public functions that touch this state take the lock and hold it
 * until they return, while the helpers they call expect it held. The mutex is not recursive, so
 * code under the lock must not call a function that takes it again. A service reports each counted
 * call through TakeFailure, which may hand back a code to fail with. Reset renews the state, but
 * neither the handle counter nor the choice to hide the lock from the race checker.
 */
#include "platform/simulated/machine.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <ctime>

#if defined(__SANITIZE_THREAD__)
#define MVUICT_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define MVUICT_THREAD_SANITIZER 1
#endif
#endif

#if defined(MVUICT_THREAD_SANITIZER)
// The race checker's own entry points, which its runtime exports: to stop and start again seeing
// the thread's memory accesses, and its synchronisation; and to order threads by an address.
extern "C" {
void __tsan_ignore_thread_begin();
void __tsan_ignore_thread_end();
void AnnotateIgnoreSyncBegin(const char* file, int line);
void AnnotateIgnoreSyncEnd(const char* file, int line);
void __tsan_acquire(void* address);
void __tsan_release(void* address);
}
#endif

namespace platform::sim::detail {
namespace {

// The arrays below are indexed by service, so kText has to remain the last value of the
// enumeration.
constexpr std::size_t kServiceCount = static_cast<std::size_t>(Service::kText) + 1;

struct FailureRequest {
    bool pending = false;
    bool sticky = false;  // every call from the n-th on
    // Calls left up to and including the one that fails: 1 means the next call.
    std::uint64_t remaining = 0;
    ErrorCode code = 0;
};

struct MachineState {
    std::array<std::uint64_t, kServiceCount> calls{};
    std::array<FailureRequest, kServiceCount> failures{};
    std::optional<LocalTime> fixedTime;
    std::string systemDirectory = "C:\\WINDOWS\\system32";
    std::string windowsDirectory = "C:\\WINDOWS";
};

// Made on first use, so that it also exists for code that runs while other files' statics are
// being set up.
std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
}

MachineState& State() {
    static MachineState state;
    return state;
}

// Read by every call of any thread: atomic, so that changing it is never a race of its own.
std::atomic<bool>& LockHidden() {
    static std::atomic<bool> hidden{false};
    return hidden;
}

// Whether this lock is hidden; if so, the checker stops looking at this thread from here on.
bool BeginHiding() {
    // Relaxed order is enough, as no other data is published through the flag.
    const bool hidden = LockHidden().load(std::memory_order_relaxed);
#if defined(MVUICT_THREAD_SANITIZER)
    if (hidden) {
        __tsan_ignore_thread_begin();
        AnnotateIgnoreSyncBegin(__FILE__, __LINE__);
    }
#endif
    return hidden;
}

std::size_t IndexOf(Service service) { return static_cast<std::size_t>(service); }

// The fixed local time read as if it were UTC: the simulated machine has no time zone.
std::int64_t SecondsOf(const LocalTime& time) {
    std::tm parts{};
    parts.tm_year = time.year - 1900;
    parts.tm_mon = time.month - 1;
    parts.tm_mday = time.day;
    parts.tm_hour = time.hour;
    parts.tm_min = time.minute;
    parts.tm_sec = time.second;
    // timegm applies no time zone, where mktime would shift the result by the host's.
    return static_cast<std::int64_t>(timegm(&parts));
}

LocalTime RealLocalTime() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Taken from the same instant as the seconds, so the two cannot fall on different sides of a
    // tick.
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
    std::tm parts{};
    localtime_r(&seconds, &parts);
    LocalTime time{};
    time.year = static_cast<std::uint16_t>(parts.tm_year + 1900);
    time.month = static_cast<std::uint16_t>(parts.tm_mon + 1);
    time.dayOfWeek = static_cast<std::uint16_t>(parts.tm_wday);
    time.day = static_cast<std::uint16_t>(parts.tm_mday);
    time.hour = static_cast<std::uint16_t>(parts.tm_hour);
    time.minute = static_cast<std::uint16_t>(parts.tm_min);
    time.second = static_cast<std::uint16_t>(parts.tm_sec);
    time.milliseconds = static_cast<std::uint16_t>(millis.count() % 1000);
    return time;
}

}  // namespace

// Hiding must begin before the mutex is locked, or the checker would see it being taken. Members
// are initialised in the order of their declaration, so hidden_ has to be declared ahead of lock_.
// Keeping the flag's value lets the destructor undo just what was begun, even if the flag changes
// meanwhile.
MachineLock::MachineLock() : hidden_(BeginHiding()), lock_(Mutex()) {}

MachineLock::~MachineLock() {
    // Unlocked by hand because the member's own destructor would run only after the checker has
    // started looking again.
    lock_.unlock();
#if defined(MVUICT_THREAD_SANITIZER)
    if (hidden_) {
        AnnotateIgnoreSyncEnd(__FILE__, __LINE__);
        __tsan_ignore_thread_end();
    }
#endif
}

// The checker ignores every ordering while the lock is hidden, its own annotations too: so it
// looks again for this one.
void MachineLock::Acquire([[maybe_unused]] const void* object) {
#if defined(MVUICT_THREAD_SANITIZER)
    if (hidden_) AnnotateIgnoreSyncEnd(__FILE__, __LINE__);
    __tsan_acquire(const_cast<void*>(object));
    if (hidden_) AnnotateIgnoreSyncBegin(__FILE__, __LINE__);
#endif
}

// Pairs with Acquire on the same address: for the checker, what a thread did before Release comes
// before what another does after Acquire. In a build without the checker both do nothing.
void MachineLock::Release([[maybe_unused]] const void* object) {
#if defined(MVUICT_THREAD_SANITIZER)
    if (hidden_) AnnotateIgnoreSyncEnd(__FILE__, __LINE__);
    __tsan_release(const_cast<void*>(object));
    if (hidden_) AnnotateIgnoreSyncBegin(__FILE__, __LINE__);
#endif
}

MachineLock Lock() { return MachineLock(); }

// Counts the call whether or not it is to fail. After FailCall with n of 3, two calls bring
// remaining from 3 to 1 and go ahead, and the third gets the code and ends the request. A sticky
// request stays at 1, so later calls fail as well.
std::optional<ErrorCode> TakeFailure(Service service) {
    MachineState& state = State();
    std::size_t index = IndexOf(service);
    ++state.calls[index];
    FailureRequest& request = state.failures[index];
    if (!request.pending) return std::nullopt;
    if (request.remaining > 1) {
        --request.remaining;
        return std::nullopt;
    }
    if (!request.sticky) request.pending = false;
    return request.code;
}

std::uintptr_t NewHandleValue() {
    // Multiples of 4 like the system's own handles; never reused, not even across Reset.
    static std::uintptr_t next = 0x1000;
    // Raised before use, so the first handle is 0x1004. The counter is a plain integer and relies
    // on the lock.
    next += 4;
    return next;
}

std::int64_t NowSeconds() {
    const MachineState& state = State();
    if (state.fixedTime) return SecondsOf(*state.fixedTime);
    return static_cast<std::int64_t>(std::time(nullptr));
}

// File times count steps of 100 nanoseconds from 1601, ten million to the second. The start of
// 1970 becomes 116444736000000000.
std::uint64_t NowFileTime() {
    constexpr std::uint64_t kSecondsFrom1601To1970 = 11644473600ull;
    return (static_cast<std::uint64_t>(NowSeconds()) + kSecondsFrom1601To1970) * 10000000ull;
}

const std::string& SystemDirectoryPath() { return State().systemDirectory; }
const std::string& WindowsDirectoryPath() { return State().windowsDirectory; }

// Changes only the letters a to z, independent of the host's locale, so keys come out the same
// everywhere. Other bytes pass unchanged.
std::string Fold(std::string_view text) {
    std::string folded(text);
    for (char& c : folded) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return folded;
}

bool EqualFold(std::string_view a, std::string_view b) {
    return a.size() == b.size() && Fold(a) == Fold(b);
}

}  // namespace platform::sim::detail

namespace platform::sim {

using namespace detail;

// The lock is held throughout, so no other thread meets a half-renewed machine. Replacing the
// state first ends requested failures and a fixed clock before the services are set up again.
void Reset() {
    auto lock = Lock();
    State() = MachineState{};
    // Files first: the others may put files and keys into a fresh tree.
    ResetFiles();
    ResetRegistry();
    ResetMemory();
    ResetModules();
    ResetLookup();
    ResetSpooler();
    ResetEnvironment();
    ResetMutexes();
    ResetText();
    ResetRecords();
}

// Tells whether this build has the checker at all. The mutex goes on excluding other threads
// either way, and a change applies to locks taken after it.
bool HideMachineLock(bool hidden) {
    LockHidden().store(hidden, std::memory_order_relaxed);
#if defined(MVUICT_THREAD_SANITIZER)
    return true;
#else
    return false;
#endif
}

// Makes both directories in the tree, so that the paths answered from now on lead somewhere. Those
// set before are not removed.
void SetDirectories(std::string_view systemDirectory, std::string_view windowsDirectory) {
    auto lock = Lock();
    MakeDirectoryLocked(systemDirectory);
    MakeDirectoryLocked(windowsDirectory);
    State().systemDirectory = std::string(systemDirectory);
    State().windowsDirectory = std::string(windowsDirectory);
}

// Stops the clock at this time until UseRealClock or Reset. The weekday passed in is ignored and
// worked out from the date: 1 January 2000 gets 6, a Saturday.
void SetLocalTime(const LocalTime& time) {
    auto lock = Lock();
    LocalTime fixed = time;
    std::tm parts{};
    std::time_t seconds = static_cast<std::time_t>(SecondsOf(time));
    gmtime_r(&seconds, &parts);
    fixed.dayOfWeek = static_cast<std::uint16_t>(parts.tm_wday);
    State().fixedTime = fixed;
}

void UseRealClock() {
    auto lock = Lock();
    State().fixedTime.reset();
}

// Counts n from the next call on, and takes anything below 1 as 1. A service holds one request at
// a time, so this replaces one still waiting.
void FailCall(Service service, int n, ErrorCode code) {
    auto lock = Lock();
    State().failures[IndexOf(service)] =
        FailureRequest{true, false, static_cast<std::uint64_t>(std::max(n, 1)), code};
}

// Lasts until ClearFailures, Reset or another request for the service.
void FailCallsFrom(Service service, int n, ErrorCode code) {
    auto lock = Lock();
    State().failures[IndexOf(service)] =
        FailureRequest{true, true, static_cast<std::uint64_t>(std::max(n, 1)), code};
}

void ClearFailures() {
    auto lock = Lock();
    State().failures = {};
}

// Still true after FailCall means that the chosen call has not come yet. After FailCallsFrom it
// stays true even while calls are failing.
bool FailurePending(Service service) {
    auto lock = Lock();
    return State().failures[IndexOf(service)].pending;
}

std::uint64_t CallCount(Service service) {
    auto lock = Lock();
    return State().calls[IndexOf(service)];
}

// Gathers the whole list under one lock, so it shows a single moment across the services.
std::vector<std::string> OpenHandles() {
    auto lock = Lock();
    std::vector<std::string> out;
    DescribeOpenFiles(out);
    DescribeOpenKeys(out);
    DescribeLiveBlocks(out);
    DescribeLoadedModules(out);
    DescribeOpenLookups(out);
    DescribeOpenPrinters(out);
    DescribeOpenMutexes(out);
    return out;
}

}  // namespace platform::sim

namespace platform {

LocalTime CurrentLocalTime() {
    auto lock = sim::detail::Lock();
    // A reference into the shared state; the result is copied from it before the lock is released.
    const auto& fixed = sim::detail::State().fixedTime;
    return fixed ? *fixed : sim::detail::RealLocalTime();
}

}  // namespace platform

// Named mutexes of the simulated machine: owned by a thread, taken again by the same thread
// without waiting (counted), and shared by name between handles. Names match with regard to
// case, as the system's object names do.
#include "platform/mutex.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/simulated/machine.h"

namespace platform {
namespace {

using namespace sim::detail;

constexpr ErrorCode kErrorNotOwner = 288;

// owned is true exactly while count is above zero. owner has meaning just while owned is true: a
// release leaves the old thread id in place.
struct MutexObject {
    std::string name;
    bool owned = false;
    std::thread::id owner;
    int count = 0;
};

// Handles own the object and names merely refer to it. When the last handle is closed the object
// ends, its name entry expires, and the next CreateNamedMutex with that name makes a new, unowned
// mutex.
struct MutexState {
    std::map<std::string, std::weak_ptr<MutexObject>> named;
    std::map<MutexHandle, std::shared_ptr<MutexObject>> handles;
};

MutexState& Mutexes() {
    static MutexState state;
    return state;
}

// Signalled whenever a mutex is released; waiters check their own.
std::condition_variable& Released() {
    static std::condition_variable released;
    return released;
}

// Returns a shared pointer, not a bare one, so the caller's object outlives a CloseMutex from
// another thread during a wait.
std::shared_ptr<MutexObject> FindHandle(MutexHandle mutex) {
    auto it = Mutexes().handles.find(mutex);
    return it == Mutexes().handles.end() ? nullptr : it->second;
}

// The system reserves '\' in object names for its namespaces.
bool IsValidName(std::string_view name) {
    // A leading namespace is taken off before the search for '\': "Global\App" passes, while
    // "App\One" is refused.
    for (std::string_view space : {"Global\\", "Local\\"}) {
        if (name.substr(0, space.size()) == space) name.remove_prefix(space.size());
    }
    return name.find('\\') == std::string_view::npos;
}

}  // namespace

MutexHandle CreateNamedMutex(const char* name) {
    auto lock = Lock();
    if (auto failure = TakeFailure(sim::Service::kMutex)) {
        SetLastError(*failure);
        return kNoMutex;
    }
    std::shared_ptr<MutexObject> object;
    ErrorCode successCode = kSuccess;
    if (name != nullptr && *name != '\0') {
        if (!IsValidName(name)) {
            SetLastError(kErrorPathNotFound);
            return kNoMutex;
        }
        // For a new name this adds an empty entry, and for a name whose mutex is gone the entry
        // has expired. lock() gives null in both cases, and a new object is made below.
        object = Mutexes().named[name].lock();
        if (object) successCode = kErrorAlreadyExists;
    }
    if (!object) {
        object = std::make_shared<MutexObject>();
        object->name = name != nullptr ? name : "";
        if (!object->name.empty()) Mutexes().named[object->name] = object;
    }
    MutexHandle handle = NewHandleValue();
    Mutexes().handles[handle] = std::move(object);
    // The last error is set on success too: kErrorAlreadyExists comes with a valid handle and
    // tells the caller that the mutex was shared, not made.
    SetLastError(successCode);
    return handle;
}

std::uint32_t WaitForMutex(MutexHandle mutex, std::uint32_t milliseconds) {
    auto lock = Lock();
    if (auto failure = TakeFailure(sim::Service::kMutex)) {
        SetLastError(*failure);
        return kWaitFailed;
    }
    // This copy keeps the object alive while the wait below has given the lock back and other
    // threads may close the handle.
    std::shared_ptr<MutexObject> object = FindHandle(mutex);
    if (!object) {
        SetLastError(kErrorInvalidHandle);
        return kWaitFailed;
    }
    std::thread::id self = std::this_thread::get_id();
    // The owning thread passes at once, which is what makes nested waits possible. The test also
    // sends a waiter back to sleep when the wake-up was for another mutex.
    auto available = [&] { return !object->owned || object->owner == self; };
    if (milliseconds == kWaitForever) {
        // The wait gives the machine's lock back while it sleeps; otherwise no other thread could
        // get into ReleaseMutex.
        Released().wait(lock.Held(), available);
    } else if (!Released().wait_for(lock.Held(), std::chrono::milliseconds(milliseconds),
                                    available)) {
        // A timeout leaves the last error alone. With 0 milliseconds the call amounts to a single
        // test of whether the mutex is available.
        return kWaitTimedOut;
    }
    object->owned = true;
    object->owner = self;
    // A first wait takes the count from 0 to 1 and a nested one to 2; then it takes two
    // ReleaseMutex calls before another thread can get in.
    ++object->count;
    lock.Acquire(object.get());
    return kWaitAcquired;
}

bool ReleaseMutex(MutexHandle mutex) {
    auto lock = Lock();
    if (auto failure = TakeFailure(sim::Service::kMutex)) {
        SetLastError(*failure);
        return false;
    }
    std::shared_ptr<MutexObject> object = FindHandle(mutex);
    if (!object) {
        SetLastError(kErrorInvalidHandle);
        return false;
    }
    if (!object->owned || object->owner != std::this_thread::get_id()) {
        SetLastError(kErrorNotOwner);
        return false;
    }
    // Comes before ownership is given up, and pairs with the Acquire in WaitForMutex on the same
    // object address, so the next owner is ordered after this one.
    lock.Release(object.get());
    if (--object->count == 0) {
        object->owned = false;
        // All waiters must be woken, because they share one condition variable: waking a single
        // one might pick a thread waiting for a different mutex.
        Released().notify_all();
    }
    return true;
}

// Closing a handle does not release the mutex: if it is owned and has other handles, it stays
// owned.
bool CloseMutex(MutexHandle mutex) {
    auto lock = Lock();
    if (Mutexes().handles.erase(mutex) == 0) {
        SetLastError(kErrorInvalidHandle);
        return false;
    }
    return true;
}

}  // namespace platform

namespace platform::sim::detail {

void ResetMutexes() {
    Mutexes() = MutexState{};
    Released().notify_all();
}

// Lists handles, not mutexes, so a mutex opened twice by name appears twice. One without a name
// shows as "mutex " with nothing after it.
void DescribeOpenMutexes(std::vector<std::string>& out) {
    for (const auto& [handle, object] : Mutexes().handles) {
        out.push_back("mutex " + object->name);
    }
}

}  // namespace platform::sim::detail

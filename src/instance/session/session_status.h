// The statuses of the settings session: every CPicSession operation answers one, raises one
// inside itself as CSessionFailure, and turns what it raised back into one at its boundary.
// The instance takes them over with pic::MapSessionCode.
#pragma once

#include <new>

namespace sessionstatus {
inline constexpr int kOk = 0;
inline constexpr int kNoMemory = 4;
inline constexpr int kBadArgument = 5;    // also a value not offered, a DEVMODE that does not match
inline constexpr int kOverflow = 6;       // a unit conversion whose result does not fit
inline constexpr int kNoModel = 8;        // no settings model, or no resource module for texts
inline constexpr int kNoStringDll = 9;    // the string resource DLL cannot be loaded
inline constexpr int kQueryFailed = 10;   // a query of the model or its configuration data failed
inline constexpr int kNotAvailable = 11;  // the item or its stored form is not offered; the
                                          // session is already open
inline constexpr int kUnexpected = 100;
}  // namespace sessionstatus

// A nonzero session status, raised by value inside a session operation.
class CSessionFailure {
  public:
    explicit CSessionFailure(int status) : status_(status) {}
    int GetStatus() const { return status_; }

  private:
    int status_;
};

// Raises a nonzero status; answers kOk otherwise.
inline int RaiseIfSessionFailed(int status) {
    if (status != sessionstatus::kOk) throw CSessionFailure(status);
    return sessionstatus::kOk;
}

// The boundary of a session operation: body's status, a raised CSessionFailure's status,
// kNoMemory for an allocation that failed, kUnexpected for anything else.
template <typename Body>
int GuardSessionCall(Body&& body) noexcept {
    try {
        return body();
    } catch (const CSessionFailure& failure) {
        return failure.GetStatus();
    } catch (const std::bad_alloc&) {
        return sessionstatus::kNoMemory;
    } catch (...) {
        return sessionstatus::kUnexpected;
    }
}

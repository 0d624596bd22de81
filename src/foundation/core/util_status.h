// The status codes of the utility layer, the exception that carries one, and the one place
// where a service boundary turns exceptions into a code.
#pragma once

#include <new>

namespace utilcode {
inline constexpr int kOk = 0;
inline constexpr int kOutOfMemory = 1;
inline constexpr int kInvalidArgument = 2;  // null pointer, negative count, unknown mode
inline constexpr int kBadData = 3;          // malformed or truncated; a result that does not fit
inline constexpr int kPathTooLong = 4;
inline constexpr int kCannotOpen = 5;
inline constexpr int kFileOperationFailed = 6;  // read, write, seek, size, delete
inline constexpr int kSectionSemantic = 7;      // a semantic error in a section file
inline constexpr int kUnexpected = 12;          // any other exception caught at a boundary
}  // namespace utilcode

// Raised by value, caught by reference at the boundary of a service that answers a code.
class MvUtilException {
  public:
    explicit MvUtilException(int code) : code_(code) {}
    int GetCode() const { return code_; }

  private:
    int code_;
};

// Runs body, which answers a utility code, and turns what it raises into one: the exception's
// own code, kOutOfMemory for an allocation that failed, kUnexpected for anything else.
template <typename Body>
int CatchUtilCode(Body&& body) noexcept {
    try {
        return body();
    } catch (const MvUtilException& error) {
        return error.GetCode();
    } catch (const std::bad_alloc&) {
        return utilcode::kOutOfMemory;
    } catch (...) {
        return utilcode::kUnexpected;
    }
}

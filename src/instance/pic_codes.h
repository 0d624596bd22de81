// The result codes of the instance and preset families: the exception that carries one, the
// mappings of the lower layers' codes onto them, and the two places where exceptions become
// results.
#pragma once

#include <new>

#include "foundation/core/util_status.h"
#include "mvuict/pic.h"

// Raised by value with a PIC_ result code and caught by reference, at the latest by
// GuardPicOperation.
class CPicException {
  public:
    explicit CPicException(int code) : code_(code) {}
    int GetCode() const { return code_; }

  private:
    int code_;
};

namespace pic {

// A utility code (utilcode::) as a result code: 0 -> 0, 1 -> 4, 2 -> 5, 3 -> 6, 4 -> 7, 5 -> 1,
// 6 -> 3, 7 -> 2, 8 -> 9, 9 -> 10, 10 -> 11, any other -> PIC_E_UNEXPECTED.
int MapUtilCode(int utilCode);

// A settings-session status (sessionstatus::) as a result code: 0 -> 0, out of memory -> 4,
// any other -> PIC_E_SYSTEM.
int MapSessionCode(int status);

// Raises a nonzero result code as CPicException; answers 0 otherwise.
inline int RaiseIfFailed(int code) {
    if (code != PIC_OK) throw CPicException(code);
    return PIC_OK;
}

// Raises a nonzero utility code as MvUtilException, for GuardPicOperation to map; answers 0
// otherwise.
inline int RaiseIfUtilFailed(int utilCode) {
    if (utilCode != utilcode::kOk) throw MvUtilException(utilCode);
    return PIC_OK;
}

// The catches of every instance operation: body's answer, or for what it raises, in this order:
// a CPicException's code, MapUtilCode of an MvUtilException's code, PIC_E_NO_MEMORY for an
// allocation that failed, PIC_E_UNEXPECTED for anything else.
template <typename Body>
int GuardPicOperation(Body&& body) noexcept {
    try {
        return body();
    } catch (const CPicException& error) {
        return error.GetCode();
    } catch (const MvUtilException& error) {
        return MapUtilCode(error.GetCode());
    } catch (const std::bad_alloc&) {
        return PIC_E_NO_MEMORY;
    } catch (...) {
        return PIC_E_UNEXPECTED;
    }
}

// The last resort of an entry point: body's answer, or PIC_E_BAD_ARGUMENT for anything that
// escaped the operation.
template <typename Body>
int GuardPicExport(Body&& body) noexcept {
    try {
        return body();
    } catch (...) {
        return PIC_E_BAD_ARGUMENT;
    }
}

}  // namespace pic

// The Windows API as the platform's real form sees it. Include this before any platform header:
// <windows.h> defines macros that would rename the platform's own functions (DeleteFile,
// WriteProfileString, FreeModule, OpenPrinter, DocumentProperties), so they are removed here.
// Inside namespace platform the system's functions are called with `::`, because the
// platform's functions of the same names hide them.
#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <winspool.h>

#undef DeleteFile
#undef WriteProfileString
#undef FreeModule
#undef OpenPrinter
#undef DocumentProperties

#include <cstdint>

#include "platform/errors.h"

namespace platform::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "UTF-16 text is the system's wide text");
static_assert(sizeof(DWORD) == sizeof(std::uint32_t));
static_assert(sizeof(LONG) == sizeof(std::int32_t));

inline const wchar_t* Wide(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }
inline wchar_t* Wide(char16_t* text) { return reinterpret_cast<wchar_t*>(text); }

template <typename Handle>
Handle FromValue(std::uintptr_t value) {
    return reinterpret_cast<Handle>(value);
}
template <typename Handle>
std::uintptr_t ToValue(Handle handle) {
    return reinterpret_cast<std::uintptr_t>(handle);
}

// The calling thread's error code after a failed call; never kSuccess, so that a call the
// system failed without saying why still reads as a failure.
inline ErrorCode FailureCode(ErrorCode fallback) {
    DWORD code = ::GetLastError();
    return code != ERROR_SUCCESS ? code : fallback;
}

}  // namespace platform::win32

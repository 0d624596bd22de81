// The session's DEVMODE operations for a block in the wide-character form: opening over one and
// replacing the settings by one. The work is the ANSI form's, on the block converted.
#include <cstddef>
#include <cstdint>

#include "instance/session/caller_devmode.h"
#include "instance/session/session.h"
#include "instance/session/wide_devmode.h"

namespace {

// How far into the ANSI layout the public fields of a wide block of wideSize bytes reach (at
// least its size fields, at most its whole public part). The names take half the bytes there,
// and a form name the block holds only in part counts as not there, as any field it does not
// cover whole.
std::uint16_t AnsiCoverage(std::size_t wideSize) {
    constexpr std::size_t kWideFormName = offsetof(WideDevMode, dmFormName);
    constexpr std::size_t kWideAfterNames = offsetof(WideDevMode, dmLogPixels);
    constexpr std::size_t kShiftBeforeFormName =
        offsetof(WideDevMode, dmSpecVersion) - offsetof(DriverDevMode, dmSpecVersion);
    constexpr std::size_t kShiftAfterNames = kWideAfterNames - offsetof(DriverDevMode, dmLogPixels);
    if (wideSize >= kWideAfterNames) return static_cast<std::uint16_t>(wideSize - kShiftAfterNames);
    if (wideSize >= kWideFormName) return offsetof(DriverDevMode, dmFormName);
    return static_cast<std::uint16_t>(wideSize - kShiftBeforeFormName);
}

}  // namespace

int CPicSession::OpenFromDevModeW(const WideDevMode* wide, platform::PrinterHandle printer) {
    return OpenSession(wide, nullptr, printer);
}

int CPicSession::SetSessionDevModeW(const WideDevMode* devMode, bool checkName) {
    return GuardSessionCall([&] {
        if (!model_) return sessionstatus::kNoModel;
        if (devMode == nullptr) return sessionstatus::kBadArgument;
        WideDevMode caller{};
        RaiseIfSessionFailed(CopyCallerDevMode(*devMode, &caller));
        RaiseIfSessionFailed(ValidateDevMode(&caller, nullptr, checkName));
        DriverDevMode ansi{};
        RaiseIfSessionFailed(ConvertDevModeWToA(&ansi, &caller));
        ansi.dmSize = AnsiCoverage(caller.dmSize);
        return ReplaceDevMode(ansi);
    });
}

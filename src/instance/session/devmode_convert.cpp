// The driver DEVMODE between its ANSI form and the wide-character form: the two names through
// the system code page, everything else as it is.
#include <cstddef>
#include <cstring>
#include <memory>

#include "foundation/text/char_tests.h"
#include "foundation/text/conversions.h"
#include "foundation/text/safe_string.h"
#include "instance/session/session_status.h"
#include "instance/session/wide_devmode.h"
#include "model/devmode/devmode_layout.h"

namespace {

// Both names have as many characters in both forms.
constexpr std::size_t kNameChars = devmode::kNameSize;
static_assert(sizeof DriverDevMode{}.dmDeviceName == kNameChars);
static_assert(sizeof WideDevMode{}.dmDeviceName == kNameChars * sizeof(char16_t));

// The runs between the names and after the form name, as long in both forms.
constexpr std::size_t kFixedRun =
    offsetof(DriverDevMode, dmFormName) - offsetof(DriverDevMode, dmSpecVersion);
constexpr std::size_t kTailRun =
    offsetof(DriverDevMode, Private) - offsetof(DriverDevMode, dmLogPixels);

// A name array into the other form's array (out: its 32 characters), at most 32 characters and
// without a terminator when it fills them; in is read no further than its 32 characters either.
int WidenName(void* out, const char* in) {
    char name[kNameChars + 1] = {};
    SafeCopyN(name, sizeof name, in, kNameChars);
    const WideAllocText wide(AnsiToWideAlloc(name));
    if (!wide) return sessionstatus::kQueryFailed;
    char16_t field[kNameChars] = {};
    for (std::size_t k = 0; k < kNameChars && wide.get()[k] != u'\0'; ++k) {
        field[k] = wide.get()[k];
    }
    std::memcpy(out, field, sizeof field);
    return sessionstatus::kOk;
}

int NarrowName(void* out, const void* in) {
    char16_t name[kNameChars + 1] = {};
    std::memcpy(name, in, kNameChars * sizeof(char16_t));
    const AnsiAllocText ansi(WideToAnsiAlloc(name));
    if (!ansi) return sessionstatus::kQueryFailed;
    // Whole characters only: a double-byte pair is not split at the end of the array.
    const char* end = ansi.get();
    while (*end != '\0') {
        const char* next = NextTextChar(end);
        if (static_cast<std::size_t>(next - ansi.get()) > kNameChars) break;
        end = next;
    }
    std::memcpy(out, ansi.get(), static_cast<std::size_t>(end - ansi.get()));
    return sessionstatus::kOk;
}

}  // namespace

int ConvertDevModeAToW(WideDevMode* out, const DriverDevMode* in) {
    if (out == nullptr || in == nullptr) return sessionstatus::kBadArgument;
    const std::size_t extra = in->dmDriverExtra;
    // A private part larger than the driver's does not fit the wide block.
    if (extra > MVUICT_DEVMODE_PRIVATE_SIZE) return sessionstatus::kBadArgument;
    *out = WideDevMode{};
    if (const int status = WidenName(out->dmDeviceName, in->dmDeviceName)) return status;
    std::memcpy(&out->dmSpecVersion, &in->dmSpecVersion, kFixedRun);
    if (const int status = WidenName(out->dmFormName, in->dmFormName)) return status;
    std::memcpy(&out->dmLogPixels, &in->dmLogPixels, kTailRun);
    out->dmSize = static_cast<std::uint16_t>(kWideDevModePublicSize);
    std::memcpy(&out->Private, &in->Private, extra);
    return sessionstatus::kOk;
}

int ConvertDevModeWToA(DriverDevMode* out, const WideDevMode* in) {
    if (out == nullptr || in == nullptr) return sessionstatus::kBadArgument;
    const std::size_t extra = in->dmDriverExtra;
    if (extra > MVUICT_DEVMODE_PRIVATE_SIZE) return sessionstatus::kBadArgument;
    *out = DriverDevMode{};
    if (const int status = NarrowName(out->dmDeviceName, in->dmDeviceName)) return status;
    std::memcpy(&out->dmSpecVersion, &in->dmSpecVersion, kFixedRun);
    if (const int status = NarrowName(out->dmFormName, in->dmFormName)) return status;
    std::memcpy(&out->dmLogPixels, &in->dmLogPixels, kTailRun);
    out->dmSize = MVUICT_DEVMODE_PUBLIC_SIZE;
    std::memcpy(&out->Private, &in->Private, extra);
    return sessionstatus::kOk;
}

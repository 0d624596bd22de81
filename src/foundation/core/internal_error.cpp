#include "foundation/core/internal_error.h"

#include <cstdint>

#include "foundation/text/safe_string.h"
#include "platform/clock.h"
#include "platform/debug.h"
#include "platform/registry.h"

namespace {

constexpr char kDebugKeyPath[] = "SOFTWARE\\MIRVO\\PRINTER";
constexpr char kDebugValueName[] = "MVDRV_DEBUG";

bool ReadDebugSwitch() {
    platform::RegKey key = platform::kNoKey;
    if (platform::OpenRegKey(platform::RegRoot::kLocalMachine, kDebugKeyPath,
                             platform::regaccess::kRead, &key) != platform::kSuccess) {
        return false;
    }
    platform::UniqueRegKey owner(key);
    std::uint32_t value = 0;
    std::uint32_t size = sizeof value;
    if (platform::QueryRegValue(key, kDebugValueName, nullptr, &value, &size) !=
        platform::kSuccess) {
        return false;
    }
    return (value & 1u) != 0;
}

}  // namespace

void ReportInternalError() { DebugBreakIfEnabled(); }

void DebugBreakIfEnabled() {
    // The only state of the utility layer: read once, then only read. Reading it calls nothing
    // that could report an internal error, so the initialisation never re-enters.
    static const bool enabled = ReadDebugSwitch();
    if (enabled) platform::DebugBreak();
}

void TraceLine(const char* text) {
    const platform::LocalTime now = platform::CurrentLocalTime();
    char prefix[64];
    // A prefix that cannot be formatted has already been reported by SafeFormat.
    if (!SafeFormat(prefix, sizeof prefix, "(%d/%d/%d %d:%d) ", now.year, now.month, now.day,
                    now.hour, now.minute)) {
        return;
    }
    platform::DebugOutput(prefix);
    platform::DebugOutput(text ? text : "");
    platform::DebugOutput("\n");
}

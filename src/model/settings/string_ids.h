// String numbers of display names in the driver's resource DLL.
#pragma once

#include <climits>

// The string of a media type's display name: its name id (configuration data) + 1100, for every
// value of the argument; near the top of the int range the sum wraps rather than overflows.
inline constexpr int kMediaTypeNameBase = 1100;
inline constexpr int StringIdFromIndex(int nameId) {
    return static_cast<int>(static_cast<unsigned>(nameId) + unsigned{kMediaTypeNameBase});
}
static_assert(StringIdFromIndex(0) == 1100 && StringIdFromIndex(131) == 1231);
static_assert(StringIdFromIndex(INT_MAX) == INT_MIN + kMediaTypeNameBase - 1);

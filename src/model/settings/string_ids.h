// String numbers of display names in the driver's resource DLL.
#pragma once

// The string of a media type's display name: its name id (configuration data) + 1100, for every
// value of the argument.
inline constexpr int kMediaTypeNameBase = 1100;
inline constexpr int StringIdFromIndex(int nameId) { return nameId + kMediaTypeNameBase; }

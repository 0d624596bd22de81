// Profile strings: INI-format files read and written through the system, and WIN.INI.
#pragma once

#include <cstdint>

namespace platform {

// Reads key of section from the file at path. A missing file, section or key gives def.
// Returns the number of characters written to buffer (terminator not counted); a value that
// does not fit is cut to size - 1 characters.
std::uint32_t ReadProfileString(const char* section, const char* key, const char* def, char* buffer,
                                std::uint32_t size, const char* path);

// Reads key of section as a decimal integer; def when it is missing. A value that begins
// with digits gives those digits; one that begins otherwise gives 0.
std::uint32_t ReadProfileInt(const char* section, const char* key, int def, const char* path);

// Writes (or creates) the key; a null text deletes the key. True on success.
bool WriteProfileString(const char* section, const char* key, const char* text, const char* path);

// The same read on the system's WIN.INI.
std::uint32_t ReadWinIniString(const char* section, const char* key, const char* def, char* buffer,
                               std::uint32_t size);

}  // namespace platform

// Environment variables of the process.
#pragma once

#include <cstdint>

namespace platform {

// Copies the variable's value into buffer. The length written; when the capacity is too small,
// the length needed (terminator included) and nothing written; 0 when the variable is missing.
std::uint32_t EnvironmentVariable(const char* name, char* buffer, std::uint32_t capacity);

}  // namespace platform

// The low 32 bits of a length worked out in 64 bits. Lengths, margins and offsets from a job or
// a configuration may be any 32-bit values: sums and differences of them are computed in 64
// bits, free of signed overflow, and a 32-bit field keeps what the 32-bit arithmetic of the
// driver's records would have left in it.
#pragma once

#include <cstdint>

inline constexpr std::int32_t Wrap32(std::int64_t value) {
    return static_cast<std::int32_t>(value);
}

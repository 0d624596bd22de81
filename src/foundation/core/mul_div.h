// A × b / c in 64-bit arithmetic, with the rounding of the magnitude chosen by the caller.
#pragma once

#include <cstdint>

namespace muldiv {
inline constexpr int kTruncate = 0;     // the magnitude is cut
inline constexpr int kRoundUp = 1;      // the magnitude is rounded up (away from zero)
inline constexpr int kRoundHalfUp = 2;  // the magnitude is rounded half up
}  // namespace muldiv

// 0 with the quotient in out; 2 for an unknown mode or a null out; 3 when c is 0 or the result
// does not fit in 32 bits. out is written only on success.
int MulDivRound(std::int32_t* out, std::int32_t a, std::int32_t b, std::int32_t c, int mode);

// a × b / 254, and a × 254 / b: the inch and millimetre conversions.
int MulDivBy254(std::int32_t* out, std::int32_t a, std::int32_t b, int mode);
int MulBy254Div(std::int32_t* out, std::int32_t a, std::int32_t b, int mode);

// Single bits by position, for positions that come from stored data: a position outside the
// 32 bits of a flag word names no bit, so the mask is empty rather than undefined.
#pragma once

#include <cstdint>

inline constexpr std::uint32_t BitAt(int position) {
    return position >= 0 && position < 32 ? std::uint32_t{1} << position : 0;
}

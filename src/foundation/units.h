// Unit conversions between the lengths of the driver's records. Each works in 64-bit integers
// and ends with one truncating division; the rounding differs on purpose from place to place,
// so the name says which it is. Unless a name says Truncated, half the divisor is added before
// the division (so positive values round half up). dpi must be positive.
#pragma once

#include <cstdint>

#include "foundation/core/mul_div.h"
#include "foundation/core/util_status.h"

// 1/360 inch to device dots, as the job structures and the replay answers give them.
inline std::int32_t Inch360ToDotsRounded(std::int32_t value, std::int32_t dpi) {
    return static_cast<std::int32_t>((std::int64_t{value} * dpi + 180) / 360);
}

// 1/360 inch to device dots, as the page metrics compute them.
inline std::int32_t Inch360ToDotsTruncated(std::int32_t value, std::int32_t dpi) {
    return static_cast<std::int32_t>(std::int64_t{value} * dpi / 360);
}

inline std::int32_t DotsToInch360(std::int32_t dots, std::int32_t dpi) {
    return static_cast<std::int32_t>((std::int64_t{dots} * 360 + dpi / 2) / dpi);
}

// Device dots to 0.1 mm, rounded half up.
inline std::int32_t DotsToTenthMm(std::int32_t dots, std::int32_t dpi) {
    return static_cast<std::int32_t>((std::int64_t{dots} * 254 + dpi / 2) / dpi);
}

// Device dots to 0.01 inch, rounded half up.
inline std::int32_t DotsToHundredthInch(std::int32_t dots, std::int32_t dpi) {
    return static_cast<std::int32_t>((std::int64_t{dots} * 100 + dpi / 2) / dpi);
}

// Device dots to 0.1 mm, truncated, as the job's paper code compares lengths.
inline std::int32_t DotsToTenthMmTruncated(std::int32_t dots, std::int32_t dpi) {
    return static_cast<std::int32_t>(std::int64_t{dots} * 254 / dpi);
}

// 0.1 mm to device dots, rounded half up.
inline std::int32_t TenthMmToDotsRounded(std::int32_t value, std::int32_t dpi) {
    return static_cast<std::int32_t>((std::int64_t{value} * dpi + 127) / 254);
}

inline std::int32_t Inch360ToTenthMm(std::int32_t value) {
    return static_cast<std::int32_t>((std::int64_t{value} * 254 + 180) / 360);
}

inline std::int32_t TenthMmToInch360(std::int32_t value) {
    return static_cast<std::int32_t>((std::int64_t{value} * 360 + 127) / 254);
}

inline std::int32_t HundredthInchToInch360(std::int32_t value) {
    return static_cast<std::int32_t>((std::int64_t{value} * 360 + 50) / 100);
}

inline std::int32_t TenthMmToHundredthInch(std::int32_t value) {
    return static_cast<std::int32_t>((std::int64_t{value} * 100 + 127) / 254);
}

inline std::int32_t HundredthInchToTenthMm(std::int32_t value) {
    return static_cast<std::int32_t>((std::int64_t{value} * 254 + 50) / 100);
}

// ---- Checked conversions, rounded half up in magnitude: false, with out untouched, when the
// result does not fit in 32 bits or dpi is 0.

inline bool Inch360ToTenthMmChecked(std::int32_t value, std::int32_t* out) {
    return MulDivRound(out, value, 254, 360, muldiv::kRoundHalfUp) == utilcode::kOk;
}

inline bool DotsToTenthMmChecked(std::int32_t dots, std::int32_t dpi, std::int32_t* out) {
    return MulDivRound(out, dots, 254, dpi, muldiv::kRoundHalfUp) == utilcode::kOk;
}

inline bool Inch360ToDotsChecked(std::int32_t value, std::int32_t dpi, std::int32_t* out) {
    return MulDivRound(out, value, dpi, 360, muldiv::kRoundHalfUp) == utilcode::kOk;
}

inline bool TenthMmToDotsChecked(std::int32_t value, std::int32_t dpi, std::int32_t* out) {
    return MulDivRound(out, value, dpi, 254, muldiv::kRoundHalfUp) == utilcode::kOk;
}

inline bool HundredthInchToDotsChecked(std::int32_t value, std::int32_t dpi, std::int32_t* out) {
    return MulDivRound(out, value, dpi, 100, muldiv::kRoundHalfUp) == utilcode::kOk;
}

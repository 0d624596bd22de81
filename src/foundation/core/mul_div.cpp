#include "foundation/core/mul_div.h"

#include <limits>

#include "foundation/core/util_status.h"

int MulDivRound(std::int32_t* out, std::int32_t a, std::int32_t b, std::int32_t c, int mode) {
    if (!out) return utilcode::kInvalidArgument;
    if (c == 0) return utilcode::kBadData;
    std::int64_t sign = 1;
    auto magnitude = [&sign](std::int64_t value) {
        if (value >= 0) return value;
        sign = -sign;
        return -value;
    };
    const std::int64_t magnitudeA = magnitude(a);
    const std::int64_t magnitudeB = magnitude(b);
    const std::int64_t magnitudeC = magnitude(c);

    // At most 2^62 + 2^31: no overflow.
    std::int64_t product = magnitudeA * magnitudeB;
    switch (mode) {
        case muldiv::kTruncate:
            break;
        case muldiv::kRoundUp:
            product += magnitudeC - 1;
            break;
        case muldiv::kRoundHalfUp:
            product += magnitudeC / 2;
            break;
        default:
            return utilcode::kInvalidArgument;
    }
    const std::int64_t result = product / magnitudeC * sign;
    if (result < std::numeric_limits<std::int32_t>::min() ||
        result > std::numeric_limits<std::int32_t>::max()) {
        return utilcode::kBadData;
    }
    *out = static_cast<std::int32_t>(result);
    return utilcode::kOk;
}

int MulDivBy254(std::int32_t* out, std::int32_t a, std::int32_t b, int mode) {
    return MulDivRound(out, a, b, 254, mode);
}

int MulBy254Div(std::int32_t* out, std::int32_t a, std::int32_t b, int mode) {
    return MulDivRound(out, a, 254, b, mode);
}

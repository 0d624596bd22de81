/*
 * Runs the scaled multiply-and-divide functions through tables of exact results, covering the
 * rounding modes, both signs and the failure codes.
 */
#include "foundation/core/mul_div.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// Code 0 means a result was stored, 2 an unknown mode, and 3 a zero divisor or a result outside 32
// bits.
struct Case {
    std::int32_t a, b, c;
    int mode;
    int code;
    std::int32_t value;  // when code is 0
};

// Rounding works on the magnitude and the sign follows, so -7 / 2 rounded up is -4, not -3. A zero
// divisor is reported before a bad mode: the row with both gives 3.
TEST(MulDivRound, RoundsTheMagnitudeAndRejectsWhatDoesNotFit) {
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const Case cases[] = {
        {7, 1, 2, muldiv::kTruncate, 0, 3},
        {7, 1, 2, muldiv::kRoundUp, 0, 4},
        {7, 1, 2, muldiv::kRoundHalfUp, 0, 4},
        {-7, 1, 2, muldiv::kTruncate, 0, -3},
        {-7, 1, 2, muldiv::kRoundUp, 0, -4},
        {-7, 1, 2, muldiv::kRoundHalfUp, 0, -4},
        {7, -1, -2, muldiv::kRoundUp, 0, 4},
        {5, 1, 3, muldiv::kRoundHalfUp, 0, 2},
        {6, 1, 4, muldiv::kRoundHalfUp, 0, 2},
        {kMax, kMax, kMax, muldiv::kTruncate, 0, kMax},
        {kMin, 1, 1, muldiv::kTruncate, 0, kMin},
        {kMin, -1, 1, muldiv::kTruncate, 3, 0},
        {kMax, 2, 1, muldiv::kTruncate, 3, 0},
        {1, 1, 0, muldiv::kTruncate, 3, 0},
        {1, 1, 0, 3, 3, 0},
        {1, 1, 1, 3, 2, 0},
        {1, 1, 1, -1, 2, 0},
    };
    for (const Case& c : cases) {
        // A marker value that shows the output is left alone on failure.
        std::int32_t out = 12345;
        EXPECT_EQ(MulDivRound(&out, c.a, c.b, c.c, c.mode), c.code)
            << c.a << " * " << c.b << " / " << c.c << " mode " << c.mode;
        EXPECT_EQ(out, c.code == 0 ? c.value : 12345) << c.a << " * " << c.b << " / " << c.c;
    }
}

// One form computes a * b / 254, the other a * 254 / b, hence 1000 / 254 = 3.94 and 2540 / 100 =
// 25.4.
TEST(MulDivRound, The254FormsPutTheDivisorAndTheFactorInPlace) {
    std::int32_t out = 0;
    EXPECT_EQ(MulDivBy254(&out, 1000, 1, muldiv::kRoundHalfUp), 0);
    EXPECT_EQ(out, 4);  // 3.94
    EXPECT_EQ(MulDivBy254(&out, 1000, 1, muldiv::kTruncate), 0);
    EXPECT_EQ(out, 3);
    EXPECT_EQ(MulBy254Div(&out, 10, 100, muldiv::kRoundUp), 0);
    EXPECT_EQ(out, 26);  // 25.4
    EXPECT_EQ(MulBy254Div(&out, 10, 0, muldiv::kRoundUp), 3);
}

}  // namespace

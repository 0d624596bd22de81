// The unit conversions, each with a value that shows its rounding and one that needs 64 bits.

#include "foundation/units.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// The conversion has already run when a row is built; the loop only compares, and the name tells
// which row failed.
struct Row {
    const char* name;
    std::int32_t got;
    std::int32_t expected;
};

TEST(UnitConversions, RoundAsNamed) {
    // An inch is 360 units or 254 tenths of a millimetre. The fractions in the names of the 360/in
    // to 0.1 mm rows include the half that is added before cutting: 360 gives 254.5 and so 254, 1
    // gives 1.2 and so 1, -1 gives about -0.2 and so 0. In a 64-bit row only the product exceeds
    // 32 bits: 10000000 * 720 is 7200000000, divided by 360 it is 20000000.
    const Row rows[] = {
        {"360/in to dots rounded, exact", Inch360ToDotsRounded(360, 600), 600},
        {"360/in to dots rounded, 0.83 up", Inch360ToDotsRounded(1, 300), 1},
        {"360/in to dots rounded, 0.5 up", Inch360ToDotsRounded(3, 60), 1},
        {"360/in to dots truncated, 0.83 down", Inch360ToDotsTruncated(1, 300), 0},
        {"360/in to dots truncated, 64-bit", Inch360ToDotsTruncated(10000000, 720), 20000000},
        {"dots to 360/in, half up", DotsToInch360(1, 720), 1},
        {"dots to 360/in, below half", DotsToInch360(1, 721), 0},
        {"360/in to 0.1 mm, 254.5 down", Inch360ToTenthMm(360), 254},
        {"360/in to 0.1 mm, 1.2 down", Inch360ToTenthMm(1), 1},
        {"360/in to 0.1 mm, truncates toward 0", Inch360ToTenthMm(-1), 0},
        {"360/in to 0.1 mm, 64-bit", Inch360ToTenthMm(100000000), 70555556},
        {"0.1 mm to 360/in, 360.5 down", TenthMmToInch360(254), 360},
        {"0.1 mm to 360/in, 1.4", TenthMmToInch360(1), 1},
        {"0.01 in to 360/in, 3.6 up", HundredthInchToInch360(1), 4},
        {"0.01 in to 360/in, exact", HundredthInchToInch360(100), 360},
        {"0.1 mm to 0.01 in, 0.39 down", TenthMmToHundredthInch(1), 0},
        {"0.1 mm to 0.01 in, 0.79 up", TenthMmToHundredthInch(2), 1},
        {"0.01 in to 0.1 mm, 2.54 up", HundredthInchToTenthMm(1), 3},
        {"0.01 in to 0.1 mm, 64-bit", HundredthInchToTenthMm(100000000), 254000000},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.got, row.expected) << row.name;
}

TEST(UnitConversions, CheckedOnesRoundHalfUpAndRefuseWhatDoesNotFit) {
    using Checked = bool (*)(std::int32_t, std::int32_t, std::int32_t*);
    // This conversion takes no resolution. The lambda drops that argument, and having no capture
    // it converts to the function pointer type the table holds.
    const auto toTenthMm = [](std::int32_t value, std::int32_t, std::int32_t* out) {
        return Inch360ToTenthMmChecked(value, out);
    };
    // The halves are exact: 90 * 254 / 360 is 63.5, 254 / 508, 3 * 60 / 360, 127 / 254 and 50 /
    // 100 are each 0.5.
    const struct {
        const char* name;
        Checked convert;
        std::int32_t value;
        std::int32_t dpi;
        std::int32_t expected;
    } rows[] = {
        {"360/in to 0.1 mm, 63.5 up", toTenthMm, 90, 0, 64},
        {"dots to 0.1 mm, 0.5 up", DotsToTenthMmChecked, 1, 508, 1},
        {"dots to 0.1 mm, 64-bit", DotsToTenthMmChecked, 100000000, 360, 70555556},
        {"360/in to dots, 0.5 up", Inch360ToDotsChecked, 3, 60, 1},
        {"0.1 mm to dots, 0.5 up", TenthMmToDotsChecked, 1, 127, 1},
        {"0.01 in to dots, 0.5 up", HundredthInchToDotsChecked, 1, 50, 1},
    };
    for (const auto& row : rows) {
        // No row expects 0, so a result that was not written shows.
        std::int32_t out = 0;
        EXPECT_TRUE(row.convert(row.value, row.dpi, &out)) << row.name;
        EXPECT_EQ(out, row.expected) << row.name;
    }

    // Has to be 7 still after the three refusals: a refused conversion does not write its result.
    std::int32_t out = 7;
    EXPECT_FALSE(DotsToTenthMmChecked(2000000000, 1, &out));
    // A resolution of 0 would be the divisor.
    EXPECT_FALSE(DotsToTenthMmChecked(1, 0, &out));
    // The result would be 4000000000, above the 2147483647 that an int32 holds.
    EXPECT_FALSE(Inch360ToDotsChecked(2000000000, 720, &out));
    EXPECT_EQ(out, 7);
}

}  // namespace

/*
 * Checks the comparison that ignores ASCII case and the comparison of version texts. The simulated
 * machine is needed because the first depends on the code page. Only the sign of a result counts.
 */
#include "foundation/text/text_compare.h"

#include <gtest/gtest.h>

#include "foundation/simulated_machine.h"

namespace {

using TextCompare = SimulatedMachine;

int Sign(int value) { return (value > 0) - (value < 0); }

TEST_F(TextCompare, IgnoresAsciiCaseButNotInsideDoubleBytePairs) {
    EXPECT_EQ(CompareTextNoCase("Abc", "aBC"), 0);
    EXPECT_LT(CompareTextNoCase("abc", "abd"), 0);
    EXPECT_LT(CompareTextNoCase("ab", "abc"), 0);
    EXPECT_GT(CompareTextNoCase("b", "A"), 0);
    EXPECT_LT(CompareTextNoCase(nullptr, "a"), 0);
    // The second byte of the pair is a letter; it is part of the character, not a letter.
    EXPECT_EQ(CompareTextNoCase("\x82"
                                "a",
                                "\x82"
                                "A"),
              0);
    platform::sim::SetDoubleByteCodePage(true);
    // The literals are split because "\x82a" would be read as one longer hex escape. In this code
    // page 'a' and 'A' are second bytes of two different characters.
    EXPECT_NE(CompareTextNoCase("\x82"
                                "a",
                                "\x82"
                                "A"),
              0);
}

TEST_F(TextCompare, VersionsCompareByPrefixThenNumbers) {
    struct Row {
        const char* a;
        const char* b;
        int sign;
    };
    // Numbers decide, not digits: 20 is more than 3. A part that is absent counts as 0, so "V1.2"
    // equals "V1.2.0".
    const Row rows[] = {
        {"V1.20", "v1.3", 1}, {"V1.2", "V1.2.0", 0}, {"V2", "V10", -1},
        {"A1", "B1", -1},     {"1.0", "1.0", 0},     {"V1.2.1", "V1.2", 1},
    };
    for (const Row& row : rows) {
        // Neither of the two answers, so a flag that was not written fails the check.
        int equal = -1;
        EXPECT_EQ(Sign(CompareVersionText(row.a, row.b, &equal)), row.sign)
            << row.a << " " << row.b;
        EXPECT_EQ(equal, row.sign == 0 ? 1 : 0) << row.a << " " << row.b;
    }
}

}  // namespace

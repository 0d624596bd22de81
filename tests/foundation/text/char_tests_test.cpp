#include "foundation/text/char_tests.h"

#include <gtest/gtest.h>

#include "foundation/simulated_machine.h"

namespace {

using CharTests = SimulatedMachine;

TEST_F(CharTests, LeadBytesNeedTheDoubleByteCodePageAndATrailByte) {
    EXPECT_FALSE(IsLeadByte("\x81\x40"));
    platform::sim::SetDoubleByteCodePage(true);
    EXPECT_TRUE(IsLeadByte("\x81\x40"));
    EXPECT_TRUE(IsLeadByte("\xE0\\"));
    EXPECT_FALSE(IsLeadByte("\x81"));  // the trail byte is the terminator
    EXPECT_FALSE(IsLeadByte("\x41\x40"));
    EXPECT_FALSE(IsLeadByte(nullptr));
}

TEST_F(CharTests, TheLastCharacterKeepsAPairTogether) {
    const char text[] = "a\x81\\";
    EXPECT_EQ(LastTextChar(text), text + 2);
    EXPECT_EQ(NextTextChar(text + 1), text + 2);
    platform::sim::SetDoubleByteCodePage(true);
    EXPECT_EQ(LastTextChar(text), text + 1);
    EXPECT_EQ(NextTextChar(text + 1), text + 3);
    EXPECT_EQ(NextTextChar(text + 3), text + 3);
    EXPECT_EQ(LastTextChar(""), nullptr);
}

TEST_F(CharTests, SpaceAndDigitAreAsciiOnly) {
    for (const char* blank : {" ", "\t", "\n", "\r", "\v", "\f"})
        EXPECT_TRUE(IsSpaceChar(blank));
    for (const char* other : {"", "a", "\xA0", "\x85"})
        EXPECT_FALSE(IsSpaceChar(other)) << other;
    EXPECT_FALSE(IsSpaceChar(nullptr));
    EXPECT_TRUE(IsDigitChar("0"));
    EXPECT_TRUE(IsDigitChar("9"));
    EXPECT_FALSE(IsDigitChar("a"));
    EXPECT_FALSE(IsDigitChar("\xB2"));
    EXPECT_FALSE(IsDigitChar(nullptr));
}

TEST_F(CharTests, SkipBlanksAndEmptiness) {
    const char* text = " \t\r\nx y";
    EXPECT_EQ(SkipBlanks(text), text + 4);
    EXPECT_EQ(SkipBlanks(""), std::string_view(""));
    EXPECT_EQ(SkipBlanks(nullptr), nullptr);
    EXPECT_TRUE(IsEmptyString(""));
    EXPECT_FALSE(IsEmptyString("a"));
    EXPECT_FALSE(IsEmptyString(nullptr));
    EXPECT_TRUE(IsEmptyStringW(u""));
    EXPECT_FALSE(IsEmptyStringW(u"a"));
}

}  // namespace

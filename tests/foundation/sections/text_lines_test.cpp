#include "foundation/sections/text_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "foundation/simulated_machine.h"

namespace {

using testing::ElementsAre;
using TextLinesTest = SimulatedMachine;

std::vector<std::string> Split(const std::string& bytes) {
    CTextLines lines;
    EXPECT_EQ(lines.Split(bytes.data(), static_cast<int>(bytes.size())), 0);
    return lines.Lines();
}

TEST_F(TextLinesTest, EveryKindOfLineEndAndEndOfFileBytes) {
    EXPECT_THAT(Split("A\r\nB\rC\nD\x1A"), ElementsAre("A", "B", "C", "D"));
    EXPECT_THAT(Split("A\n\nB\n"), ElementsAre("A", "", "B"));
    EXPECT_THAT(Split("A\r\n\x1A\x1A"), ElementsAre("A"));
    EXPECT_THAT(Split("\r\n"), ElementsAre(""));
    EXPECT_THAT(Split("x\x1Ay"), ElementsAre("xy"));
    EXPECT_THAT(Split("\x1A"), ElementsAre());
}

TEST_F(TextLinesTest, NullOrEmptyDataIsAnInvalidArgument) {
    CTextLines lines;
    EXPECT_EQ(lines.Split(nullptr, 4), 2);
    EXPECT_EQ(lines.Split("A", 0), 2);
    EXPECT_EQ(lines.Split("A", -1), 2);
}

TEST_F(TextLinesTest, ADoubleByteCharacterIsNeverSplit) {
    const std::string bytes = "a\x81\nb\r\x81\x1A\n\x81";
    EXPECT_THAT(Split(bytes), ElementsAre("a\x81", "b", "\x81", "\x81"));
    platform::sim::SetDoubleByteCodePage(true);
    // The byte after a lead byte belongs to it, also a line end or an end-of-file byte; a lead
    // byte at the very end stands alone.
    EXPECT_THAT(Split(bytes), ElementsAre("a\x81\nb", "\x81\x1A", "\x81"));
}

}  // namespace
